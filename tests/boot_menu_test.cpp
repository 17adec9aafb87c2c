// The boot menu on its own: the boxes by current system and selection, the countdown on the
// machine's clock, the keys, the switch confirmation and its diskette check. The menu's
// result is the run's exit status here (5 MS-DOS, 1 Windows 95), so a confirmed switch shows
// without the switch itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "switcher/boot_menu.h"
#include "switcher/switcher.h"
#include "tests/screen_probe.h"

namespace {

using namespace zw::literals;
using Kind = sim::Outcome::Kind;
using zw::kSystemMsDos;
using zw::kSystemWindows95;

sim::Outcome RunMenu(sim::Pc& pc, zw::SystemCode current, std::string_view script) {
    sim::RunOptions options;
    EXPECT_TRUE(sim::ParseKeys(script, options.keys, &options.swaps)) << script;
    return sim::RunProgram(
        pc,
        [current](zw::Machine& machine) {
            zw::Switcher s(machine);
            s.currentSystem = current;
            s.dosVersion.Assign("6.22"_t);
            s.versionText = "Version 1.2"_t;
            machine.Exit(zw::ShowBootMenu(s));
        },
        options);
}

// The background as the whole screen repeats it, 78 cells of row row from column 1.
std::string PatternRow(int row) {
    const std::string text = " PC-ZWEIWELT ";
    std::string cells;
    for (int i = 0; i < 78; ++i) cells += text[((row - 1) * 80 + i) % text.size()];
    return cells;
}

constexpr uint8_t kRedWhite = 0x4F, kCyanBlack = 0x30;

const std::string kDosActive = " Das aktive Betriebssystem MS-DOS 6.22 starten mit ENTER.!";
const std::string kW95Active = " Das aktive Betriebssystem WINDOWS 95  starten mit ENTER..";

TEST(BootMenu, BoxesByCurrentSystemAndSelection) {
    struct Case {
        zw::SystemCode current;
        const char* keys;  // the key ends the countdown and sets the selection
        std::string upper, lower;
        bool upperHighlighted;
        // The row the countdown's larger box added: the background again once the highlight
        // has left that box, the larger box's edge while it has not. Under Windows 95 the
        // row below it, where the larger box's shadow was, goes back too.
        int coveredRow;
        bool coveredShowsBackground;
    };
    const Case cases[] = {
        {kSystemMsDos, "UP", kDosActive,
         " Und zum 2. Betriebssystem WINDOWS 95 mit den Pfeiltasten.", true, 7, false},
        {kSystemMsDos, "DOWN", " Das aktuelle Betriebssystem MS-DOS 6.22 nun deaktivieren.",
         " Das 2. Betriebssystem WINDOWS 95 nun aktivieren mit ENTER ", false, 7, true},
        {kSystemWindows95, "UP", " Das 2. Betriebssystem MS-DOS hier aktivieren mit ENTER..!",
         " Und das aktuelle Betriebssystem WINDOWS 95 deaktivieren..", true, 16, true},
        {kSystemWindows95, "DOWN", " Und zum 2. Betriebssystem MS-DOS hier mit der Pfeiltaste.",
         kW95Active, false, 16, false},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        const std::string what =
            std::string(c.keys) + (c.current == kSystemMsDos ? " on MS-DOS" : " on Windows 95");
        EXPECT_EQ(RunMenu(pc, c.current, c.keys).kind, Kind::KeysRanOut) << what;
        EXPECT_EQ(probe::Text(pc, 11, 9, int(c.upper.size())), c.upper) << what;
        EXPECT_EQ(probe::Text(pc, 11, 14, int(c.lower.size())), c.lower) << what;
        EXPECT_EQ(probe::Attr(pc, 11, 9), c.upperHighlighted ? kRedWhite : kCyanBlack) << what;
        EXPECT_EQ(probe::Attr(pc, 11, 14), c.upperHighlighted ? kCyanBlack : kRedWhite) << what;
        // Framed, 61 columns wide, shadowed two columns right and one row down.
        EXPECT_EQ(probe::Char(pc, 10, 8), 218) << what;
        EXPECT_EQ(probe::Char(pc, 70, 15), 217) << what;
        EXPECT_EQ(probe::Attr(pc, 72, 14) >> 4, 0) << what;
        if (c.coveredShowsBackground) {
            // Up to the normal box's shadow, which row 16 holds from column 12 on.
            EXPECT_EQ(probe::Text(pc, 1, c.coveredRow, 11), PatternRow(c.coveredRow).substr(0, 11))
                << what;
            EXPECT_EQ(probe::Attr(pc, 1, c.coveredRow), 0x10) << what;
            if (c.coveredRow == 16) {
                EXPECT_EQ(probe::Text(pc, 1, 17, 78), PatternRow(17)) << what;
            }
        } else {
            EXPECT_EQ(probe::Char(pc, 10, c.coveredRow), c.coveredRow == 7 ? 218 : 192) << what;
            EXPECT_EQ(probe::Attr(pc, 10, c.coveredRow), kRedWhite) << what;
        }
    }
    // The background continues over the rows: row 7 begins with two blanks, row 16 inside
    // the product word.
    EXPECT_EQ(PatternRow(7).substr(0, 3), "  P");
    EXPECT_EQ(PatternRow(16).substr(0, 8), "ZWEIWELT");
}

TEST(BootMenu, TheFixedPartsOfTheMenu) {
    sim::Pc pc;
    RunMenu(pc, kSystemMsDos, "UP");
    EXPECT_EQ(probe::Text(pc, 1, 1, 26), " PC-ZWEIWELT  PC-ZWEIWELT ");
    EXPECT_EQ(probe::Attr(pc, 1, 1), 0x10);
    EXPECT_EQ(probe::Text(pc, 21, 3, 38), " PC-ZWEIWELT FÜR MS-DOS UND WINDOWS-95");
    EXPECT_EQ(probe::Attr(pc, 21, 3), 0x5B);
    EXPECT_EQ(probe::Char(pc, 20, 2), 218);
    EXPECT_EQ(probe::Text(pc, 31, 20, 18), " F2 = LAUFWERKTEST");
    EXPECT_EQ(probe::Attr(pc, 31, 20), 0x1A);
    EXPECT_TRUE(probe::StartsWith(pc, 15, 24, "-  Version 1.2  "));
    EXPECT_EQ(pc.CursorShape(), 0x0900);
}

// No key: eleven waits of 2500 ms, the count shown from 10 down to 0, then the active
// system. The count is looked at each time the clock has moved, before it is written.
TEST(BootMenu, CountdownRunsOutToTheActiveSystem) {
    struct Case {
        zw::SystemCode current;
        int textRow, countRow;
        std::string text;
    };
    const Case cases[] = {{kSystemMsDos, 8, 9, kDosActive}, {kSystemWindows95, 14, 15, kW95Active}};
    for (const Case& c : cases) {
        sim::Pc pc;
        std::vector<std::string> seen;
        std::vector<uint64_t> clock;
        pc.SetDelayHook([&](uint16_t) {
            seen.push_back(probe::Text(pc, 61, c.countRow, 2));
            clock.push_back(pc.ClockMilliseconds());
        });
        const sim::Outcome out = RunMenu(pc, c.current, "");
        EXPECT_EQ(out.kind, Kind::Exited);
        EXPECT_EQ(out.status, c.current);
        EXPECT_EQ(pc.ClockMilliseconds(), 27'500u);
        EXPECT_EQ(seen, (std::vector<std::string>{"  ", "10", " 9", " 8", " 7", " 6", " 5", " 4",
                                                  " 3", " 2", " 1"}));
        EXPECT_EQ(clock.front(), 2500u);
        EXPECT_EQ(probe::Text(pc, 61, c.countRow, 2), " 0");
        EXPECT_EQ(probe::Attr(pc, 61, c.countRow), 0x4E);
        EXPECT_EQ(probe::Text(pc, 11, c.countRow, 53),
                  "     Keine Pfeiltaste gedrückt, dann Start bei 0 [ 0]");
        EXPECT_EQ(probe::Attr(pc, 11, c.countRow), 0x4A);
        EXPECT_EQ(probe::Text(pc, 11, c.textRow, int(c.text.size())), c.text);
        EXPECT_EQ(probe::Attr(pc, 11, c.textRow), kRedWhite);
    }
}

// A key waiting ends the countdown after the step it arrived in, and is the first key the
// loop reads: ENTER starts the active system at once.
TEST(BootMenu, AKeyEndsTheCountdownAndIsProcessed) {
    sim::Pc pc;
    const sim::Outcome out = RunMenu(pc, kSystemWindows95, "ENTER");
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, kSystemWindows95);
    EXPECT_EQ(pc.ClockMilliseconds(), 2500u);
}

// Each key also reacts to the character with its code: "H" 48h and "I" 49h as Up and Page
// Up, "P" 50h and "Q" 51h as Down and Page Down, "<" 3Ch as F2.
TEST(BootMenu, CharactersActAsTheKeysWithTheirCode) {
    struct Case {
        zw::SystemCode current;
        const char* keys;
        bool upperHighlighted;
        bool redrawn;  // the whole menu drawn again: the countdown's larger box is gone
    };
    const Case cases[] = {
        {kSystemMsDos, "P", false, false},      {kSystemMsDos, "Q", false, false},
        {kSystemMsDos, "PGDN", false, false},   {kSystemWindows95, "H", true, false},
        {kSystemWindows95, "I", true, false},   {kSystemWindows95, "PGUP", true, false},
        {kSystemMsDos, "< SPACE", true, true},        {kSystemMsDos, "F2 SPACE", true, true},
        {kSystemMsDos, "x UP", true, false},    {kSystemWindows95, "DOWN < SPACE", false, true},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        EXPECT_EQ(RunMenu(pc, c.current, c.keys).kind, Kind::KeysRanOut) << c.keys;
        EXPECT_EQ(probe::Attr(pc, 11, 9), c.upperHighlighted ? kRedWhite : kCyanBlack) << c.keys;
        EXPECT_EQ(probe::Attr(pc, 11, 14), c.upperHighlighted ? kCyanBlack : kRedWhite) << c.keys;
        const int covered = c.current == kSystemMsDos ? 7 : 16;
        EXPECT_EQ(probe::Text(pc, 1, covered, 11) == PatternRow(covered).substr(0, 11),
                  c.redrawn || c.upperHighlighted != (c.current == kSystemMsDos))
            << c.keys << ": " << probe::Row(pc, covered);
        EXPECT_EQ(pc.ClockMilliseconds(), 2500u) << c.keys;
    }
}

const std::string kConfirmHeading = "   ** ACHTUNG SIE HABEN BETRIEBSSYSTEMWECHSEL GEWÄHLT **";

TEST(BootMenu, ConfirmationScreenForEitherTarget) {
    struct Case {
        zw::SystemCode current;
        const char* keys;
        std::string line;
    };
    const Case cases[] = {
        {kSystemMsDos, "DOWN ENTER", "    den Betriebssystemwechsel zu WINDOWS 95 bestätigen. "},
        {kSystemWindows95, "UP ENTER",
         "   den Betriebssystemwechsel zu MS-DOS erneut bestätigen. "},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        EXPECT_EQ(RunMenu(pc, c.current, c.keys).kind, Kind::KeysRanOut);
        EXPECT_EQ(probe::Text(pc, 11, 9, 56), kConfirmHeading);
        EXPECT_EQ(probe::Attr(pc, 11, 9), 0x4E);
        std::string rule = "   ";
        for (int i = 0; i < 53; ++i) rule += "─";
        EXPECT_EQ(probe::Text(pc, 11, 10, 56), rule);
        EXPECT_EQ(probe::Text(pc, 11, 12, 58),
                  "   Bitte alle Disketten aus den Laufwerken entfernen und  ");
        EXPECT_TRUE(probe::StartsWith(pc, 11, 13, c.line)) << probe::Row(pc, 13);
        EXPECT_EQ(probe::Attr(pc, 11, 13), 0x4F);
        EXPECT_EQ(probe::Text(pc, 5, 19, 25), " ESC = ZURÜCK ZUR AUSWAHL");
        EXPECT_EQ(probe::Attr(pc, 5, 19), 0x4E);
        EXPECT_EQ(probe::Text(pc, 48, 19, 27), " ENTER = WECHSEL BESTÄTIGEN");
        EXPECT_EQ(probe::Attr(pc, 48, 19), 0x4F);
        EXPECT_EQ(probe::Text(pc, 28, 3, 24), " SYSTEMWECHSEL GESTARTET");
        EXPECT_EQ(probe::Attr(pc, 28, 3), 0x5E);
        EXPECT_EQ(probe::Char(pc, 10, 8), 218);
        EXPECT_EQ(probe::Char(pc, 70, 15), 217);
        // The menu is gone: the background where its boxes stood.
        EXPECT_EQ(probe::Text(pc, 1, 14, 9), PatternRow(14).substr(0, 9));
    }
}

// ESC goes back to the menu, drawn whole with the selection kept and no countdown again.
TEST(BootMenu, EscBackToTheMenuWithoutACountdown) {
    struct Case {
        const char* keys;
        Kind kind;
        uint8_t status;
    };
    const Case cases[] = {
        {"DOWN ENTER ESC", Kind::KeysRanOut, 0},
        {"DOWN ENTER ESC ENTER ENTER", Kind::Exited, kSystemWindows95},  // the choice stayed
        {"DOWN ENTER ESC UP ENTER", Kind::Exited, kSystemMsDos},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        const sim::Outcome out = RunMenu(pc, kSystemMsDos, c.keys);
        EXPECT_EQ(out.kind, c.kind) << c.keys;
        if (c.kind == Kind::Exited) {
            EXPECT_EQ(out.status, c.status) << c.keys;
        }
        EXPECT_EQ(pc.ClockMilliseconds(), 2500u) << c.keys;
    }
    sim::Pc pc;
    RunMenu(pc, kSystemMsDos, "DOWN ENTER ESC");
    EXPECT_EQ(probe::Attr(pc, 11, 14), kRedWhite);
    EXPECT_EQ(probe::Text(pc, 1, 7, 78), PatternRow(7));
    EXPECT_EQ(probe::Text(pc, 21, 3, 12), " PC-ZWEIWELT");
    EXPECT_FALSE(probe::StartsWith(pc, 11, 9, "     Keine"));
}

// ENTER with a diskette in A: shows the warning and waits; with the diskette out, ENTER
// again confirms. The test of the drive leaves C:\ current.
TEST(BootMenu, DisketteInDriveAHoldsTheSwitchUntilItIsOut) {
    struct Case {
        const char* keys;
        Kind kind;
        bool warning;
    };
    const Case cases[] = {
        {"DOWN ENTER ENTER", Kind::KeysRanOut, true},
        {"DOWN ENTER ENTER x ENTER", Kind::KeysRanOut, true},
        {"DOWN ENTER ENTER DISK-OUT ENTER", Kind::Exited, true},
        {"DOWN ENTER DISK-OUT ENTER", Kind::Exited, false},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.settings().diskette = sim::Diskette::Present;
        const sim::Outcome out = RunMenu(pc, kSystemMsDos, c.keys);
        EXPECT_EQ(out.kind, c.kind) << c.keys;
        if (c.kind == Kind::Exited) {
            EXPECT_EQ(out.status, kSystemWindows95) << c.keys;
        }
        EXPECT_EQ(probe::StartsWith(pc, 21, 13, "IM LAUFWERK A LIEGT NOCH EINE DISKETTE."),
                  c.warning)
            << c.keys;
        EXPECT_EQ(pc.GetCurrentDrive(), 2) << c.keys;
    }
    sim::Pc pc;
    pc.settings().diskette = sim::Diskette::Present;
    RunMenu(pc, kSystemMsDos, "DOWN ENTER ENTER");
    EXPECT_EQ(probe::Text(pc, 17, 13, 4), " -> ");
    EXPECT_EQ(probe::Text(pc, 60, 13, 4), " <- ");
    EXPECT_EQ(probe::Attr(pc, 17, 13), 0x9E);  // blinking yellow on blue
    EXPECT_EQ(probe::Attr(pc, 21, 13), 0x1F);
    EXPECT_EQ(pc.KeysLeft(), 0u);
    EXPECT_EQ(pc.CallCount(sim::Service::ChangeDirectory), 2u);  // A:\, then C:\ again
}

}  // namespace
