// The PC's drives as QEMU disk images, and back.
#include "tools/pcsim/qemu_disks.h"

#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/boot/boot_code.h"
#include "platform/sim/run.h"
#include "tools/pcsim/dosbox_files.h"

namespace pcsim::qemu {
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kCylinderSectors = 16 * 63;

void PutWord(std::array<uint8_t, 512>& s, size_t at, uint32_t v) {
    s[at] = static_cast<uint8_t>(v);
    s[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Cylinder, head, sector of an LBA as a partition entry holds them (three bytes).
void PutChs(std::array<uint8_t, 512>& s, size_t at, uint32_t lba) {
    uint32_t c = lba / kCylinderSectors, h = lba / 63 % 16, sector = lba % 63 + 1;
    if (c > 1023) c = 1023, h = 15, sector = 63;
    s[at] = static_cast<uint8_t>(h);
    s[at + 1] = static_cast<uint8_t>(sector | (c >> 8) << 6);
    s[at + 2] = static_cast<uint8_t>(c);
}

std::array<uint8_t, 512> MasterBootRecord(const sim::FatParameters& fat) {
    std::array<uint8_t, 512> s{};
    boot::PutMasterBootCode(s);
    const size_t entry = 446;
    s[entry] = 0x80;  // active
    PutChs(s, entry + 1, fat.hiddenSectors);
    s[entry + 4] = fat.fat12 ? 0x01 : fat.totalSectors < 0x10000 ? 0x04 : 0x06;
    PutChs(s, entry + 5, fat.hiddenSectors + fat.totalSectors - 1);
    PutWord(s, entry + 8, fat.hiddenSectors & 0xFFFF);
    PutWord(s, entry + 10, fat.hiddenSectors >> 16);
    PutWord(s, entry + 12, fat.totalSectors & 0xFFFF);
    PutWord(s, entry + 14, fat.totalSectors >> 16);
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

void WriteAt(std::fstream& out, uint64_t offset, const void* bytes, size_t count) {
    out.seekp(static_cast<std::streamoff>(offset));
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(count));
}

std::string MtoolsPath(char drive, const std::string& dosPath) {
    std::string path = std::string{drive} + ":/";
    const std::string rest = sim::Cp437ToUtf8(dosPath.substr(3));
    for (char c : rest) path += c == '\\' ? '/' : c;
    return path;
}

std::string Join(const std::string& dosDir, const std::string& name) {
    return dosDir.back() == '\\' ? dosDir + name : dosDir + '\\' + name;
}

// The mattrib switches that give a file or directory exactly these attributes.
std::vector<std::string> AttributeSwitches(uint8_t a) {
    return {a & zw::kAttrArchive ? "+a" : "-a", a & zw::kAttrReadOnly ? "+r" : "-r",
            a & zw::kAttrHidden ? "+h" : "-h", a & zw::kAttrSystem ? "+s" : "-s"};
}

void CollectAttributes(const sim::Pc& pc, const std::string& dosDir, char drive,
                       std::map<uint8_t, std::vector<std::string>>& byAttributes) {
    for (const sim::Entry& e : pc.HostList(dosDir)) {
        if (e.attributes & zw::kAttrVolumeLabel) continue;
        const std::string path = Join(dosDir, e.name);
        const bool directory = e.attributes & zw::kAttrDirectory;
        const uint8_t wanted = e.attributes & 0x27;
        // mcopy gives a file the archive bit and a directory nothing.
        if (wanted != (directory ? 0 : zw::kAttrArchive))
            byAttributes[wanted].push_back(MtoolsPath(drive, path));
        if (directory) CollectAttributes(pc, path, drive, byAttributes);
    }
}

}  // namespace

Mtools::Mtools(fs::path config, const std::vector<DiskImage>& images) : config_(std::move(config)) {
    std::ostringstream text;
    text << "mtools_skip_check=1\nmtools_no_vfat=1\ndefault_codepage=437\n";
    for (const DiskImage& image : images)
        text << "drive " << image.mtoolsDrive << ": file=\"" << image.file.string()
             << "\" offset=" << image.PartitionOffset() << '\n';
    std::ofstream(config_) << text.str();
}

ToolRun Mtools::Run(std::vector<std::string> argv) const {
    return RunTool(argv, {{"MTOOLSRC", config_.string()}, {"LC_ALL", "C.UTF-8"}});
}

void Mtools::Must(std::vector<std::string> argv) const {
    const ToolRun run = Run(argv);
    if (run.exitCode != 0)
        throw std::runtime_error(argv[0] + " failed (" + std::to_string(run.exitCode) +
                                 "): " + run.output);
}

void FormatImage(const DiskImage& image, const std::array<uint8_t, 512>& bootSector,
                 const std::string& label) {
    const sim::FatParameters& fat = image.fat;
    uint64_t sectors = fat.totalSectors;
    if (image.partitioned)
        sectors = (fat.hiddenSectors + fat.totalSectors + kCylinderSectors - 1) /
                  kCylinderSectors * kCylinderSectors;
    { std::ofstream(image.file, std::ios::binary | std::ios::trunc); }
    fs::resize_file(image.file, sectors * 512);  // sparse: only what is written takes room
    std::fstream out(image.file, std::ios::binary | std::ios::in | std::ios::out);
    if (image.partitioned) {
        const auto mbr = MasterBootRecord(fat);
        WriteAt(out, 0, mbr.data(), mbr.size());
    }
    const uint64_t base = image.PartitionOffset();
    WriteAt(out, base, bootSector.data(), bootSector.size());
    const uint8_t fatStart[] = {fat.media, 0xFF, 0xFF, 0xFF};
    for (unsigned i = 0; i < fat.fatCount; ++i)
        WriteAt(out, base + (fat.reservedSectors + uint64_t{i} * fat.sectorsPerFat) * 512,
                fatStart, fat.fat12 ? 3 : 4);
    if (!label.empty()) {
        uint8_t entry[32] = {};
        std::memcpy(entry, label.data(), 11);
        entry[11] = zw::kAttrVolumeLabel;
        WriteAt(out, base + uint64_t{fat.FirstRootSector()} * 512, entry, sizeof entry);
    }
    if (!out) throw std::runtime_error("cannot write " + image.file.string());
}

std::array<uint8_t, 512> PlainBootSector(const sim::FatParameters& fat) {
    std::array<uint8_t, 512> s{};
    boot::PutLoader(s);  // with no name to start: it says so and waits
    std::memcpy(s.data() + 3, "ZWEIWELT", 8);
    sim::PutParameterBlock(fat, s);
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

std::array<uint8_t, 512> SystemDisketteSector(const sim::FatParameters& fat) {
    std::array<uint8_t, 512> sector = PlainBootSector(fat);
    std::memcpy(sector.data() + boot::kLoaderNameAt, boot::kMsDosLoaderNames,
                sizeof boot::kMsDosLoaderNames - 1);
    return sector;
}

std::string VolumeLabelField(const sim::Pc& pc, char letter) {
    std::string field = pc.HostVolumeLabel(letter);
    if (!field.empty()) field.resize(11, ' ');
    return field;
}

void CopyDriveIn(const sim::Pc& pc, char letter, const fs::path& tree, const DiskImage& image,
                 const Mtools& mtools) {
    std::vector<std::string> copy = {"mcopy", "-s", "-n", "-Q"};
    for (const fs::directory_entry& entry : fs::directory_iterator(tree))
        copy.push_back(entry.path().string());
    if (copy.size() == 4) return;  // an empty drive
    copy.push_back(std::string{image.mtoolsDrive} + ":/");
    mtools.Must(copy);
    CopyAttributesIn(pc, letter, image, mtools);
}

void CopyAttributesIn(const sim::Pc& pc, char letter, const DiskImage& image, const Mtools& mtools) {
    std::map<uint8_t, std::vector<std::string>> byAttributes;
    CollectAttributes(pc, std::string{letter} + ":\\", image.mtoolsDrive, byAttributes);
    for (const auto& [attributes, paths] : byAttributes) {
        std::vector<std::string> argv = {"mattrib"};
        for (const std::string& s : AttributeSwitches(attributes)) argv.push_back(s);
        argv.insert(argv.end(), paths.begin(), paths.end());
        mtools.Must(argv);
    }
}

void TakeDriveBack(sim::Pc& pc, char letter, const DiskImage& image, const Mtools& mtools,
                   const fs::path& scratch) {
    const std::string root = std::string{image.mtoolsDrive} + ":/";
    fs::create_directories(scratch);
    // An empty drive makes mcopy fail with "no match"; the listing below tells the truth.
    (void)mtools.Run({"mcopy", "-s", "-n", "-m", root + "*", scratch.string()});
    const ToolRun listing = mtools.Run({"mattrib", "-/", root});
    // An empty root is "not found" to mattrib; anything else is a disk it cannot read.
    if (listing.exitCode != 0 && listing.output.find("not found") == std::string::npos)
        throw std::runtime_error("mattrib failed: " + listing.output);

    // Lines "  A  SHR     C:/DIR/NAME": archive at column 2, system, hidden, read-only at 5-7.
    std::map<std::string, uint8_t> attributes;  // by DOS path; sorted, parents first
    std::istringstream lines(listing.output);
    const std::string prefix = std::string{static_cast<char>(image.mtoolsDrive & ~0x20)} + ":/";
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(prefix);
        if (at == std::string::npos || line.size() < 8) continue;
        const std::string relative = line.substr(at + prefix.size());
        if (relative.empty()) continue;
        std::string cp437;
        if (!sim::Utf8ToCp437(relative, cp437))
            throw std::runtime_error("a name on the image is not code page 437: " + relative);
        std::string dosPath = std::string{letter} + ":\\";
        for (char c : cp437) dosPath += c == '/' ? '\\' : c;
        uint8_t a = 0;
        if (line[2] == 'A') a |= zw::kAttrArchive;
        if (line[5] == 'S') a |= zw::kAttrSystem;
        if (line[6] == 'H') a |= zw::kAttrHidden;
        if (line[7] == 'R') a |= zw::kAttrReadOnly;
        attributes[dosPath] = a;
    }

    const auto hostPath = [&](const std::string& dosPath) {
        std::string relative = sim::Cp437ToUtf8(std::string_view(dosPath).substr(3));
        for (char& c : relative)
            if (c == '\\') c = '/';
        return scratch / relative;
    };
    // All or nothing: a disk that mcopy read only in part leaves the drive as it was.
    for (const auto& [dosPath, a] : attributes)
        if (!fs::exists(hostPath(dosPath)))
            throw std::runtime_error("mcopy left out " + hostPath(dosPath).string());
    for (const sim::Entry& e : pc.HostList(std::string{letter} + ":\\"))
        if (!(e.attributes & zw::kAttrVolumeLabel))
            pc.HostRemove(std::string{letter} + ":\\" + e.name);
    for (const auto& [dosPath, a] : attributes) {
        const fs::path host = hostPath(dosPath);
        if (fs::is_directory(host)) {
            pc.HostMkdir(dosPath);
            pc.HostSetAttributes(dosPath, a | zw::kAttrDirectory);
        } else {
            std::ifstream in(host, std::ios::binary);
            std::ostringstream bytes;
            bytes << in.rdbuf();
            pc.HostWriteFile(dosPath, bytes.str(), a);
        }
    }
}

std::array<uint8_t, 512> ReadImageSector(const fs::path& file, uint64_t offset) {
    std::array<uint8_t, 512> sector{};
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(sector.data()), sector.size());
    return sector;
}

bool WriteImageFile(const Mtools& mtools, const std::string& on, const std::string& bytes,
                    const fs::path& staged) {
    // The letters mattrib shows before the name: "  A  SHR     C:/IO.SYS".
    const ToolRun shown = mtools.Run({"mattrib", on});
    const bool had = shown.exitCode == 0;
    const size_t colon = shown.output.find(':');
    const std::string letters =
        had ? shown.output.substr(0, colon == std::string::npos ? 0 : colon - 1) : "";
    dosbox::WriteStaged(staged, bytes);
    if (had) (void)mtools.Run({"mattrib", "-r", "-h", "-s", on});
    if (mtools.Run({"mcopy", "-n", "-o", staged.string(), on}).exitCode != 0) return false;
    std::vector<std::string> attributes = {"mattrib"};
    for (const char letter : {'R', 'H', 'S'})
        if (letters.find(letter) != std::string::npos)
            attributes.push_back(std::string("+") + static_cast<char>(letter - 'A' + 'a'));
    if (had && letters.find('A') == std::string::npos) attributes.push_back("-a");
    if (attributes.size() == 1) return true;
    attributes.push_back(on);
    return mtools.Run(attributes).exitCode == 0;
}

}  // namespace pcsim::qemu
