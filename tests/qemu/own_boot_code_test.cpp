// Our boot code starts the kernel for real: SeaBIOS boots a hard disk formatted as the QEMU
// engine formats one (our MBR, the partition at cylinder 0, head 1, sector 1, our loader in
// its boot sector) or a 1.44 MB diskette, with the fixture's kernel as IO.SYS and FreeCOM as
// COMMAND.COM. The boot has got through when AUTOEXEC.BAT's program ends QEMU through the
// debug-exit port.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/boot/boot_code.h"
#include "platform/sim/fat_parameters.h"
#include "simulation/profiles/profiles.h"
#include "tools/pcsim/qemu_boot.h"
#include "tools/pcsim/qemu_disks.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pcsim::qemu::DiskImage;

// BOOTED.COM: mov al, 2Ah; out F4h, al; jmp $. QEMU exits with (2Ah << 1) | 1.
constexpr char kBootedCom[] = "\xB0\x2A\xE6\xF4\xEB\xFE";
constexpr int kBootedStatus = 0x2A << 1 | 1;

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// The system files and start files on the image; drive is the letter the kernel gives it.
void PutSystem(const DiskImage& image, char drive, const pcsim::qemu::Mtools& mtools,
               const fs::path& scratch) {
    fs::create_directories(scratch);
    const std::string fixture = pcsim::qemu::FreedosDiskette().string();
    mtools.Must({"mcopy", "-n", "-i", fixture, "::KERNEL.SYS", (scratch / "IO.SYS").string()});
    mtools.Must({"mcopy", "-n", "-i", fixture, "::COMMAND.COM", (scratch / "COMMAND.COM").string()});
    const std::string root = std::string{drive} + ":\\";
    WriteFile(scratch / "CONFIG.SYS", "SHELL=" + root + "COMMAND.COM " + root + " /P\r\n");
    WriteFile(scratch / "AUTOEXEC.BAT", "@ECHO OFF\r\nBOOTED\r\n");
    WriteFile(scratch / "BOOTED.COM", std::string(kBootedCom, sizeof kBootedCom - 1));
    std::vector<std::string> copy = {"mcopy", "-n"};
    for (const char* name : {"IO.SYS", "COMMAND.COM", "CONFIG.SYS", "AUTOEXEC.BAT", "BOOTED.COM"})
        copy.push_back((scratch / name).string());
    copy.push_back(std::string{image.mtoolsDrive} + ":/");
    mtools.Must(copy);
    mtools.Must({"mattrib", "+r", "+h", "+s", std::string{image.mtoolsDrive} + ":/IO.SYS"});
}

// Moves IO.SYS of a FAT16 image to the clusters from `first` on, so the loader reads it far
// out: cylinders past 511 (the top bits of the int 13h cylinder) and FAT entries beyond the
// first 64 KiB of the FAT.
void MoveIoSysTo(const DiskImage& image, uint16_t first) {
    const sim::FatParameters& p = image.fat;
    std::fstream disk(image.file, std::ios::binary | std::ios::in | std::ios::out);
    const auto at = [&](uint64_t sector) {
        return static_cast<std::streamoff>(image.PartitionOffset() + sector * 512);
    };
    const auto read = [&](uint64_t sector, std::string& bytes) {
        disk.seekg(at(sector)).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const auto write = [&](uint64_t sector, const std::string& bytes) {
        disk.seekp(at(sector)).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    };
    const auto word = [](const std::string& b, size_t i) {
        return static_cast<uint16_t>(static_cast<uint8_t>(b[i]) | static_cast<uint8_t>(b[i + 1]) << 8);
    };
    const auto setWord = [](std::string& b, size_t i, uint16_t v) {
        b[i] = static_cast<char>(v);
        b[i + 1] = static_cast<char>(v >> 8);
    };
    const auto dataSector = [&](uint16_t c) {
        return p.FirstDataSector() + (c - 2u) * p.sectorsPerCluster;
    };

    std::string root(p.RootSectors() * 512, '\0'), fat(p.sectorsPerFat * 512u, '\0');
    std::string cluster(p.sectorsPerCluster * 512u, '\0');
    read(p.FirstRootSector(), root);
    read(p.reservedSectors, fat);
    const size_t entry = root.find("IO      SYS");
    ASSERT_NE(entry, std::string::npos);
    for (uint16_t from = word(root, entry + 26), to = first; from < 0xFFF8; ++to) {
        read(dataSector(from), cluster);
        write(dataSector(to), cluster);
        const uint16_t next = word(fat, from * 2u);
        setWord(fat, from * 2u, 0);
        setWord(fat, to * 2u, next < 0xFFF8 ? static_cast<uint16_t>(to + 1) : 0xFFFF);
        from = next;
    }
    setWord(root, entry + 26, first);
    write(p.FirstRootSector(), root);
    for (unsigned copy = 0; copy < p.fatCount; ++copy)
        write(p.reservedSectors + copy * p.sectorsPerFat, fat);
    ASSERT_TRUE(disk.flush());
}

// QEMU as the engine starts it, booting from the image; a boot that never gets through is
// stopped at the limit.
pcsim::ToolRun Boot(const DiskImage& image) {
    std::vector<std::string> argv = {
        "timeout", "120", "qemu-system-i386", "-m", "16", "-display", "none",
        "-no-user-config", "-nic", "none", "-serial", "none", "-parallel", "none",
        "-monitor", "none", "-icount", "shift=7,align=off,sleep=off",
        "-device", "isa-debug-exit,iobase=0xf4,iosize=1"};
    const std::string file = "file=" + image.file.string() + ",format=raw";
    if (image.partitioned) {
        const auto cylinders = fs::file_size(image.file) / (16 * 63 * 512);
        argv.insert(argv.end(), {"-boot", "c", "-drive", file + ",if=none,id=hd0", "-device",
                                 "ide-hd,drive=hd0,bus=ide.0,unit=0,cyls=" +
                                     std::to_string(cylinders) +
                                     ",heads=16,secs=63,bios-chs-trans=none"});
    } else {
        argv.insert(argv.end(), {"-boot", "a", "-drive", file + ",if=floppy,index=0"});
    }
    return pcsim::RunTool(argv);
}

TEST(OwnBootCode, StartsTheKernelFromEachDrive) {
    if (!pcsim::ToolInstalled("qemu-system-i386") || !pcsim::ToolInstalled("mcopy"))
        GTEST_SKIP() << "needs qemu-system-i386 and mtools";
    const struct {
        const char* what;
        sim::FatParameters fat;
        std::array<uint8_t, 512> sector;
        uint16_t ioSysCluster = 0;  // 0: where mcopy puts it, at the data area's start
    } drives[] = {
        {"FAT16 C: of the profiles, MS-DOS's sector",
         sim::FixedDiskParameters(sim::kProfileDriveC), sim::MsDosBootSector()},
        {"FAT16 C: of the profiles, IO.SYS far out",
         sim::FixedDiskParameters(sim::kProfileDriveC), sim::MsDosBootSector(), 40000},
        {"FAT16 of the profiles' D: size, Windows 95's sector",
         sim::FixedDiskParameters({500'000'000, 16, 512}),
         sim::Windows95BootSector({500'000'000, 16, 512})},
        {"a small FAT12 partition", sim::FixedDiskParameters({8'000'000, 4, 512}),
         sim::MsDosBootSector({8'000'000, 4, 512})},
        {"a FAT12 1.44 MB diskette", sim::DisketteParameters(),
         pcsim::qemu::SystemDisketteSector(sim::DisketteParameters())},
    };
    for (const auto& d : drives) {
        SCOPED_TRACE(d.what);
        pcsim::TempFolder folder("zwbootcode");
        const bool disk = d.fat.driveNumber == 0x80;
        const DiskImage image{folder.path() / "boot.img", d.fat, disk, 'c'};
        const pcsim::qemu::Mtools mtools(folder.path() / "mtoolsrc", {image});
        pcsim::qemu::FormatImage(image, d.sector, "");
        PutSystem(image, disk ? 'C' : 'A', mtools, folder.path() / "files");
        if (d.ioSysCluster) MoveIoSysTo(image, d.ioSysCluster);
        const pcsim::ToolRun run = Boot(image);
        EXPECT_EQ(run.exitCode, kBootedStatus)
            << (run.exitCode == 124 ? "no boot within 120 s; " : "") << run.output;
    }
}

}  // namespace
