// The settings file's keys: each machine setting, drive geometry and free space, volume
// label and attribute byte as one key=value line. The same keys serve `pcsim set`.
#include <charconv>
#include <cstring>

#include "platform/sim/dos_names.h"
#include "platform/sim/settings_file.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

bool ParseNumber(std::string_view text, uint64_t& value, int base = 10) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    return ec == std::errc{} && end == text.data() + text.size() && !text.empty();
}

// Bytes, plainly or with a decimal unit: "150MB" is 150 000 000, as the programs count.
bool ParseBytes(std::string_view text, uint32_t& bytes) {
    uint64_t factor = 1;
    const auto endsWith = [&](std::string_view unit) {
        if (text.size() <= unit.size()) return false;
        std::string tail(text.substr(text.size() - unit.size()));
        for (char& c : tail) c = static_cast<char>(DosUpper(static_cast<uint8_t>(c)));
        if (tail != unit) return false;
        text.remove_suffix(unit.size());
        return true;
    };
    if (endsWith("MB")) factor = 1'000'000;
    else if (endsWith("KB")) factor = 1'000;
    uint64_t value = 0;
    // Compared before multiplying: 18446744073709552MB would wrap to 385 024 bytes.
    if (!ParseNumber(text, value) || value > 0xFFFFFFFFull / factor) return false;
    bytes = static_cast<uint32_t>(value * factor);
    return true;
}

bool ParseOnOff(std::string_view text, bool& on) {
    if (text == "on" || text == "1" || text == "yes") on = true;
    else if (text == "off" || text == "0" || text == "no") on = false;
    else return false;
    return true;
}

struct NamedCode {
    const char* name;
    uint8_t code;
};
constexpr NamedCode kVideo[] = {
    {"none", 0x00}, {"mda", 0x01}, {"cga", 0x02}, {"ega", 0x04},
    {"ega-mono", 0x05}, {"vga-mono", 0x07}, {"vga", 0x08},
};

std::string Hex2(uint8_t value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return {kDigits[value >> 4], kDigits[value & 15]};
}

bool Fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// MS-DOS 6.22 reads FAT16 with clusters of at most 32 KB.
constexpr uint32_t kLargestCluster = 32768;
constexpr uint64_t kLargestDrive = 0xFFFFFFFFull;  // sizes are kept in 32 bits

bool HasOuterBlank(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    return !text.empty() && (blank(text.front()) || blank(text.back()));
}

}  // namespace

bool Pc::ApplySetting(std::string_view key, std::string_view value, std::string& error) {
    Settings& s = state_->settings;
    // A blank at either end is kept as part of the key or value, so it is refused by name.
    if (HasOuterBlank(key) || HasOuterBlank(value))
        return Fail(error, "'" + std::string(key) + "=" + std::string(value) +
                               "' has a blank at the start or end of its key or value");
    if (key == "dos-version") {
        const size_t dot = value.find('.');
        uint64_t major = 0, minor = 0;
        if (dot == std::string_view::npos || !ParseNumber(value.substr(0, dot), major) ||
            !ParseNumber(value.substr(dot + 1), minor) || major > 255 || minor > 255)
            return Fail(error, "dos-version wants MAJOR.MINOR, e.g. 6.22");
        s.dosMajor = static_cast<uint8_t>(major);
        s.dosMinor = static_cast<uint8_t>(minor);
    } else if (key == "smartdrv") {
        if (value == "none") s.smartdrv = Smartdrv::None;
        else if (value == "multiplex") s.smartdrv = Smartdrv::Multiplex;
        else if (value == "device") s.smartdrv = Smartdrv::Device;
        else return Fail(error, "smartdrv wants none, multiplex or device");
    } else if (key == "diskette") {
        if (value == "none") s.diskette = Diskette::None;
        else if (value == "present") s.diskette = Diskette::Present;
        else if (value == "write-protected") s.diskette = Diskette::WriteProtected;
        else return Fail(error, "diskette wants none, present or write-protected");
    } else if (key == "diskette-name") {
        if (value != "none" && !IsShelfName(value))
            return Fail(error, "diskette-name wants none or a shelf name "
                               "(1 to 8 of A-Z, 0-9, - and _)");
        s.disketteName = value == "none" ? "" : std::string(value);
    } else if (key == "cdrom") {
        if (value == "none") {
            s.cdromFirst = 0;
            s.cdromCount = 0;
            return true;
        }
        for (size_t i = 0; i < value.size(); ++i)
            if (value[i] < 'D' || value[i] > 'Z' || value[i] != value[0] + static_cast<char>(i))
                return Fail(error, "cdrom wants none or consecutive letters, e.g. EF");
        if (value.empty()) return Fail(error, "cdrom wants none or letters");
        s.cdromFirst = value[0];
        s.cdromCount = static_cast<uint8_t>(value.size());
    } else if (key == "ram-drive") {
        if (value == "none") s.ramDrive = 0;
        else if (value.size() == 1 && value[0] >= 'D' && value[0] <= 'Z') s.ramDrive = value[0];
        else return Fail(error, "ram-drive wants none or a letter");
    } else if (key == "video") {
        uint64_t code = 0;
        bool named = false;
        for (const NamedCode& v : kVideo)
            if (value == v.name) {
                code = v.code;
                named = true;
            }
        if (!named && (!ParseNumber(value, code, 16) || code > 0xFF))
            return Fail(error, "video wants a display combination code in hex or vga, ega ...");
        s.displayCombination = static_cast<uint8_t>(code);
    } else if (key == "model") {
        uint64_t code = 0;
        if (!ParseNumber(value, code, 16) || code > 0xFF) return Fail(error, "model wants hex, e.g. FC");
        s.modelByte = static_cast<uint8_t>(code);
    } else if (key == "ctrl-break") {
        if (!ParseOnOff(value, s.ctrlBreak)) return Fail(error, "ctrl-break wants on or off");
    } else if (key == "video-mode") {
        uint64_t mode = 0;
        if (!ParseNumber(value, mode) || mode > 0xFF) return Fail(error, "video-mode wants a number");
        s.videoMode = static_cast<uint8_t>(mode);
    } else if (key == "text-rows") {
        uint64_t rows = 0;
        if (!ParseNumber(value, rows) || rows > 0x100) return Fail(error, "text-rows wants a number");
        s.lastTextRow = static_cast<uint8_t>(rows == 0 ? 0 : rows - 1);
    } else if (key.substr(0, 6) == "drive." && key.size() >= 7) {
        return ApplyDriveSetting(*this, key[6], key.substr(7), value, error);
    } else if (key.substr(0, 5) == "attr.") {
        std::string path;
        if (!Utf8ToCp437(key.substr(5), path) || !IsWholeDosPath(path) || !HostAttributes(path))
            return Fail(error, "no such file or directory: " + std::string(key.substr(5)));
        uint64_t attributes = 0;
        if (!ParseNumber(value, attributes) || attributes > 0x3F)
            return Fail(error, "attributes want a decimal number, e.g. 39, not " +
                                   std::string(value));
        // The label bit marks the volume label, never a file; the directory bit is the
        // entry's own.
        const bool directory = *HostAttributes(path) & kAttrDirectory;
        if (attributes & kAttrVolumeLabel)
            return Fail(error, std::string(value) +
                                   " has the volume-label bit (8), which no file or directory has");
        if ((attributes & kAttrDirectory) && !directory)
            return Fail(error, std::string(value) + " has the directory bit (16), but " +
                                   std::string(key.substr(5)) + " is a file");
        HostSetAttributes(path, static_cast<uint8_t>(attributes));
    } else {
        return Fail(error, "unknown setting " + std::string(key));
    }
    return true;
}

bool ApplyDriveSetting(Pc& pc, char letter, std::string_view field, std::string_view value,
                       std::string& error) {
    letter = static_cast<char>(DosUpper(static_cast<uint8_t>(letter)));
    if (letter < 'A' || letter > 'Z') return Fail(error, "drive keys are drive.X.FIELD");
    if (field.empty() && value == "none") {  // "drive.D=none" takes the drive out
        pc.state().drives.erase(letter);
        return true;
    }
    if (field.empty() || field[0] != '.') return Fail(error, "drive keys are drive.X.FIELD");
    field.remove_prefix(1);
    if (!pc.HasDrive(letter)) pc.AddDrive(letter, DriveGeometry{200'000'000, 64, 512}, 0);
    Drive& drive = *pc.state().FindDrive(letter);
    const uint32_t free = pc.FreeBytes(letter);
    uint32_t bytes = 0;
    uint64_t number = 0;
    const std::string named = "drive." + std::string(1, letter) + "." + std::string(field) + "=" +
                              std::string(value);
    // The drive grows to hold its files and the free space; its size must stay in 32 bits.
    const auto fits = [&](const Drive& d, uint32_t freeBytes) {
        const uint64_t needed =
            (uint64_t{d.treeClusters} + d.ClustersFor(freeBytes)) * d.ClusterBytes();
        if (needed <= kLargestDrive) return true;
        error = named + ": the drive would need " + std::to_string(needed) +
                " bytes, more than 4 GiB";
        return false;
    };
    // Sectors per cluster times the sector size is the cluster, which FAT16 limits.
    const auto clusterFits = [&](uint64_t sectorsPerCluster, uint64_t sectorSize) {
        if (sectorsPerCluster * sectorSize <= kLargestCluster) return true;
        error = named + ": clusters of " + std::to_string(sectorsPerCluster * sectorSize) +
                " bytes; MS-DOS's FAT16 takes at most 32768";
        return false;
    };
    // A new cluster or sector size, once the drive with it is known to fit.
    const auto regeometry = [&](DriveGeometry geometry) {
        Drive changed = drive;
        changed.geometry = geometry;
        changed.treeClusters = pc.state().ClustersOf(changed, *drive.root) - 1;
        if (!fits(changed, free)) return false;
        drive.geometry = geometry;
        drive.treeClusters = changed.treeClusters;
        pc.SetFreeBytes(letter, free);
        return true;
    };
    if (field == "size") {
        if (!ParseBytes(value, bytes))
            return Fail(error, "size wants bytes below 4 GiB or e.g. 200MB, not " +
                                   std::string(value));
        drive.geometry.totalBytes = bytes;
        pc.SetFreeBytes(letter, free);
    } else if (field == "free") {
        if (!ParseBytes(value, bytes))
            return Fail(error, "free wants bytes below 4 GiB or e.g. 150MB, not " +
                                   std::string(value));
        if (!fits(drive, bytes)) return false;
        pc.SetFreeBytes(letter, bytes);
    } else if (field == "cluster") {
        if (!ParseNumber(value, number) || number == 0 || number > 128 || (number & (number - 1)))
            return Fail(error, "cluster wants sectors per cluster: 1, 2, 4 ... 128");
        if (!clusterFits(number, drive.geometry.bytesPerSector)) return false;
        DriveGeometry geometry = drive.geometry;
        geometry.sectorsPerCluster = static_cast<uint16_t>(number);
        if (!regeometry(geometry)) return false;
    } else if (field == "sector-size") {
        if (!ParseNumber(value, number) || (number != 512 && number != 1024 && number != 2048))
            return Fail(error, "sector-size wants 512, 1024 or 2048");
        if (!clusterFits(drive.geometry.sectorsPerCluster, number)) return false;
        DriveGeometry geometry = drive.geometry;
        geometry.bytesPerSector = static_cast<uint16_t>(number);
        if (!regeometry(geometry)) return false;
    } else if (field == "label") {
        std::string label;
        if (!Utf8ToCp437(value, label) || label.size() > 11)
            return Fail(error, "label wants at most 11 characters");
        pc.HostSetVolumeLabel(letter, label);
    } else {
        return Fail(error, "unknown drive field " + std::string(field));
    }
    return true;
}

std::vector<std::pair<std::string, std::string>> MachineSettingLines(const Settings& s) {
    std::vector<std::pair<std::string, std::string>> lines;
    lines.emplace_back("dos-version", std::to_string(s.dosMajor) + "." + std::to_string(s.dosMinor));
    lines.emplace_back("smartdrv", s.smartdrv == Smartdrv::None        ? "none"
                                   : s.smartdrv == Smartdrv::Multiplex ? "multiplex"
                                                                       : "device");
    lines.emplace_back("diskette", s.diskette == Diskette::None      ? "none"
                                   : s.diskette == Diskette::Present ? "present"
                                                                     : "write-protected");
    if (!s.disketteName.empty()) lines.emplace_back("diskette-name", s.disketteName);
    std::string cdrom;
    for (uint8_t i = 0; i < s.cdromCount; ++i) cdrom += static_cast<char>(s.cdromFirst + i);
    lines.emplace_back("cdrom", cdrom.empty() ? "none" : cdrom);
    lines.emplace_back("ram-drive", s.ramDrive ? std::string(1, s.ramDrive) : "none");
    lines.emplace_back("video", Hex2(s.displayCombination));
    lines.emplace_back("model", Hex2(s.modelByte));
    lines.emplace_back("ctrl-break", s.ctrlBreak ? "on" : "off");
    lines.emplace_back("video-mode", std::to_string(s.videoMode));
    lines.emplace_back("text-rows", std::to_string(s.lastTextRow == 0 ? 0 : s.lastTextRow + 1));
    return lines;
}

}  // namespace sim
