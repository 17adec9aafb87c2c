// One program run on the simulated PC, from its start to the exit, restart, power cut,
// exhausted key script or hang that ends it; and the key names of the command line.
#include <cctype>
#include <stdexcept>

#include "platform/keys.h"
#include "platform/sim/sim_state.h"

namespace sim {

Outcome RunProgram(Pc& pc, ProgramEntry entry, const RunOptions& options) {
    pc.HostBeginRun();
    if (!pc.HostSetCurrentDirectory(options.cwd))
        throw std::invalid_argument("no such directory on the PC: " + options.cwd);
    pc.SetCommandTail(options.tail);
    pc.SetKeys(options.keys);
    pc.SetDisketteSwaps(options.swaps);
    try {
        entry(pc);
    } catch (const RunStop& stop) {
        return stop.outcome;
    }
    return Outcome{};  // returning from the entry is the end with status 0
}

namespace {

// The scan codes of the keys Alt is held with: the letters by keyboard rows, the digit row,
// and F1 to F10 (68h..71h).
constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr uint8_t kLetterRowScan[] = {0x10, 0x1E, 0x2C};
constexpr std::string_view kDigitRow = "1234567890";
constexpr uint8_t kAltDigitScan = 0x78, kAltF1Scan = 0x68;

std::optional<uint8_t> AltScanCode(std::string_view key) {
    if (key.size() == 1) {
        for (size_t row = 0; row < 3; ++row)
            if (const size_t at = kLetterRows[row].find(key[0]); at != std::string_view::npos)
                return static_cast<uint8_t>(kLetterRowScan[row] + at);
        if (const size_t at = kDigitRow.find(key[0]); at != std::string_view::npos)
            return static_cast<uint8_t>(kAltDigitScan + at);
    }
    for (uint8_t f = 1; f <= 10; ++f)
        if (key == "F" + std::to_string(f)) return static_cast<uint8_t>(kAltF1Scan + f - 1);
    return std::nullopt;
}

}  // namespace

std::optional<std::string> AltKeyOfScanCode(uint8_t scan) {
    for (size_t row = 0; row < 3; ++row)
        if (scan >= kLetterRowScan[row] && scan < kLetterRowScan[row] + kLetterRows[row].size())
            return std::string(1, kLetterRows[row][scan - kLetterRowScan[row]]);
    if (scan >= kAltDigitScan && scan < kAltDigitScan + kDigitRow.size())
        return std::string(1, kDigitRow[scan - kAltDigitScan]);
    if (scan >= kAltF1Scan && scan < kAltF1Scan + 10) return "F" + std::to_string(scan - kAltF1Scan + 1);
    return std::nullopt;
}

bool ParseKeys(std::string_view names, std::vector<uint8_t>& codes,
               std::vector<DisketteSwap>* swaps) {
    using namespace zw;
    struct Named {
        const char* name;
        KeyCode code;
        bool extended;  // read as 0, then the code
    };
    static constexpr Named kNames[] = {
        {"ESC", kKeyEsc, false},    {"ENTER", kKeyEnter, false}, {"SPACE", kKeySpace, false},
        {"TAB", kKeyTab, false},    {"F1", kKeyF1, true},        {"F2", kKeyF2, true},
        {"F3", kKeyF3, true},       {"F4", kKeyF4, true},        {"F5", kKeyF5, true},
        {"F6", kKeyF6, true},       {"F7", kKeyF7, true},        {"F8", kKeyF8, true},
        {"F9", kKeyF9, true},       {"F10", kKeyF10, true},      {"UP", kKeyUp, true},
        {"DOWN", kKeyDown, true},   {"LEFT", kKeyLeft, true},    {"RIGHT", kKeyRight, true},
        {"HOME", kKeyHome, true},   {"END", kKeyEnd, true},      {"PGUP", kKeyPgUp, true},
        {"PGDN", kKeyPgDn, true},
    };
    size_t i = 0;
    while (i < names.size()) {
        if (names[i] == ' ') {
            ++i;
            continue;
        }
        size_t end = names.find(' ', i);
        if (end == std::string_view::npos) end = names.size();
        const std::string_view token = names.substr(i, end - i);
        i = end;
        std::string cp437;
        if (Utf8ToCp437(token, cp437) && cp437.size() == 1) {  // one character: itself
            codes.push_back(static_cast<uint8_t>(cp437[0]));
            continue;
        }
        std::string upper;
        for (char c : token) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (swaps && upper == "DISK-OUT") {
            swaps->push_back({codes.size(), false, ""});
            continue;
        }
        if (swaps && upper.starts_with("DISK-IN:") && IsShelfName(upper.substr(8))) {
            swaps->push_back({codes.size(), true, upper.substr(8)});
            continue;
        }
        if (upper.starts_with("ALT-")) {
            const std::optional<uint8_t> scan = AltScanCode(std::string_view(upper).substr(4));
            if (!scan) return false;
            codes.push_back(0);
            codes.push_back(*scan);
            continue;
        }
        bool known = false;
        for (const Named& key : kNames) {
            if (upper != key.name) continue;
            if (key.extended) codes.push_back(0);
            codes.push_back(key.code);
            known = true;
            break;
        }
        if (!known) return false;
    }
    return true;
}

}  // namespace sim
