// The same scenarios on the simulated PC and in DOSBox: the 4000 screen bytes, the outcome
// and the disk afterwards must be identical. Engine is compared against engine, not against
// fixed texts, so the table holds whatever the programs show.
//
// Left on the simulated PC, because DOSBox's DOS is not MS-DOS there:
// - attribute changes (4301h succeeds and changes nothing; every file reads as 20h), so a
//   read-only switch marker whose attributes must go before the delete proves nothing here;
// - deleting or re-creating a read-only file (DOSBox allows it);
// - a write-protected diskette and SMARTDRV (DOSBox has neither).
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "tests/dosbox/engine_fixture.h"
#include "tests/kit/sectors.h"
#include "tools/pcsim/dosbox_session.h"

namespace {

using namespace dosbox_test;

using kit::SectorWithText;

struct Scenario {
    const char* name;
    const char* profile;
    std::function<void(sim::Pc&)> prepare;  // may be empty
    const char* cwd = "";                   // "" = pcsim's default, C:\ .
    const char* keys = "";
};

const Scenario kScenarios[] = {
    {"Plain", "plain", {}},
    {"PreparedC", "prepared-c", {}},
    {"PreparedD", "prepared-d", {}},
    {"CompleteDos", "complete-dos", {}},
    {"CompleteW95", "complete-w95", {}},
    // The error screens wait for a key: once with none left (the screen as it waits), once
    // ended with ESC (the end screen).
    {"StartDirectory", "complete-dos", {}, "C:\\DOS"},
    {"StartDirectoryEsc", "complete-dos", {}, "C:\\DOS", "ESC"},
    {"UnrecognisedBootSector", "complete-dos", [](sim::Pc& pc) { pc.WriteBootSector({}); }},
    {"UnrecognisedBootSectorEsc", "complete-dos", [](sim::Pc& pc) { pc.WriteBootSector({}); },
     "", "ESC"},
    {"ForeignBootSector", "complete-dos",
     [](sim::Pc& pc) { pc.WriteBootSector(SectorWithText("IBMBIO  COMIBMDOS  COM")); }},
    {"ForeignBootSectorEsc", "complete-dos",
     [](sim::Pc& pc) { pc.WriteBootSector(SectorWithText("IBMBIO  COMIBMDOS  COM")); }, "",
     "ESC"},
    {"SwitchMarker", "complete-dos",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\SYSTEME\\WECHSLE", "x\r\n"); }},
    {"Windows95InWindows", "plain",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }},
    {"Windows95InWindowsEsc", "plain",
     [](sim::Pc& pc) { pc.HostWriteFile("C:\\WINDOWS\\COMMAND\\EDIT.COM", "x"); }, "", "ESC"},
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class Conformance : public testing::TestWithParam<Scenario> {};

TEST_P(Conformance, BothEnginesAgree) {
    ASSERT_TRUE(DosboxInstalled()) << "the dosbox package is needed: apt-get install dosbox";
    ASSERT_TRUE(fs::exists(pcsim::dosbox::DosProgramFolder() / "ZWEIWELT.EXE"))
        << "the DOS build of ZWEIWELT is missing in " << pcsim::dosbox::DosProgramFolder();
    const Scenario& s = GetParam();
    WorkFolder work;
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile(s.profile, pc));
    if (s.prepare) s.prepare(pc);
    const fs::path simPc = work.path() / "sim", dosboxPc = work.path() / "dosbox";
    pc.SaveFolder(simPc);
    pc.SaveFolder(dosboxPc);

    const PcsimRun onSim = RunPcsim(work.path(), "sim", simPc, false, s.cwd, s.keys,
                                    "ZWEIWELT ZWEIWELT");
    const PcsimRun inDosbox = RunPcsim(work.path(), "dosbox", dosboxPc, true, s.cwd, s.keys,
                                       "ZWEIWELT ZWEIWELT");
    SCOPED_TRACE("simulated PC printed:\n" + onSim.out + onSim.err);
    SCOPED_TRACE("DOSBox printed:\n" + inDosbox.out + inDosbox.err);

    EXPECT_EQ(inDosbox.status, onSim.status);
    EXPECT_EQ(inDosbox.err, onSim.err) << "warnings (keys left over) and harness errors";
    const bool restarted = onSim.out.ends_with("restart\n");
    if (restarted) {
        // DOSBox quits at a warm restart before the screen can be taken.
        EXPECT_EQ(inDosbox.out, "restart\n");
    } else {
        EXPECT_EQ(inDosbox.out, onSim.out);
        EXPECT_EQ(inDosbox.dump.size(), 4000u);
        EXPECT_TRUE(inDosbox.dump == onSim.dump) << "the 4000 screen bytes differ";
    }
    EXPECT_EQ(DiskListing(dosboxPc, true), DiskListing(simPc, true));
}

INSTANTIATE_TEST_SUITE_P(Scenarios, Conformance, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
