// The installation medium as the build lays it out: the folder build/medium with the files
// ANLAUFEN stages, each the build's own, and the 1.44 MB diskette image of them, listed with
// mtools' mdir as a user would see it; and the image shelved on a PC and used from A: at the
// prompt, as a user starts the installation.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDosDir = ZW_DOS_DIR, kMedium = ZW_MEDIUM_DIR, kImage = ZW_MEDIUM_IMAGE;

// Each file of the medium and where the build takes it from.
const std::map<std::string, fs::path> kMediumFiles = {
    {"ANLAUFEN.EXE", kDosDir / "ANLAUFEN.EXE"},
    {"ERSTLAUF.DAT", kDosDir / "ERSTLAUF.DAT"},
    {"EINBAUEN.DAT", kDosDir / "EINBAUEN.DAT"},
    {"REPARIER.DAT", kDosDir / "REPARIER.DAT"},
    {"ZWEIWELT.DAT", kDosDir / "ZWEIWELT.DAT"},
    {"RATGEBER.TXT", fs::path(ZW_SOURCE_DIR) / "data" / "RATGEBER.TXT"},
    {"VORWORT.TXT", fs::path(ZW_SOURCE_DIR) / "data" / "VORWORT.TXT"},
    {"LESEN.EXE", kDosDir / "LESEN.EXE"},
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    ::pclose(pipe);
    return out;
}

TEST(InstallationMedium, TheFolderHoldsTheBuildsFiles) {
    std::map<std::string, uintmax_t> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(kMedium))
        found[entry.path().filename().string()] = entry.file_size();
    ASSERT_EQ(found.size(), kMediumFiles.size());
    for (const auto& [name, source] : kMediumFiles) {
        ASSERT_TRUE(found.contains(name)) << name;
        EXPECT_EQ(ReadFile(kMedium / name), ReadFile(source)) << name;
    }
}

TEST(InstallationMedium, TheImageListsThemOnA144MbDiskette) {
    EXPECT_EQ(fs::file_size(kImage), 1'474'560u);
    // "ANLAUFEN EXE      6048 2026-12-23  21:21": name, extension, size.
    const std::string listing = Output("MTOOLS_SKIP_CHECK=1 mdir -a -i '" + kImage.string() + "' ::");
    EXPECT_NE(listing.find(" Volume in drive : is ZWEIWELT"), std::string::npos) << listing;
    std::map<std::string, uintmax_t> listed;
    std::istringstream lines(listing);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name, extension, date;
        uintmax_t size = 0;
        if (line.size() < 13 || line[0] == ' ' || !(fields >> name >> extension >> size >> date))
            continue;
        listed[name + "." + extension] = size;
    }
    ASSERT_EQ(listed.size(), kMediumFiles.size()) << listing;
    for (const auto& [name, source] : kMediumFiles) EXPECT_EQ(listed[name], fs::file_size(source)) << name;
    EXPECT_NE(listing.find("8 files"), std::string::npos) << listing;
}

// A PC is switched on with no diskette in A: (one there would be booted); the user puts the
// medium in at the prompt, as the script's first change, before typing A:. The diskette out
// after the reader's ESC happens at the next prompt.
TEST(InstallationMedium, PutInAtThePromptAndUsedFromA) {
    const fs::path scratch = fs::temp_directory_path() / ("medium_test." + std::to_string(::getpid()));
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string pc = (scratch / "pc").string();
    ASSERT_EQ(boot_test::RunPcsim(PCSIM_PATH, "new " + pc, scratch).status, 0);
    ASSERT_EQ(boot_test::RunPcsim(PCSIM_PATH, "shelve " + pc + " MEDIUM " + kImage.string(), scratch).status, 0);
    const boot_test::Boot boot = boot_test::RunPcsim(
        PCSIM_PATH, "boot " + pc + " --keys 'DISK-IN:MEDIUM ESC DISK-OUT' --type A: --type 'LESEN VORWORT.TXT' --type C:", scratch);
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_NE(boot.out.find("up: MS-DOS 6.22\n"
                            "diskette MEDIUM into A:\n"
                            "C:\\>A:\n"
                            "A:\\>LESEN VORWORT.TXT\n"
                            "run A:\\LESEN.EXE VORWORT.TXT: exit 0\n"
                            "diskette out of A: to the shelf as MEDIUM\n"
                            "A:\\>C:\n"),
              std::string::npos)
        << boot.out;
    EXPECT_TRUE(fs::exists(fs::path(pc) / "shelf" / "MEDIUM" / "VORWORT.TXT"));
    fs::remove_all(scratch);
}

}  // namespace
