// The PC's hard disks as QEMU's disk images.
#include "tools/pcsim/qemu_hard_disks.h"

#include <algorithm>

#include "tools/pcsim/cut_disks.h"

namespace pcsim::qemu {
namespace fs = std::filesystem;

namespace {

void NoteSettingsQemuCannotShow(const sim::Pc& pc, const std::vector<char>& disks,
                                std::vector<std::string>& warnings) {
    const sim::Settings& s = pc.settings();
    if (s.smartdrv == sim::Smartdrv::Device)
        warnings.push_back("QEMU has no SMARTAAR device: only a multiplex disk cache is imitated");
    if (s.displayCombination != 0x08)
        warnings.push_back("QEMU always answers int 10h/1Ah with a VGA");
    if (s.modelByte != 0xFC) warnings.push_back("QEMU keeps its own model byte");
    if (!s.kbcResets) warnings.push_back("QEMU's keyboard controller always resets");
    if (s.cdromCount)
        warnings.push_back("QEMU has no CD-ROM drive letters: only int 2Fh/1500h answers");
    if (s.ramDrive) warnings.push_back("the RAM drive is an ordinary disk in QEMU");
    for (size_t i = 0; i < disks.size(); ++i)
        if (disks[i] != 'C' + static_cast<char>(i) || i >= 4)
            warnings.push_back(std::string("drive ") + disks[i] +
                               ": gets no disk of its own in QEMU");
}

bool Blank(const std::array<uint8_t, 512>& sector) {
    return std::all_of(sector.begin(), sector.end(), [](uint8_t b) { return b == 0; });
}

// The sector the disk gets: the PC's own. A PC with a blank sector (the simulated PC's blank
// disk) gets a formatted one of ours in the image, so C: can be mounted; the take-back makes
// it blank again unless the run wrote another.
std::array<uint8_t, 512> BootSectorFor(const sim::Pc& pc, const HardDisk& disk,
                                       std::vector<std::string>& warnings) {
    const std::array<uint8_t, 512> real = PlainBootSector(disk.image.fat);
    if (disk.letter != 'C') return real;
    const std::array<uint8_t, 512> sector = pc.ReadBootSector();
    if (Blank(sector)) return real;
    if (!sim::SameParameterBlock(sector, real))
        warnings.push_back("the partition boot sector's parameter block does not describe "
                           "drive C: (" + std::to_string(disk.image.fat.totalSectors) +
                           " sectors): FreeDOS may not mount it");
    return sector;
}

}  // namespace

std::vector<HardDisk> HardDisksOf(const sim::Pc& pc, const fs::path& folder,
                                  std::vector<std::string>& warnings) {
    std::vector<char> letters;
    for (char letter = 'C'; letter <= 'Z'; ++letter)
        if (pc.HasDrive(letter)) letters.push_back(letter);
    NoteSettingsQemuCannotShow(pc, letters, warnings);
    std::vector<HardDisk> disks;
    for (size_t i = 0; i < letters.size() && i < 4; ++i) {
        if (letters[i] != 'C' + static_cast<char>(i)) break;
        HardDisk disk{letters[i], {}};
        disk.image.file = folder / ("hd" + std::to_string(i) + ".img");
        disk.image.fat = sim::FixedDiskParameters(*pc.HostGeometry(letters[i]));
        disk.image.partitioned = true;
        disk.image.mtoolsDrive = static_cast<char>('c' + i);
        disks.push_back(disk);
    }
    return disks;
}

std::vector<char> PutDrivesOn(const sim::Pc& pc, const std::vector<HardDisk>& disks,
                              const fs::path& tree, const Mtools& mtools,
                              std::vector<std::string>& warnings, const fs::path& pcFolder) {
    std::vector<char> kept;
    for (const HardDisk& disk : disks) {
        if (const auto cut = pcFolder.empty() ? std::nullopt : CurrentCutDisk(pcFolder, disk.letter)) {
            CopyDisk(cut->image, disk.image.file);
            kept.push_back(disk.letter);
            continue;
        }
        FormatImage(disk.image, BootSectorFor(pc, disk, warnings),
                    VolumeLabelField(pc, disk.letter));
        CopyDriveIn(pc, disk.letter, tree / std::string{disk.letter}, disk.image, mtools);
    }
    return kept;
}

std::vector<std::string> HardDiskArguments(const std::vector<HardDisk>& disks, WriteCut* cut) {
    // The geometry given, not guessed: QEMU would take the heads from where the partition
    // ends, and it ends where the drive's size does, not at a cylinder's end.
    std::vector<std::string> args;
    for (size_t i = 0; i < disks.size(); ++i) {
        const std::string id = "hd" + std::to_string(i);
        const uint64_t cylinders = fs::file_size(disks[i].image.file) / (16 * 63 * 512);
        args.insert(args.end(),
                    {"-drive", "file=" + (cut ? cut->Serve(disks[i].image.file, false)
                                              : disks[i].image.file.string()) +
                                   ",if=none,id=" + id +
                                   ",format=raw",
                     "-device", "ide-hd,drive=" + id + ",bus=ide." + std::to_string(i / 2) +
                                    ",unit=" + std::to_string(i % 2) + ",cyls=" +
                                    std::to_string(cylinders) +
                                    ",heads=16,secs=63,bios-chs-trans=none"});
    }
    return args;
}

void TakeDrivesBack(sim::Pc& pc, const std::vector<HardDisk>& disks, const Mtools& mtools,
                    const fs::path& scratch) {
    for (const HardDisk& disk : disks) {
        TakeDriveBack(pc, disk.letter, disk.image, mtools, scratch / std::string{disk.letter});
        if (disk.letter != 'C') continue;
        const auto sector = ReadImageSector(disk.image.file, disk.image.PartitionOffset());
        const std::array<uint8_t, 512> before = pc.ReadBootSector();
        if (Blank(before) && sector == PlainBootSector(disk.image.fat)) continue;
        if (sector != before) pc.WriteBootSector(sector);
    }
}

bool DisketteIn(const sim::Pc& pc) {
    return pc.HasDrive('A') && pc.settings().diskette != sim::Diskette::None;
}

void TakeDisketteBack(sim::Pc& pc, const DiskImage& image, const Mtools& mtools,
                      const fs::path& scratch) {
    if (DisketteIn(pc) && pc.settings().diskette != sim::Diskette::WriteProtected)
        TakeDriveBack(pc, 'A', image, mtools, scratch);
}

void ChangeDiskette(QemuMachine& qemu, const sim::Pc& pc, const std::string& file) {
    if (!DisketteIn(pc)) {
        qemu.Command("eject -f floppy0");
        return;
    }
    const bool readOnly = pc.settings().diskette == sim::Diskette::WriteProtected;
    qemu.Command("change floppy0 " + file + " raw " + (readOnly ? "read-only" : "read-write"));
}

bool ScreenShows(const std::string& screen, std::string_view text) {
    std::string characters;
    for (size_t i = 0; i < screen.size(); i += 2) characters += screen[i];
    return characters.find(text) != std::string::npos;
}

std::optional<std::string> KernelStop(const std::string& screen) {
    for (const char* text : {"Invalid Opcode", "PANIC", "dos mem corrupt"})
        if (ScreenShows(screen, text)) return std::string("the kernel reported \"") + text + "\"";
    return std::nullopt;
}

}  // namespace pcsim::qemu
