// The screen kit on the simulated PC, cell by cell: full-screen window per mode word, frames,
// shadows, title bar, message window, key band and labels, end screen and the key wait.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/frames.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/text_mode.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tests/console_fixture.h"
#include "tests/screen_probe.h"

namespace {

using namespace zw;
using namespace zw::literals;

using ScreenKitTest = ConsoleFixture;

// The mode word comes from the BIOS's mode byte and its row count (rows - 1, 0 on a BIOS
// older than the EGA).
TEST_F(ScreenKitTest, FullScreenWindowFollowsTheModeWord) {
    struct Case {
        uint8_t videoMode, lastTextRow;
        uint16_t modeWord;
        Window expected;
    };
    const Case cases[] = {
        {1, 24, 1, {1, 1, 40, 25}},    {3, 24, 3, {1, 1, 80, 25}},
        {3, 0, 3, {1, 1, 80, 25}},     {1, 49, 257, {1, 1, 40, 50}},
        {3, 49, 259, {1, 1, 80, 50}},  {3, 42, 259, {1, 1, 80, 50}},
        {7, 24, 7, {5, 6, 10, 12}},  // monochrome: the window stays as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.videoMode} << "/" << int{c.lastTextRow});
        pc.settings().videoMode = c.videoMode;
        pc.settings().lastTextRow = c.lastTextRow;
        EXPECT_EQ(TextModeWord(pc), c.modeWord);
        con.SetWindow(5, 6, 10, 12);
        SetFullScreenWindow(con);
        ExpectWindow(c.expected.left, c.expected.top, c.expected.right, c.expected.bottom);
    }
}

TEST_F(ScreenKitTest, FramesClearTheirRectangleAndDrawTheirLinesInTheTextColour) {
    struct Case {
        void (*draw)(Console&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t);
        uint8_t topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
    };
    const Case cases[] = {
        {DrawFrame, 218, 191, 192, 217, 196, 179},
        {DrawDoubleFrame, 201, 187, 200, 188, 205, 186},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.topLeft));
        MarkScreen();
        con.SetAttribute(0x1E);
        c.draw(con, 5, 3, 12, 7, 4);
        ExpectCell(5, 3, c.topLeft, 0x4E);
        ExpectCell(12, 3, c.topRight, 0x4E);
        ExpectCell(5, 7, c.bottomLeft, 0x4E);
        ExpectCell(12, 7, c.bottomRight, 0x4E);
        for (int column = 6; column <= 11; ++column) {
            ExpectCell(column, 3, c.horizontal, 0x4E);
            ExpectCell(column, 7, c.horizontal, 0x4E);
        }
        for (int row = 4; row <= 6; ++row) {
            ExpectCell(5, row, c.vertical, 0x4E);
            ExpectCell(12, row, c.vertical, 0x4E);
            for (int column = 6; column <= 11; ++column) ExpectCell(column, row, ' ', 0x4E);
        }
        for (int row = 2; row <= 8; ++row) {
            EXPECT_TRUE(Marked(4, row));
            EXPECT_TRUE(Marked(13, row));
        }
        EXPECT_TRUE(Marked(5, 2));
        EXPECT_TRUE(Marked(5, 8));
    }
}

TEST_F(ScreenKitTest, NarrowBoxesHaveOnlyCorners) {
    MarkScreen();
    DrawFrame(con, 5, 3, 6, 6, 1);  // two columns: no horizontal characters
    ExpectCell(5, 3, 218, 0x17);
    ExpectCell(6, 3, 191, 0x17);
    ExpectCell(5, 6, 192, 0x17);
    ExpectCell(6, 6, 217, 0x17);
    ExpectCell(5, 4, 179, 0x17);
    ExpectCell(6, 5, 179, 0x17);
    EXPECT_TRUE(Marked(7, 3));
    EXPECT_TRUE(Marked(7, 6));

    DrawFrame(con, 20, 3, 24, 4, 1);  // two rows: no vertical characters
    ExpectCell(20, 3, 218, 0x17);
    ExpectCell(22, 3, 196, 0x17);
    ExpectCell(24, 3, 191, 0x17);
    ExpectCell(20, 4, 192, 0x17);
    ExpectCell(22, 4, 196, 0x17);
    ExpectCell(24, 4, 217, 0x17);
    EXPECT_TRUE(Marked(20, 5));
    EXPECT_TRUE(Marked(24, 2));
}

TEST_F(ScreenKitTest, FrameLeavesTheWholeScreenAsWindowAndKeepsBackgroundAndBlink) {
    con.SetWindow(10, 10, 20, 20);
    con.SetBackground(1);
    con.SetTextColor(27);  // light cyan blinking
    DrawFrame(con, 30, 5, 40, 9, 4);
    ExpectWindow(1, 1, 80, 25);
    EXPECT_EQ(con.attribute(), 0x9B);
    ExpectCell(30, 5, 218, 0xCB);  // the lines blink on red
    ExpectCell(35, 7, ' ', 0xCB);
}

TEST_F(ScreenKitTest, ShadowPaintsSpacesRightAndBelowTheBox) {
    MarkScreen();
    con.SetWindow(10, 10, 20, 20);
    con.SetTextColor(14);
    con.SetBackground(1);
    DrawShadow(con, 5, 3, 12, 7, 0);
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 16; ++column) {
            const bool bottom = row == 8 && column >= 7 && column <= 13;
            const bool right = row >= 4 && row <= 8 && (column == 13 || column == 14);
            if (bottom || right)
                ExpectCell(column, row, ' ', 0x0E);
            else
                EXPECT_TRUE(Marked(column, row)) << column << "," << row;
        }
    ExpectWindow(1, 1, 80, 25);
    EXPECT_EQ(con.attribute(), 0x1E);
}

// The lowest, rightmost box a shadow allows (x2 = 78, y2 = 24): its shadow ends in the
// screen's last cell, and nothing scrolls.
TEST_F(ScreenKitTest, ShadowInTheScreensLastCellScrollsNothing) {
    MarkScreen();
    con.SetTextColor(15);
    DrawShadow(con, 60, 20, 78, 24, 0);
    ExpectCell(80, 25, ' ', 0x0F);
    ExpectCell(79, 21, ' ', 0x0F);
    ExpectCell(62, 25, ' ', 0x0F);
    EXPECT_TRUE(Marked(1, 1));
    EXPECT_TRUE(Marked(80, 20));
}

TEST_F(ScreenKitTest, CursorShapes) {
    CursorOff(con);
    EXPECT_EQ(pc.CursorShape(), 0x0900);
    CursorOn(con);
    EXPECT_EQ(pc.CursorShape(), 0x0304);
}

TEST_F(ScreenKitTest, TitleBarIsAYellowDoubleBoxOnRedOverBlue) {
    MarkScreen();
    const TextView title = " INSTALLATIONS UND DATENSICHERUNGSPROGRAMM FÜR PC-ZWEIWELT"_t;
    ShowTitleBar(con, title);
    ExpectCell(1, 1, ' ', 0x1E);
    ExpectCell(80, 25, ' ', 0x1E);
    ExpectCell(9, 2, 201, 0x4E);
    ExpectCell(71, 4, 188, 0x4E);
    ExpectCell(10, 3, ' ', 0x4E);
    EXPECT_TRUE(probe::StartsWith(pc, 11, 3, " INSTALLATIONS UND DATENSICHERUNGSPROGRAMM FÜR PC-ZWEIWELT"));
    EXPECT_EQ(probe::Attr(pc, 11, 3), 0x4F);
    EXPECT_EQ(probe::Attr(pc, 11 + title.size() - 1, 3), 0x4F);
    ExpectCell(11, 5, ' ', 0x0E);  // shadow
    ExpectCell(72, 5, ' ', 0x0E);
    ExpectCell(73, 3, ' ', 0x0E);
    ExpectCell(10, 5, ' ', 0x1E);
    ExpectCell(72, 2, ' ', 0x1E);
    EXPECT_EQ(con.attribute(), 0x4F);
}

TEST_F(ScreenKitTest, MessageWindowIsRedWithALightCyanBorderOnBlueRows) {
    MarkScreen();
    OpenMessageWindow(con, 16);
    for (int column = 1; column <= 80; ++column) {
        EXPECT_TRUE(Marked(column, 5));
        EXPECT_TRUE(Marked(column, 24));
    }
    ExpectCell(1, 6, ' ', 0x1F);
    ExpectCell(80, 23, ' ', 0x1F);
    ExpectCell(40, 20, ' ', 0x1F);
    ExpectCell(3, 7, 201, 0x4B);
    ExpectCell(77, 7, 187, 0x4B);
    ExpectCell(3, 16, 200, 0x4B);
    ExpectCell(77, 16, 188, 0x4B);
    ExpectCell(3, 10, 186, 0x4B);
    ExpectCell(40, 12, ' ', 0x4B);
    ExpectCell(5, 17, ' ', 0x0B);  // shadow: below and right, black
    ExpectCell(78, 17, ' ', 0x0B);
    ExpectCell(79, 8, ' ', 0x0B);
    ExpectCell(4, 17, ' ', 0x1F);
    ExpectCell(78, 7, ' ', 0x1F);
    // The heading's place: column 4, row 8, yellow on red.
    EXPECT_EQ(pc.CursorColumn(), 3);
    EXPECT_EQ(pc.CursorRow(), 7);
    EXPECT_EQ(con.attribute(), 0x4E);
    ExpectWindow(1, 1, 80, 25);
}

TEST_F(ScreenKitTest, KeyBandClearsRowsNineteenToTwentyThreeUpToColumnSeventyNine) {
    MarkScreen();
    ClearKeyBand(con);
    for (int row = 18; row <= 24; ++row) {
        const bool band = row >= 19 && row <= 23;
        if (band) {
            ExpectCell(1, row, ' ', 0x1F);
            ExpectCell(79, row, ' ', 0x1F);
        } else {
            EXPECT_TRUE(Marked(1, row));
        }
        EXPECT_TRUE(Marked(80, row));
    }
    ExpectWindow(1, 6, 80, 23);
}

TEST_F(ScreenKitTest, SharedKeyLabelsFillTheirBoxes) {
    const KeyLabel labels[] = {
        kLabelEscCancelCyan, kLabelEscNewChoice,      kLabelF5Cancel,        kLabelF1InstallHelp,
        kLabelEnterInstall,  kLabelEnterRestart,      kLabelSpaceGoOn,       kLabelEscCancel,
        kLabelSpaceContinueStart, kLabelEnterDataRepair,
    };
    for (const KeyLabel& label : labels) {
        const std::string text(label.text.data(), label.text.size());
        SCOPED_TRACE(text);
        MarkScreen();
        con.SetBackground(1);
        DrawKeyLabel(con, label);
        const uint8_t lines = static_cast<uint8_t>(label.style.box << 4 | label.style.lines);
        const uint8_t written = static_cast<uint8_t>(label.style.box << 4 | label.style.text);
        ExpectCell(label.x1, 19, 218, lines);
        ExpectCell(label.x2, 21, 217, lines);
        ExpectCell(label.x1, 20, 179, lines);
        ExpectCell(label.x2, 20, 179, lines);
        // Every label text fills its box's inner row exactly.
        EXPECT_EQ(label.text.size(), label.x2 - label.x1 - 1);
        for (uint8_t i = 0; i < label.text.size(); ++i)
            ExpectCell(label.x1 + 1 + i, 20, label.text.byte(i), written);
        ExpectCell(label.x2 + 1, 20, ' ', label.style.lines);  // shadow on black
        ExpectCell(label.x1 + 2, 22, ' ', label.style.lines);
        EXPECT_TRUE(Marked(label.x1 + 1, 22));
        EXPECT_TRUE(Marked(label.x2 + 1, 19));
    }
    EXPECT_EQ(kLabelEscCancel.style.lines, 15);
    EXPECT_EQ(kLabelEscCancel.style.text, 14);
}

// The end screen ends the run, so it runs as a program.
TEST_F(ScreenKitTest, EndScreenShowsTheTitleAndAnEmptyBoxAndEndsWith101) {
    MarkScreen();
    const sim::Outcome outcome = sim::RunProgram(pc, [](Machine& machine) {
        Console con(machine);
        con.SetWindow(20, 10, 40, 15);
        con.SetTextColor(30);
        con.SetBackground(4);
        CursorOff(con);
        ShowEndScreen(machine, con, " >>  SCHNELLE DATENREPARATUR UND DEINSTALLATION FÜR PC-ZWEIWELT.  <<"_t);
    }, {});
    EXPECT_EQ(outcome.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(outcome.status, 101);

    ExpectCell(1, 1, ' ', 0x07);
    ExpectCell(4, 2, 201, 0x1F);
    ExpectCell(76, 4, 188, 0x1F);
    ExpectCell(5, 3, ' ', 0x1F);
    EXPECT_TRUE(probe::StartsWith(pc, 6, 3, " >>  SCHNELLE DATENREPARATUR UND DEINSTALLATION FÜR PC-ZWEIWELT.  <<"));
    EXPECT_EQ(probe::Attr(pc, 6, 3), 0x1E);
    ExpectCell(77, 3, ' ', 0x07);  // no shadow
    ExpectCell(6, 5, ' ', 0x07);

    EXPECT_EQ(probe::Row(pc, 6), " ┌" + [] { std::string s; for (int i = 0; i < 76; ++i) s += "─"; return s; }() + "┐");
    EXPECT_EQ(probe::Row(pc, 7), " │" + std::string(76, ' ') + "│");
    EXPECT_EQ(probe::Row(pc, 8), " │" + std::string(76, ' ') + "│");
    EXPECT_EQ(probe::Row(pc, 9), " └" + [] { std::string s; for (int i = 0; i < 76; ++i) s += "─"; return s; }() + "┘");
    ExpectCell(2, 6, 218, 0x0F);
    ExpectCell(40, 7, ' ', 0x0F);
    ExpectCell(79, 9, 217, 0x0F);
    ExpectCell(1, 7, ' ', 0x07);
    ExpectCell(80, 7, ' ', 0x07);
    EXPECT_EQ(probe::Row(pc, 10), "");
    EXPECT_EQ(probe::Row(pc, 25), "");

    EXPECT_EQ(pc.CursorColumn(), 0);  // (1,11)
    EXPECT_EQ(pc.CursorRow(), 10);
    EXPECT_EQ(pc.CursorShape(), 0x0304);
}

TEST_F(ScreenKitTest, CancellingClearsToLightGreyOnBlackBeforeTheEndScreen) {
    const sim::Outcome outcome = sim::RunProgram(pc, [](Machine& machine) {
        Console con(machine);
        con.SetBackground(1);
        con.ClearWindow();
        CursorOff(con);
        CancelToEndScreen(machine, con, "      INSTALLATIONSPROGRAMM MIT DATENSICHERUNG FÜR PC-ZWEIWELT "_t);
    }, {});
    EXPECT_EQ(outcome.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(outcome.status, 101);
    ExpectCell(40, 15, ' ', 0x07);
    ExpectCell(80, 25, ' ', 0x07);
    EXPECT_TRUE(probe::StartsWith(pc, 6, 3, "      INSTALLATIONSPROGRAMM MIT DATENSICHERUNG FÜR PC-ZWEIWELT "));
    EXPECT_EQ(pc.CursorShape(), 0x0304);
}

TEST_F(ScreenKitTest, WaitForKeyIgnoresEveryOtherCode) {
    struct Case {
        std::vector<uint8_t> keys;
        std::vector<uint8_t> awaited;
        uint8_t returned;
        size_t left;
    };
    const Case cases[] = {
        {{0, 59, 27}, {kKeyEsc}, 27, 0},          // F1 first: its 0 and 59 are both ignored
        {{'a', 0, 80, 13, 27}, {kKeyEnter, kKeyEsc}, 13, 1},
        {{';'}, {kKeyF1}, 59, 0},                  // ';' is code 59, as F1's scan code
        {{'?', 13}, {kKeyF5, kKeyEnter}, 63, 1},   // '?' acts as F5
        {{0, 80}, {kKeyUp, kKeyDown}, 80, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.returned));
        pc.SetKeys(c.keys);
        EXPECT_EQ(WaitForKey(con, c.awaited.data(), static_cast<uint8_t>(c.awaited.size())), c.returned);
        EXPECT_EQ(pc.KeysLeft(), c.left);
    }
    pc.SetKeys({'x', 0, 60});
    EXPECT_EQ(WaitForKey(con, kKeyF1, kKeyF2), kKeyF2);
}

}  // namespace
