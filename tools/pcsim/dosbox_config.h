// The DOSBox configuration of one run: headless settings and an autoexec that mounts the
// PC's drives, sets the DOS version, loads the resident filters and starts our runner from
// the current directory, keys redirected from a file; the runner starts the program.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/machine.h"

namespace pcsim::dosbox {

// Drive letter of the program, the helpers, the key file and the run's results; the letters
// between the PC's last drive and it stay unused, so the programs' drive scans stop before it.
inline constexpr char kProgramDrive = 'Y';

struct Mount {
    enum class Type { HardDisk, Floppy, CdRom };
    char letter = 'C';
    std::filesystem::path host;
    Type type = Type::HardDisk;
    // int 21h/36h as the PC answers it (AX sectors per cluster, BX free clusters, CX bytes per
    // sector, DX clusters), given to DOSBox so it answers the same.
    std::optional<zw::Regs> freeData;
    std::string label;                 // volume label, "" = none
};

struct Autoexec {
    std::vector<Mount> mounts;
    std::filesystem::path hd0;  // attached as the first hard disk for int 13h
    unsigned hd0Cylinders = 0;  // of 16 heads x 63 sectors
    uint8_t dosMajor = 6, dosMinor = 22;
    std::filesystem::path programFolder;  // mounted as the program drive
    std::string cwd;                      // CP437 DOS path, staged names (C4h as the stand-in)
    bool clobberRegisters = false;        // ZWCLOBBR.COM resident in front of the program
};

std::string DosboxConfig(const Autoexec& autoexec);

// The runner's JOB.BIN: the program's path on the drive given (ASCIIZ), then the command tail
// as the PSP holds it (count, text, CR). The tail goes by file because the DOSBox shell would
// take < > | % for itself and the runner's own tail has room for 126 characters in all.
std::string RunnerJob(char drive, const std::string& program, const std::string& tail);

}  // namespace pcsim::dosbox
