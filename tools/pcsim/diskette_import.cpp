// The folder is walked on the host; the image is checked here and read with mtools, the way
// the QEMU engine takes a drive back from its image.
#include "tools/pcsim/diskette_import.h"

#include <cstring>
#include <fstream>
#include <map>
#include <stdexcept>

#include "platform/sim/dos_names.h"
#include "platform/sim/fat_parameters.h"
#include "platform/sim/run.h"
#include "tools/pcsim/qemu_disks.h"
#include "tools/pcsim/temp_folder.h"

namespace pcsim {
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kImageBytes = 1'474'560;
constexpr uint32_t kClusters = 2847, kRootEntries = 224;  // of a 1.44 MB diskette

struct FolderWalk {
    sim::Pc& pc;
    uint32_t clusters = 0;
    std::string error;

    // Copies host folder `from` to DOS directory `to` ("A:\" or "A:\SUB").
    bool Copy(const fs::path& from, const std::string& to) {
        std::map<std::string, fs::path> names;  // by DOS name: in order, and each once
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            std::string cp437;
            const std::string host = entry.path().filename().string();
            std::optional<std::string> name;
            if (sim::Utf8ToCp437(host, cp437)) name = sim::WholeName(cp437);
            if (!name) return Fail(entry.path().string() + " is no MS-DOS 8.3 name");
            if (!names.emplace(*name, entry.path()).second)
                return Fail(entry.path().string() + " and another file are both " + sim::Cp437ToUtf8(*name));
        }
        if (to.size() == 3 && names.size() > kRootEntries - 1)  // one entry for a label
            return Fail(from.string() + " holds more than a diskette's root can (223 entries)");
        for (const auto& [name, host] : names) {
            const std::string path = to.size() == 3 ? to + name : to + "\\" + name;
            if (fs::is_symlink(host)) return Fail(host.string() + " is a symbolic link");
            if (fs::is_directory(host)) {
                pc.HostMkdir(path);
                ++clusters;
                if (!Copy(host, path)) return false;
            } else if (fs::is_regular_file(host)) {
                std::ifstream in(host, std::ios::binary);
                std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
                if (in.bad()) return Fail("cannot read " + host.string());
                pc.HostWriteFile(path, bytes);
                clusters += static_cast<uint32_t>((bytes.size() + 511) / 512);
            } else {
                return Fail(host.string() + " is neither a file nor a folder");
            }
            if (clusters > kClusters) return Fail(from.string() + " does not fit on a 1.44 MB diskette");
        }
        return true;
    }

    bool Fail(std::string message) {
        error = std::move(message);
        return false;
    }
};

// The volume label of the root directory, "" for none.
std::string VolumeLabel(const fs::path& image, const sim::FatParameters& fat) {
    for (uint32_t s = 0; s < fat.RootSectors(); ++s) {
        const auto sector = qemu::ReadImageSector(image, (fat.FirstRootSector() + s) * 512ull);
        for (size_t at = 0; at < 512; at += 32) {
            if (sector[at] == 0) return "";
            const uint8_t attributes = sector[at + 11];
            if (sector[at] != 0xE5 && (attributes & 0x1F) == zw::kAttrVolumeLabel)
                return std::string(reinterpret_cast<const char*>(sector.data() + at), 11);
        }
    }
    return "";
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::string ImportDisketteFolder(sim::Pc& pc, const fs::path& folder) {
    FolderWalk walk{pc, 0, {}};
    walk.Copy(folder, "A:\\");
    return walk.error;
}

std::string ImportDisketteImage(sim::Pc& pc, const fs::path& image) {
    const std::string refused = image.string() + " is no 1.44 MB FAT12 diskette image: ";
    std::error_code ec;
    const uint64_t size = fs::file_size(image, ec);
    if (ec || size != kImageBytes)
        return refused + std::to_string(ec ? 0 : size) + " bytes, not 1474560";
    const std::array<uint8_t, 512> boot = qemu::ReadImageSector(image, 0);
    qemu::DiskImage disk{image, sim::ReadParameterBlock(boot), false, 'a'};
    const sim::FatParameters& fat = disk.fat;
    if (boot[510] != 0x55 || boot[511] != 0xAA || fat.bytesPerSector != 512 ||
        fat.totalSectors != kImageBytes / 512 || !fat.fat12 || fat.sectorsPerFat == 0 ||
        fat.rootEntries == 0)
        return refused + "its boot sector describes no such diskette";

    TempFolder work("zwshelve");
    try {
        const qemu::Mtools mtools(work.path() / "mtoolsrc", {disk});
        qemu::TakeDriveBack(pc, 'A', disk, mtools, work.path() / "files");
    } catch (const std::runtime_error& e) {
        return refused + FirstLine(e.what());
    }
    pc.HostSetVolumeLabel('A', VolumeLabel(image, fat));
    return "";
}

}  // namespace pcsim
