// The image is formatted by us and the files copied on with mtools, as the QEMU engine makes
// its A:, but in the PC's order of the entries, so that a diskette read in by shelve comes out
// as it went in.
#include "tools/pcsim/diskette_export.h"

#include <cstring>
#include <fstream>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/boot/loader_layout.h"
#include "platform/sim/fat_parameters.h"
#include "platform/sim/run.h"
#include "tools/pcsim/qemu_disks.h"
#include "tools/pcsim/temp_folder.h"

namespace pcsim {
namespace fs = std::filesystem;

namespace {

// Copies DOS directory `dosDir` of drive A: onto the image's directory `to` ("a:/" or
// "a:/SUB/"), its entries in the PC's order, through host files under `host`: files in runs
// of one mcopy each, each folder made by mmd in its place, then filled.
void CopyInOrder(const sim::Pc& pc, const std::string& dosDir, const fs::path& host,
                 const std::string& to, const qemu::Mtools& mtools) {
    fs::create_directories(host);
    std::vector<std::string> files = {"mcopy", "-n", "-Q"};
    std::vector<std::pair<std::string, fs::path>> folders;
    const auto flush = [&] {
        if (files.size() == 3) return;
        files.push_back(to);
        mtools.Must(files);
        files.resize(3);
    };
    for (const sim::Entry& e : pc.HostList(dosDir)) {
        const std::string path = dosDir.back() == '\\' ? dosDir + e.name : dosDir + '\\' + e.name;
        const std::string name = sim::Cp437ToUtf8(e.name);
        if (e.attributes & zw::kAttrDirectory) {
            flush();
            mtools.Must({"mmd", to + name});
            folders.emplace_back(path, host / name);
            continue;
        }
        std::ofstream out(host / name, std::ios::binary);
        out << pc.HostReadFile(path).value_or("");
        if (!out) throw std::runtime_error("cannot write " + (host / name).string());
        files.push_back((host / name).string());
    }
    flush();
    for (const auto& [path, folder] : folders)
        CopyInOrder(pc, path, folder, to + folder.filename().string() + "/", mtools);
}

bool Bootable(const sim::Pc& pc) {
    return pc.HostAttributes("A:\\IO.SYS") && pc.HostAttributes("A:\\MSDOS.SYS");
}

std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

}  // namespace

std::string ExportDisketteImage(const sim::Pc& pc, const fs::path& image) {
    TempFolder work("zwimage");
    const qemu::DiskImage disk{work.path() / "a.img", sim::DisketteParameters(), false, 'a'};
    std::array<uint8_t, 512> boot = qemu::PlainBootSector(disk.fat);
    if (Bootable(pc))
        std::memcpy(boot.data() + boot::kLoaderNameAt, boot::kMsDosLoaderNames,
                    sizeof boot::kMsDosLoaderNames - 1);
    try {
        qemu::FormatImage(disk, boot, qemu::VolumeLabelField(pc, 'A'));
        const qemu::Mtools mtools(work.path() / "mtoolsrc", {disk});
        CopyInOrder(pc, "A:\\", work.path() / "A", "a:/", mtools);
        qemu::CopyAttributesIn(pc, 'A', disk, mtools);
    } catch (const std::runtime_error& e) {
        return "the diskette cannot be written as an image: " + FirstLine(e.what());
    }
    // Beside the image first, then renamed over it: an image is whole or not there.
    fs::path beside = image;
    beside += ".new";
    std::error_code ec;
    fs::copy_file(disk.file, beside, fs::copy_options::overwrite_existing, ec);
    if (!ec) fs::rename(beside, image, ec);
    if (ec) {
        fs::remove(beside, ec);
        return "cannot write " + image.string();
    }
    return "";
}

}  // namespace pcsim
