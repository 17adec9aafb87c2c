// Starting the pre-installer on a simulated PC and telling its screens apart: the quick
// test's own screens, and whether the run went on past them to the staging.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "preinstall/anlaufen.h"
#include "tests/screen_probe.h"

namespace quicktest {

using Kind = sim::Outcome::Kind;

inline constexpr uint32_t kMb = 1'000'000;

inline const std::string kEndTitle = "INSTALLATIONS-ANLAUFENDATEI FÜR DIE INSTALLATION VON ZWEIWELTDATEIEN.";
inline const std::string kMainHeading =
    " > DIE INSTALLATION MUSS IM VERZEICHNIS C:\\SYSTEME VORBEREITET WERDEN. < ";

inline sim::Pc Plain() {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile("plain", pc));
    return pc;
}

inline void Set(sim::Pc& pc, const char* key, const char* value) {
    std::string error;
    ASSERT_TRUE(pc.ApplySetting(key, value, error)) << error;
}

inline sim::Outcome Start(sim::Pc& pc, const std::string& keys, const std::string& cwd = "C:\\",
                          const sim::ProgramEntry& program = zw::RunAnlaufen) {
    sim::RunOptions options;
    options.cwd = cwd;
    EXPECT_TRUE(sim::ParseKeys(keys, options.keys)) << keys;
    return sim::RunProgram(pc, program, options);
}

inline bool OnMainScreen(const sim::Pc& pc) {
    return probe::StartsWith(pc, 4, 8, kMainHeading) &&
           probe::StartsWith(pc, 4, 15, "        dabei wird eine neue Zweiwelt-Notstartdiskette angelegt.         ");
}

inline bool OnTestResult(const sim::Pc& pc) {
    return probe::StartsWith(pc, 4, 14, "     Die Startbedingungen und Kurztestergebnisse für die Installation.   ");
}

inline bool WarningBoxShown(const sim::Pc& pc) { return probe::StartsWith(pc, 60, 20, "   << ACHTUNG >>  "); }

// The main screen was left for the staging: the run neither waits on the main screen or the
// test result, nor ended through the quick test's end screens. What the staging then shows
// is its own.
inline bool WentOnToStaging(const sim::Outcome& out, const sim::Pc& pc) {
    if (out.kind == Kind::KeysRanOut) return !OnMainScreen(pc) && !OnTestResult(pc);
    return out.kind == Kind::Exited && out.status != 100 && out.status != 101;
}

// RATGEBER.TXT whose line n reads "Hilfezeile n", so the viewer's top row names its start.
inline void WriteNumberedHelp(sim::Pc& pc, const std::string& directory) {
    std::string help;
    for (int line = 1; line <= 60; ++line) help += "Hilfezeile " + std::to_string(line) + "\r\n";
    pc.HostWriteFile(directory + "RATGEBER.TXT", help);
}

}  // namespace quicktest
