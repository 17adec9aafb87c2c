// Running one program on the simulated PC and reading what it left behind.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/pc.h"

namespace sim {

// Any callable: a program's entry, or a test's lambda that holds its own state.
using ProgramEntry = std::function<void(zw::Machine&)>;

struct Outcome {
    enum class Kind {
        Exited,      // status holds the exit status
        Restarted,   // warm restart; viaPort64 tells how the reset took effect
        KeysRanOut,  // the program waited for a key the script did not have
        PowerCut,    // the injected power cut stopped the run
        Hung,        // the run went on past the hang limit of the virtual clock or calls
    };
    Kind kind = Kind::Exited;
    uint8_t status = 0;
    bool viaPort64 = false;
    bool byCtrlBreak = false;  // Exited: ended by Ctrl-Break (int 23h)
};

struct RunOptions {
    std::string cwd = "C:\\";          // current drive and directory at start (DOS path)
    std::string tail;                  // command tail as COMMAND.COM stores it: " ZWEIWELT"
    std::vector<uint8_t> keys;         // key codes, extended keys as 0, scan code
    std::vector<DisketteSwap> swaps;   // diskettes in and out between the keys
};

Outcome RunProgram(Pc& pc, ProgramEntry entry, const RunOptions& options);

// Key names as the command line takes them: ESC ENTER SPACE F1..F10 UP DOWN LEFT RIGHT HOME
// END PGUP PGDN, ALT-A..ALT-Z ALT-0..ALT-9 ALT-F1..ALT-F10, or one character. Returns false
// for an unknown name. With swaps, the script may also hold DISK-OUT and DISK-IN:NAME, each
// placed after the keys before it; without, those are unknown names.
bool ParseKeys(std::string_view names, std::vector<uint8_t>& codes,
               std::vector<DisketteSwap>* swaps = nullptr);

// The key held with Alt that gives this scan code ("A", "7", "F3"); nullopt when no Alt key
// does. With Alt a key arrives as 0 and its scan code alone.
std::optional<std::string> AltKeyOfScanCode(uint8_t scan);

// The screen as 25 lines of UTF-8 (CP437 mapped to Unicode, NUL cells as blanks, trailing
// blanks removed), each ended by '\n'.
std::string ScreenAsUtf8(const std::array<uint16_t, 80 * 25>& screen);
// The 4000 bytes (character, attribute) as video memory holds them.
std::string ScreenBytes(const std::array<uint16_t, 80 * 25>& screen);

// CP437 <-> UTF-8 for names and screens (host side).
std::string Cp437ToUtf8(std::string_view cp437);
bool Utf8ToCp437(std::string_view utf8, std::string& cp437);

}  // namespace sim
