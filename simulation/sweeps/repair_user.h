// The user at REPARIER's screens after a power cut: a key source that reads the screen the
// program waits at and answers as the screen asks. The pre-test's repair with ENTER when it
// reports a wrong sector (once), Space on; F5 on the status screen, J unless the lock line
// stands, N after the renewal; ESC to leave. On any other screen the user gives up, so the run
// ends as when keys run out; what was done and seen is kept for the report.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "platform/sim/pc.h"

namespace kit {

// The first line of text of a screen (UTF-8) below its title bar, frames trimmed, for a report.
std::string ScreenHeading(const std::string& screen);

class RepairUser {
public:
    std::optional<uint8_t> NextKey(const sim::Pc& pc, bool wait);
    // "pre-test ENTER, F5 J, ..." and the lines the screens answered with.
    const std::string& Done() const { return done_; }
    bool Locked() const { return locked_; }

private:
    std::optional<uint8_t> Answer(const std::string& screen);
    void Note(const std::string& what);

    std::deque<uint8_t> pending_;  // the scan code after an extended key's 0
    bool sectorRepaired_ = false, f5Chosen_ = false, renewed_ = false, locked_ = false;
    std::string done_, saves_;
};

}  // namespace kit
