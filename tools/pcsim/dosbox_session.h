// One program run on a PC in DOSBox: the drives staged and mounted, the program started by
// our runner with the key file as stdin, and what the run left (outcome, screen, disk)
// taken back.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"

namespace pcsim::dosbox {

struct Job {
    std::filesystem::path program;     // the real-mode .EXE on the host
    std::filesystem::path hd0;         // the PC's first hard disk image on the host
    std::string tail;                  // command tail as COMMAND.COM stores it: " ZWEIWELT"
    std::string cwd = "C:\\";          // current drive and directory at start, CP437
    std::vector<uint8_t> keys;         // key codes, extended keys as 0 then the scan code
    std::chrono::milliseconds limit{60'000};
    // Every BIOS, multiplex and MS-DOS call of the program changes what it does not return,
    // as on a real PC with resident programs (ZWCLOBBR.COM).
    bool clobberRegisters = false;
};

// The stack record a program of the DOS build leaves when it ends: how deep its stack went
// and how large it is, in bytes.
struct StackUse {
    uint16_t deepest = 0;
    uint16_t size = 0;
};

struct Result {
    enum class Kind {
        Exited,      // status holds the exit status
        Restarted,   // DOSBox saw the jump to the reset vector and quit
        KeysRanOut,  // exit status 255: the key file was used up
        Hung,        // still running at the limit; stopped
        Failed,      // DOSBox or the program could not be started; see message
    };
    Kind kind = Kind::Failed;
    uint8_t status = 0;
    std::optional<std::string> screen;  // the 4000 bytes at B800:0000 when the program ended
    size_t keysLeft = 0;
    // From a program that ended through the DOS exit. A warm restart leaves none: DOSBox
    // quits at the jump to the reset address before the runner can read it.
    std::optional<StackUse> stack;
    std::string message;
    std::vector<std::string> warnings;  // settings DOSBox cannot imitate
};

// Runs job on pc in DOSBox. pc is changed to the disk the run left behind (drive trees and
// the partition boot sector), even after a hang.
Result RunInDosbox(sim::Pc& pc, const Job& job);

// Where the real-mode programs and our DOS helpers are: PCSIM_DOS_DIR if set, else the
// build's dos folder.
std::filesystem::path DosProgramFolder();

}  // namespace pcsim::dosbox
