// A power-on of the simulated PC: the system the boot medium names starts from its start
// files, the switcher included, up to the prompt; then the lines a user types. A restart
// leads to the next boot.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"

namespace pcsim {

// One program run as the engine reports it.
struct ProgramRun {
    enum class Kind { Exited, Restarted, KeysRanOut, Hung, Failed };
    Kind kind = Kind::Exited;
    uint8_t status = 0;
    std::optional<std::array<uint16_t, 80 * 25>> screen;  // the screen at its end
    std::string message;  // Hung, Failed: why
};

// The key script of all runs of all boots: the key codes still to come, and the diskette
// changes between them, each placed after that many of those codes. A change the last key
// of a run was read before waits for the next run's first look at the keyboard.
struct KeyScript {
    std::deque<uint8_t> keys;
    std::vector<sim::DisketteSwap> swaps;
    // A run read the first keysRead codes and made the first swapsDone changes.
    void Take(size_t keysRead, size_t swapsDone);
};

// Carries out one program run: the PC, the current directory, the program's DOS path and name
// ("ZWEIWELT"), the tail (" ZWEIWELT") and the rest of the script, of which it takes what the
// program used.
using ProgramRunner = std::function<ProgramRun(sim::Pc& pc, const std::string& cwd,
                                               const std::string& path,
                                               const std::string& program,
                                               const std::string& tail, KeyScript& script)>;

struct BootRequest {
    KeyScript script;                 // shared by all runs of all boots
    std::deque<std::string> typed;    // lines typed at the prompt once a system is up
    unsigned boots = 3;               // boots at most (a restart after the last ends the run)
    // How long each boot's command interpreter may work, the program runs not counted,
    // before its batch files count as hanging.
    std::chrono::milliseconds limit{60'000};
};

struct BootReport {
    enum class Kind { Up, Failed, KeysRanOut, Stopped, TooManyBoots, Hung, PowerCut };
    Kind kind = Kind::Failed;
    std::vector<std::string> events;  // one line per event, in order
    struct Screen {
        std::string title;            // "boot 1, C:\ZWEIWELT.EXE ZWEIWELT"
        std::array<uint16_t, 80 * 25> cells;
        std::string end;              // "exit 0", "restart", ...
    };
    std::vector<Screen> screens;      // the last screen of each program run
    std::string stopReason;           // Stopped, KeysRanOut, Hung: why
};

// Which system a loader file's bytes belong to: "MS-DOS 6.22", "Windows 95" or "" (none).
std::string LoaderSystem(std::string_view bytes);

// What a CONFIG.SYS loads that the programs notice: the disk cache as a device (settings'
// smartdrv), DoubleSpace, each as an event line; and the environment's size that SHELL=
// gives COMMAND.COM with /E:n (else the default), which it returns.
size_t ConfigSysEffects(std::string_view text, sim::Settings& settings,
                        std::vector<std::string>& events);

// Boots until a system is up and the typed lines are used up, a boot fails, a run stops, or
// the boots run out.
BootReport BootPc(sim::Pc& pc, BootRequest request, const ProgramRunner& runner);

}  // namespace pcsim
