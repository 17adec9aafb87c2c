// The kept disks of a power cut: staged by an engine run, put in place after its save, and
// the drive's as long as nothing of its files changed since.
#include "tools/pcsim/cut_disks.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace pcsim {
namespace fs = std::filesystem;

namespace {

constexpr const char* kKept = "cut";
constexpr const char* kStaged = ".pcsim-cut-new";
constexpr const char* kUnreadable = "unreadable";

// The newest change among the folder's files of a drive; nullopt when the drive has none
// (no folder: a diskette taken out).
std::optional<fs::file_time_type> NewestChange(const fs::path& pcFolder, char letter) {
    const fs::path drive = pcFolder / std::string{letter};
    std::error_code ec;
    if (!fs::is_directory(drive, ec)) return std::nullopt;
    fs::file_time_type newest = fs::last_write_time(drive);
    for (const char* file : {"pc.ini", "hd0.img"})
        if (fs::exists(pcFolder / file, ec))
            newest = std::max(newest, fs::last_write_time(pcFolder / file));
    for (const auto& entry : fs::recursive_directory_iterator(drive))
        newest = std::max(newest, entry.last_write_time());
    return newest;
}

}  // namespace

// A disk image of hundreds of megabytes holds mostly zeros.
void CopyDisk(const fs::path& from, const fs::path& to) {
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary | std::ios::trunc);
    std::vector<char> block(64 * 1024);
    while (in) {
        in.read(block.data(), static_cast<std::streamsize>(block.size()));
        const std::streamsize got = in.gcount();
        if (got <= 0) break;
        if (std::all_of(block.begin(), block.begin() + got, [](char c) { return c == 0; }))
            out.seekp(got, std::ios::cur);
        else
            out.write(block.data(), got);
    }
    out.close();
    fs::resize_file(to, fs::file_size(from));
    if (!out || in.bad()) throw std::runtime_error("cannot copy the disk " + from.string());
}

std::optional<CutDisk> CurrentCutDisk(const fs::path& pcFolder, char letter) {
    CutDisk disk;
    disk.letter = letter;
    disk.image = pcFolder / kKept / (std::string{letter} + ".img");
    std::error_code ec;
    if (!fs::is_regular_file(disk.image, ec)) return std::nullopt;
    const auto files = NewestChange(pcFolder, letter);
    if (!files || fs::last_write_time(disk.image) <= *files) return std::nullopt;
    std::ifstream text(pcFolder / kKept / (std::string{letter} + ".txt"));
    for (std::string line; std::getline(text, line);) {
        if (line == kUnreadable && disk.findings.empty() && disk.readable) disk.readable = false;
        else disk.findings.push_back(line);
    }
    return disk;
}

std::vector<CutDisk> CurrentCutDisks(const fs::path& pcFolder) {
    std::vector<CutDisk> disks;
    for (char letter = 'C'; letter <= 'Z'; ++letter)
        if (auto disk = CurrentCutDisk(pcFolder, letter)) disks.push_back(*disk);
    if (auto disk = CurrentCutDisk(pcFolder, 'A')) disks.push_back(*disk);
    return disks;
}

void BeginCutDisks(const fs::path& pcFolder) {
    const fs::path staged = pcFolder / kStaged;
    fs::remove_all(staged);
    fs::create_directories(staged);
}

void StageCutDisk(const fs::path& pcFolder, char letter, const fs::path& image, bool readable,
                  const std::vector<std::string>& findings) {
    const fs::path staged = pcFolder / kStaged;
    CopyDisk(image, staged / (std::string{letter} + ".img"));
    std::ofstream text(staged / (std::string{letter} + ".txt"), std::ios::trunc);
    if (!readable) text << kUnreadable << '\n';
    for (const std::string& finding : findings) text << finding << '\n';
    if (!text) throw std::runtime_error("cannot keep the findings of drive " + std::string{letter});
}

void CommitCutDisks(const fs::path& pcFolder) {
    const fs::path kept = pcFolder / kKept, staged = pcFolder / kStaged;
    std::error_code ec;
    if (!fs::is_directory(staged, ec)) return;
    fs::remove_all(kept);
    if (fs::is_empty(staged)) {
        fs::remove(staged);
        return;
    }
    fs::rename(staged, kept);
    // Newer than every file the save wrote: the disks are the drives' from now on.
    const fs::file_time_type now = fs::file_time_type::clock::now();
    for (const auto& entry : fs::directory_iterator(kept)) fs::last_write_time(entry.path(), now);
}

std::string DescribeCutDisk(const CutDisk& disk) {
    std::string text = std::string("drive ") + disk.letter + ": holds the disk a power cut left (" +
                       disk.image.string() + "), which the next QEMU machine starts from";
    text += disk.readable ? "; its files as they read: " : "; it cannot be read as files: ";
    for (size_t i = 0; i < disk.findings.size(); ++i)
        text += (i ? "; " : "") + disk.findings[i];
    if (disk.findings.empty()) text += "no finding";
    return text;
}

}  // namespace pcsim
