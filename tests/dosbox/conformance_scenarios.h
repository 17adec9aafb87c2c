// The conformance table: scenarios that must give the same 4000 screen bytes, outcome and
// disk on the simulated PC, in DOSBox and on FreeDOS in QEMU. Each row says per engine
// "same" or why not, and what is then still compared. Engine is compared against engine, not
// against fixed texts, so the table holds whatever the programs show.
//
// What the engines cannot show, and where it is checked instead:
// - DOSBox ignores 4301h (every file reads as 20h) and deletes read-only files, never calls
//   int 24h and has no write-protected diskette or disk cache: the rows on attributes only
//   prove something on QEMU; the machine probe (tests/qemu) checks the calls themselves.
// - DOSBox keeps no attributes through a rename: the switch rows compare its disk without.
// - DOSBox quits at a warm restart before the screen can be taken; QEMU stops at the reset
//   and keeps it.
// - Free space: QEMU's is what its FAT image has, the simulated PC's what its settings say
//   (DOSBox is given the simulated PC's); a row whose screen shows it says OwnFreeSpace.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "platform/sim/fat_parameters.h"
#include "platform/sim/pc.h"
#include "platform/sim/profiles/profiles.h"
#include "tests/dosbox/engine_fixture.h"
#include "tests/kit/sectors.h"
#include "tools/pcsim/cli.h"

namespace dosbox_test {

// What is compared on an engine against the simulated PC.
enum class Compare {
    All,       // screen, outcome, messages, disk: "same"
    NoScreen,  // the engine gives no screen for this outcome; the rest as All
    Refused,   // the engine cannot run the script: pcsim refuses it, the PC stays as it was
    OwnFreeSpace,  // the screen shows the free space, which the engine has its own: not compared
};

struct OnEngine {
    Compare compare = Compare::All;
    const char* why = "same";
    bool attributes = true;  // false: the disk is compared without the attributes
};

struct Scenario {
    const char* name;
    const char* profile;
    std::function<void(sim::Pc&)> prepare;  // may be empty
    const char* cwd = "";                   // "" = pcsim's default, C:\ .
    const char* keys = "";
    OnEngine dosbox{}, qemu{};
    const char* run = "ZWEIWELT ZWEIWELT";  // the program and its parameters
};

inline void WriteSector(sim::Pc& pc, const char* text) {
    pc.WriteBootSector(kit::SectorWithText(text));
}

constexpr OnEngine kDosboxAttributesMoot{
    Compare::All, "same, but proves nothing on attributes: DOSBox ignores 4301h and deletes "
                  "read-only files"};

// A renamed file keeps its attributes on MS-DOS and on FreeDOS (read-only files included);
// DOSBox's renamed file reads back as a plain archive file.
constexpr OnEngine kDosboxSwitch{
    Compare::All, "same screen, outcome, names, bytes and boot sector; no screen at the "
                  "restart, and no attributes: DOSBox keeps none through a rename and ignores 4301h",
    false};

inline void SpoilBootW95(sim::Pc& pc) {
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", std::string(512, '\0'), 0x27);
}

inline void PutRescueIn(sim::Pc& pc) { pc.PutDisketteIn("RESCUE"); }

inline const Scenario kScenarios[] = {
    {"Plain", "plain", {}},
    {"PreparedC", "prepared-c", {}},
    {"PreparedD", "prepared-d", {}},
    {"CompleteDos", "complete-dos", {}},
    {"CompleteW95", "complete-w95", {}},
    // The error screens wait for a key: once with none left (the screen as it waits), once
    // ended with ESC (the end screen).
    {"StartDirectory", "complete-dos", {}, "C:\\DOS"},
    {"StartDirectoryEsc", "complete-dos", {}, "C:\\DOS", "ESC"},
    {"UnrecognisedBootSector", "complete-dos", [](sim::Pc& pc) { WriteSector(pc, ""); }},
    {"UnrecognisedBootSectorEsc", "complete-dos", [](sim::Pc& pc) { WriteSector(pc, ""); }, "",
     "ESC"},
    {"ForeignBootSector", "complete-dos",
     [](sim::Pc& pc) { WriteSector(pc, "IBMBIO  COMIBMDOS  COM"); }},
    {"ForeignBootSectorEsc", "complete-dos",
     [](sim::Pc& pc) { WriteSector(pc, "IBMBIO  COMIBMDOS  COM"); }, "", "ESC"},
    {"SwitchMarker", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n"); }},
    // The marker read-only, hidden and system: its attributes must go (4301h) before the
    // delete can work.
    {"ReadOnlySwitchMarker", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n", 0x27); }, "", "",
     kDosboxAttributesMoot},
    {"Windows95InWindows", "plain",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }},
    {"Windows95InWindowsEsc", "plain",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }, "", "ESC"},
    // The switch both ways, ended by the warm restart; the boot sector written is the
    // target's file with the drive's parameter block.
    {"SwitchToWindows95", "complete-dos", {}, "", "DOWN ENTER ENTER", kDosboxSwitch},
    {"SwitchToMsDos", "complete-w95", {}, "", "UP ENTER ENTER", kDosboxSwitch},
    // A target file missing: the screen as it waits, then on to the restart with the
    // starting sector written back and nothing renamed.
    {"MissingTarget", "complete-w95", [](sim::Pc& pc) { pc.HostRemove("C:\\IO.DOS"); }, "",
     "UP ENTER ENTER", kDosboxSwitch},
    {"MissingTargetRestart", "complete-w95", [](sim::Pc& pc) { pc.HostRemove("C:\\IO.DOS"); },
     "", "UP ENTER ENTER SPACE ENTER", kDosboxSwitch},
    // A boot-sector file of zeros: the error screen as it waits, then the end with 101.
    {"BootSectorError", "complete-dos", SpoilBootW95, "", "DOWN ENTER ENTER", kDosboxSwitch},
    {"BootSectorErrorEnd", "complete-dos", SpoilBootW95, "", "DOWN ENTER ENTER SPACE",
     kDosboxSwitch},
    // The rescue floppy left in A:: the warning as it waits; taken out, ENTER goes on.
    {"DisketteInDriveA", "complete-dos", PutRescueIn, "", "DOWN ENTER ENTER"},
    {"DisketteTakenOut", "complete-dos", PutRescueIn, "", "DOWN ENTER ENTER DISK-OUT ENTER",
     {Compare::Refused, "DOSBox reads all keys from the start and keeps A: as mounted"}},
};

inline void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

inline std::string ScenarioName(const testing::TestParamInfo<Scenario>& info) {
    return info.param.name;
}

// Runs the scenario's program on the simulated PC and on `engine` ("dosbox", "qemu")
// and compares what the row says is comparable.
inline void CheckScenario(const Scenario& s, const std::string& engine, const OnEngine& on) {
    WorkFolder work;
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile(s.profile, pc));
    if (s.prepare) s.prepare(pc);
    const fs::path simPc = work.path() / "sim", enginePc = work.path() / engine;
    pc.SaveFolder(simPc);
    pc.SaveFolder(enginePc);
    pc.SaveFolder(work.path() / "start");

    const PcsimRun onSim = RunPcsim(work.path(), "sim", simPc, "sim", s.cwd, s.keys, s.run);
    const PcsimRun onEngine = RunPcsim(work.path(), engine, enginePc, engine, s.cwd, s.keys, s.run);
    SCOPED_TRACE("simulated PC printed:\n" + onSim.out + onSim.err);
    SCOPED_TRACE(engine + " printed:\n" + onEngine.out + onEngine.err);
    SCOPED_TRACE("the table says for " + engine + ": " + on.why);
    if (on.compare == Compare::Refused) {
        EXPECT_EQ(onEngine.status, pcsim::kBadArguments);
        EXPECT_EQ(DiskListing(enginePc, true), DiskListing(work.path() / "start", true));
        return;
    }

    // DOSBox quits at a warm restart before the screen can be taken, and says so.
    const bool dosboxRestart = engine == "dosbox" && onSim.out.ends_with("restart\n");
    const bool noScreen = on.compare == Compare::NoScreen || dosboxRestart;
    const std::string noDump =
        dosboxRestart ? "pcsim: warning: no screen to dump: DOSBox gave none for this run\n" : "";
    EXPECT_EQ(onEngine.status, onSim.status);
    EXPECT_EQ(onEngine.err, onSim.err + noDump) << "warnings (keys left over) and harness errors";
    if (noScreen) {
        EXPECT_EQ(onEngine.out, onSim.out.substr(onSim.out.rfind('\n', onSim.out.size() - 2) + 1));
    } else if (on.compare != Compare::OwnFreeSpace) {
        EXPECT_EQ(onEngine.out, onSim.out);
        EXPECT_EQ(onEngine.dump.size(), 4000u);
        EXPECT_TRUE(onEngine.dump == onSim.dump) << "the 4000 screen bytes differ";
    }
    EXPECT_EQ(DiskListing(enginePc, on.attributes), DiskListing(simPc, on.attributes));
    // A sector the run wrote (cylinder 0, head 1, sector 1 of the disk) keeps the parameter
    // block the drive was mounted with.
    const auto written = sim::Pc::LoadFolder(enginePc).ReadBootSector();
    if (written != pc.ReadBootSector()) {
        EXPECT_TRUE(sim::SameParameterBlock(written, pc.ReadBootSector()));
    }
}

}  // namespace dosbox_test
