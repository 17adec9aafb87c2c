// What the user presses at each of REPARIER's screens.
#include "simulation/sweeps/repair_user.h"

#include <sstream>
#include <vector>

#include "platform/sim/run.h"

namespace kit {

namespace {

bool Shows(const std::string& screen, const char* text) { return screen.find(text) != std::string::npos; }

// A screen line without the frames and blanks around its text.
std::string Trimmed(const std::string& line) {
    static const char* const kFrame = " ║═╔╗╚╝│─┌┐└┘>*<";
    const size_t b = line.find_first_not_of(kFrame);
    if (b == std::string::npos) return "";
    return line.substr(b, line.find_last_not_of(kFrame) - b + 1);
}

// The screen's line that holds text, from text on and trimmed ("" when none does).
std::string LineFrom(const std::string& screen, const char* text) {
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);)
        if (const size_t at = line.find(text); at != std::string::npos) return Trimmed(line.substr(at));
    return "";
}

// A status row's value, after its label, each run of blanks as one.
std::string ValueOf(const std::string& screen, const std::string& label) {
    const std::string line = LineFrom(screen, label.c_str());
    std::string value;
    for (const char c : line.size() > label.size() ? Trimmed(line.substr(label.size())) : "")
        if (c != ' ' || value.empty() || value.back() != ' ') value += c;
    return value;
}

std::vector<uint8_t> Codes(const char* name) {
    std::vector<uint8_t> codes;
    sim::ParseKeys(name, codes);
    return codes;
}

}  // namespace

std::string ScreenHeading(const std::string& screen) {
    std::vector<std::string> rows;
    std::istringstream lines(screen);
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // Below the title bar's frame when the screen has one in its first rows.
    size_t row = 1;
    for (size_t i = 0; i < rows.size() && i < 5; ++i)
        if (rows[i].find("╚") != std::string::npos) row = i + 1;
    for (; row < rows.size(); ++row) {
        const std::string text = Trimmed(rows[row]);
        if (!text.empty()) return text.substr(0, 70);
    }
    return "(blank)";
}

void RepairUser::Note(const std::string& what) { done_ += (done_.empty() ? "" : ", ") + what; }

std::optional<uint8_t> RepairUser::NextKey(const sim::Pc& pc, bool wait) {
    // A look whether a key waits: nobody has typed ahead.
    if (!wait) return std::nullopt;
    if (pending_.empty()) return Answer(sim::ScreenAsUtf8(pc.Screen()));
    const uint8_t code = pending_.front();
    pending_.pop_front();
    return code;
}

std::optional<uint8_t> RepairUser::Answer(const std::string& screen) {
    const auto press = [&](const char* name) -> std::optional<uint8_t> {
        const std::vector<uint8_t> codes = Codes(name);
        pending_.insert(pending_.end(), codes.begin() + 1, codes.end());
        return codes.front();
    };
    if (Shows(screen, "VORTESTBERICHT")) {
        const bool wrong = !Shows(screen, "Kein Bootsektorfehler gefunden");
        if (wrong && Shows(screen, "ENTER = REPARIEREN") && !sectorRepaired_) {
            sectorRepaired_ = true;
            Note("pre-test ENTER");
            return press("ENTER");
        }
        if (wrong && !Shows(screen, "ENTER = REPARIEREN"))
            Note("pre-test without repair: \"" + LineFrom(screen, "Es wurde") + "\"");
        return press(Shows(screen, "LEERTASTE = WEITER") ? "SPACE" : "ESC");
    }
    if (Shows(screen, "ALLE ZIELDATEN DURCH VORHANDENE")) {
        if (Shows(screen, "GESPERRT")) {
            locked_ = true;
            Note("F5 locked (" + saves_ + ")");
            return press("N");
        }
        if (!renewed_) {
            renewed_ = true;
            Note("F5 J");
            return press("J");
        }
        return press("N");
    }
    if (Shows(screen, "DER BESTAND DER GESICHERTEN")) {
        // The rows the locks follow, for the report.
        saves_ = "boot sectors: " + ValueOf(screen, "Bootsektoren :") +
                 "; MS-DOS saves: " + ValueOf(screen, "MS-DOS-Systemdateien :");
        if (!f5Chosen_) {
            f5Chosen_ = true;
            return press("F5");
        }
        return press("ESC");
    }
    Note("gives up at \"" + ScreenHeading(screen) + "\"");
    return std::nullopt;
}

}  // namespace kit
