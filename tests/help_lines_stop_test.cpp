// A run that stops while the help text's line table holds its memory block: the table's
// destructor gives the block back through the machine, and the stop must reach the caller
// as the run's outcome, not end the host process from inside that destructor.
#include <gtest/gtest.h>

#include <functional>

#include "common/disk/help_lines.h"
#include "platform/sim/run.h"

namespace {

using namespace zw::literals;
using Kind = sim::Outcome::Kind;

TEST(HelpLinesStop, TheStopIsTheOutcome) {
    struct Case {
        const char* what;
        // Runs with a loaded table alive; the table goes at the end of the scope.
        std::function<void(sim::Pc&, zw::Machine&)> whileLoaded;
        Kind kind;
    };
    const Case cases[] = {
        {"power cut", [](sim::Pc& pc, zw::Machine& m) {
             pc.CutPowerAfterWrites(1);
             (void)m.CreateFile("C:\\NEU.TXT", 0);
         }, Kind::PowerCut},
        // The destructor's own call is where MS-DOS would see the break: it is seen at the
        // next call instead.
        {"Ctrl-Break at the block's release", [](sim::Pc& pc, zw::Machine&) {
             pc.settings().ctrlBreak = true;
             pc.BreakAtDosCall(1);
         }, Kind::Exited},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        sim::Pc pc;
        pc.HostWriteFile("C:\\HILFE.TXT", "Zeile 1\r\nZeile 2\r\n");
        const sim::Outcome out = sim::RunProgram(pc, [&](zw::Machine& m) {
            {
                zw::HelpLines lines(m);
                ASSERT_TRUE(lines.Load("C:\\HILFE.TXT"_t));
                c.whileLoaded(pc, m);
            }
            (void)m.GetVersion();
            m.Exit(7);
        }, {});
        EXPECT_EQ(out.kind, c.kind);
        EXPECT_EQ(out.byCtrlBreak, c.kind == Kind::Exited);
        EXPECT_NE(out.status, 7) << "the run went on after the stop";
    }
}

}  // namespace
