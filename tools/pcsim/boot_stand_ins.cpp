// The stand-ins of a real boot in QEMU, put on the PC's drives and taken off by content.
#include "tools/pcsim/boot_stand_ins.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "simulation/boot/program_table.h"
#include "simulation/boot/system_boot.h"

namespace pcsim::qemu {
namespace {

const char* const kMsDos = "MS-DOS 6.22";
const char* const kWindows95 = "Windows 95";
constexpr size_t kMarkSize = 32;
constexpr size_t kMzChecksum = 0x12;  // a word DOS never reads


std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// "synthetic WHAT for the simulated PC" at the file's head: WHAT, else "".
std::string SyntheticName(const std::string& bytes) {
    const std::string head = bytes.substr(0, 128);
    const size_t at = head.find("synthetic "), end = head.find(" for the simulated PC");
    if (at == std::string::npos || end == std::string::npos || end < at) return "";
    return head.substr(at + 10, end - at - 10);
}

void Walk(const sim::Pc& pc, const std::string& directory, std::vector<std::string>& files) {
    for (const sim::Entry& entry : pc.HostList(directory)) {
        const std::string path =
            directory + (directory.ends_with('\\') ? "" : "\\") + entry.name;
        if (entry.attributes & 0x10) Walk(pc, path, files);
        else if (!(entry.attributes & 0x08)) files.push_back(path);
    }
}

std::vector<std::string> FilesOf(const sim::Pc& pc, char drive) {
    std::vector<std::string> files;
    Walk(pc, std::string{drive} + ":\\", files);
    return files;
}

// The drivers a CONFIG.SYS-like text on drive loads (DEVICE=, DEVICEHIGH=), as full paths
// in capitals.
void DriversIn(const std::string& text, char drive, std::vector<std::string>& drivers) {
    std::string line;
    for (const char c : text + "\n") {
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        const std::string upper = Upper(line);
        line.clear();
        const size_t equals = upper.find('=');
        if (!upper.starts_with("DEVICE") || equals == std::string::npos) continue;
        const size_t first = upper.find_first_not_of(' ', equals + 1);
        if (first == std::string::npos) continue;
        std::string path = upper.substr(first, upper.find(' ', first) - first);
        if (path.size() < 2 || path[1] != ':') path = std::string{drive} + ":\\" + path;
        drivers.push_back(path);
    }
}

// The drivers the files of every drive load: Windows 95 set up into D: loads its HIMEM.SYS
// from there.
std::vector<std::string> DriversNamed(const sim::Pc& pc) {
    std::vector<std::string> drivers;
    for (char drive = 'A'; drive <= 'Z'; ++drive) {
        if (!pc.HasDrive(drive) || (drive == 'A' && pc.settings().diskette == sim::Diskette::None))
            continue;
        for (const std::string& file : FilesOf(pc, drive)) {
            const std::string text = pc.HostReadFile(file).value_or("");
            if (SyntheticName(text).empty()) DriversIn(text, drive, drivers);
        }
    }
    return drivers;
}

}  // namespace

std::string BootStandIns::SystemOfMark(std::string_view mark) {
    if (mark.size() != kMarkSize || !mark.starts_with("ZW")) return "";
    std::string_view name = mark.substr(2, kMarkSize - 6);
    while (name.ends_with(' ')) name.remove_suffix(1);
    return std::string(name);
}

// The stand-in of original for key (its kind); a new one is numbered, so that it differs
// from every other original's.
std::string BootStandIns::Numbered(const std::string& key, const std::string& original,
                                   std::string standIn) {
    if (const auto known = standIns_.find(key + '\n' + original); known != standIns_.end())
        return known->second;
    // The number comes from the original's bytes, so every boot gives an original the same
    // stand-in: a disk an earlier boot left (kept as a power cut left it) gives its files back.
    uint32_t hash = 2166136261u;
    for (const char c : key + '\n' + original) hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    unsigned number = (hash ^ hash >> 16) & 0xFFFF;
    while (number == 0 || numbers_.contains(number)) number = (number + 1) & 0xFFFF;
    numbers_.insert(number);
    char digits[5];
    std::snprintf(digits, sizeof digits, "%04X", number & 0xFFFF);
    if (key == "kernel") {
        std::string mark = "ZW" + LoaderSystem(original);
        mark.resize(kMarkSize - 4, ' ');
        standIn += mark + digits;
    } else if (standIn.starts_with("MZ")) {
        standIn[kMzChecksum] = static_cast<char>(number);
        standIn[kMzChecksum + 1] = static_cast<char>(number >> 8);
    } else if (key == "driver") {
        standIn += std::string("ZW") + digits;
    }
    standIns_[key + '\n' + original] = standIn;
    originals_[standIn] = original;
    return standIn;
}

std::string BootStandIns::ConfigLines(const std::string& system) const {
    return std::string("VERSION=") + (system == kMsDos ? "6.22" : "7.00") + "\r\n" +
           sources_.configLines;
}

std::string BootStandIns::ConfigFor(const std::string& system, const std::string& bytes) const {
    return ConfigLines(system) + WithoutConfigLines(bytes);
}

std::string BootStandIns::WithoutConfigLines(const std::string& bytes) const {
    for (const char* system : {kMsDos, kWindows95})
        if (bytes.starts_with(ConfigLines(system))) return bytes.substr(ConfigLines(system).size());
    return bytes;
}

std::string BootStandIns::StandInFor(const std::string& bytes) {
    const std::string name = SyntheticName(bytes);
    if (name.ends_with("IO.SYS") && !LoaderSystem(bytes).empty())
        return Numbered("kernel", bytes, sources_.kernel);
    if (name.ends_with("COMMAND.COM")) return Numbered("shell", bytes, sources_.shell);
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || !(name.ends_with(".EXE") || name.ends_with(".DAT")))
        return "";
    const std::string program = name.substr(0, dot);
    if (!FindProgram(program)) return "";
    std::ifstream in(sources_.programs / (program + ".EXE"), std::ios::binary);
    const std::string exe{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return exe.starts_with("MZ") ? Numbered("program " + program, bytes, exe) : "";
}

void BootStandIns::PutOn(sim::Pc& pc, char drive) {
    const std::vector<std::string> files = FilesOf(pc, drive);
    const std::vector<std::string> drivers = DriversNamed(pc);
    for (const std::string& path : files) {
        const std::optional<std::string> bytes = pc.HostReadFile(path);
        const std::optional<uint8_t> attributes = pc.HostAttributes(path);
        if (!bytes || !attributes || originals_.contains(*bytes)) continue;
        std::string standIn;
        if (std::find(drivers.begin(), drivers.end(), Upper(path)) != drivers.end())
            standIn = Numbered("driver", *bytes, sources_.driver);
        else
            standIn = StandInFor(*bytes);
        if (!standIn.empty()) pc.HostWriteFile(path, standIn, *attributes);
    }
}

void BootStandIns::TakeOff(sim::Pc& pc, char drive) {
    for (const std::string& path : FilesOf(pc, drive)) {
        const std::optional<std::string> bytes = pc.HostReadFile(path);
        const std::optional<uint8_t> attributes = pc.HostAttributes(path);
        if (!bytes || !attributes) continue;
        if (const auto original = originals_.find(*bytes); original != originals_.end()) {
            pc.HostWriteFile(path, original->second, *attributes);
            continue;
        }
        // A CONFIG.SYS a boot read, or a file a program made of one (the installer's patched
        // copy), starts with the lines: without them it is the PC's again. One that is
        // nothing but the lines was none before.
        const std::string without = WithoutConfigLines(*bytes);
        if (without.size() == bytes->size()) continue;
        if (without.empty()) pc.HostRemove(path);
        else pc.HostWriteFile(path, without, *attributes);
    }
}

std::vector<std::string> BootStandIns::StandInsOn(const sim::Pc& pc, char drive) const {
    std::vector<std::string> found;
    for (const std::string& path : FilesOf(pc, drive)) {
        const std::optional<std::string> bytes = pc.HostReadFile(path);
        if (bytes && originals_.contains(*bytes)) found.push_back(path);
    }
    return found;
}

std::string BootStandIns::StandInOf(const std::string& original) const {
    for (const auto& [standIn, its] : originals_)
        if (its == original) return standIn;
    return "";
}

}  // namespace pcsim::qemu
