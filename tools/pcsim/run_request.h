// One program run as the command line asks for it, whichever engine carries it out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/pc.h"
#include "tools/pcsim/cli.h"

namespace pcsim {

enum class Engine { Sim, Dosbox, Qemu };

struct RunRequest {
    std::string folder;              // the PC folder on the host
    std::string cwd = "C:\\";        // current drive and directory at start, CP437
    std::vector<uint8_t> keys;       // key codes, extended keys as 0 then the scan code
    std::vector<sim::DisketteSwap> swaps;  // DISK-OUT and DISK-IN:NAME between the keys
    std::string dumpPath;            // file for the 4000 screen bytes; empty: no dump
    std::string program;             // the program's name without ".EXE": "ZWEIWELT"
    std::vector<std::string> args;   // its arguments, CP437
    Engine engine = Engine::Sim;
    // How long DOSBox or QEMU may run before the run counts as hung; 0: the engine's own 60 s.
    unsigned limitSeconds = 0;
    uint64_t cutAtWrite = 0;  // --cut-at-write (QEMU only); 0: no cut

    // The command tail as COMMAND.COM stores it: a space before each argument (" ZWEIWELT").
    std::string CommandTail() const;
};

// Parses "DIR [--cwd DOSPATH] [--keys "KEY …"] [--dump FILE] [--engine sim|dosbox|qemu]
// [--limit SECONDS] [--cut-at-write N] -- PROGRAM [ARG …]" ("--" may be left out). Prints why
// (and the synopsis) and returns false on a mistake.
bool ParseRunRequest(const Args& args, std::string_view synopsis, RunRequest& request);

// The value of --cut-at-write: a disk write request from 1 to 999999999; 0 for anything else.
uint64_t ParseCutAtWrite(const std::string& value);
// The message for --cut-at-write on an engine other than QEMU, or with a wrong value.
inline constexpr const char* kCutNeedsQemu =
    "--cut-at-write needs --engine qemu: only QEMU's disk writes can be counted";

}  // namespace pcsim
