// One program run on the simulated PC, from its start to the exit, restart, power cut,
// exhausted key script or hang that ends it; and the key names of the command line.
#include <cctype>
#include <stdexcept>

#include "platform/sim/sim_state.h"

namespace sim {

Outcome RunProgram(Pc& pc, ProgramEntry entry, const RunOptions& options) {
    pc.HostBeginRun();
    if (!pc.HostSetCurrentDirectory(options.cwd))
        throw std::invalid_argument("no such directory on the PC: " + options.cwd);
    pc.SetCommandTail(options.tail);
    pc.SetKeys(options.keys);
    try {
        entry(pc);
    } catch (const RunStop& stop) {
        return stop.outcome;
    }
    return Outcome{};  // returning from the entry is the end with status 0
}

bool ParseKeys(std::string_view names, std::vector<uint8_t>& codes) {
    struct Named {
        const char* name;
        uint8_t first, second;  // first 0: an extended key
    };
    static constexpr Named kNames[] = {
        {"ESC", 27, 0},  {"ENTER", 13, 0}, {"SPACE", 32, 0}, {"TAB", 9, 0},
        {"F1", 0, 59},   {"F2", 0, 60},    {"F3", 0, 61},    {"F4", 0, 62},
        {"F5", 0, 63},   {"F6", 0, 64},    {"F7", 0, 65},    {"F8", 0, 66},
        {"F9", 0, 67},   {"F10", 0, 68},   {"UP", 0, 72},    {"DOWN", 0, 80},
        {"LEFT", 0, 75}, {"RIGHT", 0, 77}, {"HOME", 0, 71},  {"END", 0, 79},
        {"PGUP", 0, 73}, {"PGDN", 0, 81},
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
        bool known = false;
        for (const Named& key : kNames) {
            if (upper != key.name) continue;
            codes.push_back(key.first);
            if (key.first == 0) codes.push_back(key.second);
            known = true;
            break;
        }
        if (!known) return false;
    }
    return true;
}

}  // namespace sim
