// The two diskettes of a QEMU run: the boot diskette (the fixture's boot sector, kernel and
// shell on a fresh image, our CONFIG.SYS and AUTOEXEC.BAT) and the tools diskette for B:
// (the program, the runner, the resident int 2Fh answers, the job).
#pragma once

#include <filesystem>
#include <string>

#include "tools/pcsim/qemu_disks.h"

namespace pcsim::qemu {

struct BootSetup {
    uint8_t dosMajor = 6, dosMinor = 22;  // the version the kernel reports
    std::string cwd = "C:\\";             // where the program starts, CP437
    bool diskCache = false;               // int 2Fh/4A10h answers as a disk cache
    char cdromFirst = 0;                  // int 2Fh/1500h
    uint8_t cdromCount = 0;
    bool ctrlBreak = false;               // BREAK=ON: DOS checks for Ctrl-Break at every call
};

// The FreeDOS boot diskette the kernel and shell come from: PCSIM_FREEDOS_DISKETTE if set,
// else the fixture's.
std::filesystem::path FreedosDiskette();

// image.fat is set from the fixture's boot sector.
void MakeBootDiskette(DiskImage& image, const BootSetup& setup, const Mtools& mtools,
                      const std::filesystem::path& scratch);

// The program, ZWQRUN.COM, ZWMPX.COM from the DOS build and JOB.BIN.
void MakeToolsDiskette(const DiskImage& image, const std::filesystem::path& program,
                       const std::string& tail, const Mtools& mtools,
                       const std::filesystem::path& scratch);

}  // namespace pcsim::qemu
