// Opening and saving PC folders for the commands, with the host's errors turned into messages.
#include "tools/pcsim/pc_folder.h"

#include <exception>
#include <filesystem>
#include <iostream>

#include "platform/sim/run.h"

namespace pcsim {

std::optional<sim::Pc> OpenPcFolder(const std::string& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) {
        std::cerr << "pcsim: no PC folder " << folder << '\n';
        return std::nullopt;
    }
    try {
        return sim::Pc::LoadFolder(folder);
    } catch (const std::exception& e) {
        std::cerr << "pcsim: " << folder << " is not a PC folder: " << e.what() << '\n';
        return std::nullopt;
    }
}

bool SavePcFolder(const sim::Pc& pc, const std::string& folder) {
    try {
        pc.SaveFolder(folder);
        return true;
    } catch (const std::exception& e) {
        std::cerr << "pcsim: cannot save " << folder << ": " << e.what() << '\n';
        return false;
    }
}

std::optional<std::string> DosPathArgument(std::string_view utf8) {
    std::string path;
    if (!sim::Utf8ToCp437(utf8, path)) {
        std::cerr << "pcsim: " << utf8 << " has a character code page 437 does not have\n";
        return std::nullopt;
    }
    if (path.size() >= 2 && path[0] >= 'a' && path[0] <= 'z')
        path[0] = static_cast<char>(path[0] - 'a' + 'A');
    if (path.size() < 2 || path[1] != ':' || path[0] < 'A' || path[0] > 'Z') {
        std::cerr << "pcsim: " << utf8 << " is not a DOS path with a drive (C:\\...)\n";
        return std::nullopt;
    }
    for (char& c : path)
        if (c == '/') c = '\\';
    if (path.size() > 2 && path[2] != '\\') {
        std::cerr << "pcsim: " << utf8 << " does not start at the drive's root (C:\\...)\n";
        return std::nullopt;
    }
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    if (path.size() == 2) path += '\\';
    return path;
}

bool IsDriveRoot(std::string_view dosPath) { return dosPath.size() == 3 && dosPath[2] == '\\'; }

bool IsDirectoryOn(const sim::Pc& pc, std::string_view dosPath) {
    if (!pc.HasDrive(dosPath[0])) return false;
    if (IsDriveRoot(dosPath)) return true;
    const std::optional<uint8_t> attributes = pc.HostAttributes(dosPath);
    return attributes && (*attributes & zw::kAttrDirectory);
}

}  // namespace pcsim
