// The PC-folder loader as pcsim's commands open a folder. The header is pc.ini; each section
// is a host file of the folder by its path there ("C/CONFIG.SYS", "shelf/RESCUE/IO.SYS",
// "hd0.img"; a path ending in "/" is a folder). A folder that loads must save, load again,
// and save once more to the same pc.ini.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/fuzz/targets/fuzz_input.h"
#include "tests/fuzz/targets/targets.h"
#include "tools/pcsim/pc_folder.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// This process's scratch folders, gone again at its end.
struct Scratch {
    fs::path top = fs::temp_directory_path() / ("zw-fuzz-pc-folder-" + std::to_string(::getpid()));
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(top, ec);
    }
};

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

// A relative path that stays inside the folder and leaves the lock file alone.
bool InsideFolder(const fs::path& path) {
    if (path.empty() || path.is_absolute() || path.has_root_name()) return false;
    for (const fs::path& part : path)
        if (part == ".." || part == ".") return false;
    return *path.begin() != "pc.lock";
}

bool WriteFolder(const fs::path& folder, const FuzzInput& in) {
    fs::create_directories(folder);
    std::ofstream(folder / "pc.ini", std::ios::binary) << in.header;
    for (const Section& section : in.sections) {
        if (section.name.find('\0') != std::string::npos) return false;
        const fs::path path(section.name);
        if (!InsideFolder(path)) return false;
        std::error_code ec;
        if (section.name.ends_with('/')) {
            fs::create_directories(folder / path, ec);
        } else {
            fs::create_directories((folder / path).parent_path(), ec);
            std::ofstream out(folder / path, std::ios::binary);
            if (!(out << section.bytes)) return false;
        }
        if (ec) return false;
    }
    return true;
}

std::string PcIni(const fs::path& folder) {
    std::ostringstream text;
    text << std::ifstream(folder / "pc.ini", std::ios::binary).rdbuf();
    return text.str();
}

}  // namespace

int RunPcFolderInput(std::string_view input) {
    static const Scratch scratch;
    const fs::path folder = scratch.top / "pc", again = scratch.top / "again";
    std::error_code ec;
    fs::remove_all(scratch.top, ec);
    if (!WriteFolder(folder, SplitFuzzInput(input))) return -1;

    const std::optional<sim::Pc> pc = pcsim::OpenPcFolder(folder.string());
    if (!pc) return 0;
    if (!pcsim::SavePcFolder(*pc, folder.string())) Fail("a PC folder that loads does not save");
    const std::optional<sim::Pc> saved = pcsim::OpenPcFolder(folder.string());
    if (!saved) Fail("a PC folder saved does not load again");
    if (!pcsim::SavePcFolder(*saved, again.string())) Fail("a PC folder saved and loaded does not save");
    if (PcIni(folder) != PcIni(again)) Fail("a PC folder saved, loaded and saved again has another pc.ini");
    return 0;
}

}  // namespace fuzz
