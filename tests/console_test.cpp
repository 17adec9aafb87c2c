// The text-window layer on the simulated PC, cell by cell: window rules, attribute rules,
// writes that wrap and scroll inside the window, control characters, clear and insert line.
#include <gtest/gtest.h>

#include <string>

#include "common/screen/console.h"
#include "platform/sim/pc.h"
#include "tests/console_fixture.h"
#include "tests/screen_probe.h"

namespace {

using zw::Console;
using namespace zw::literals;

struct ConsoleTest : ConsoleFixture {
    void WriteString(const std::string& s) {
        for (char c : s) con.Write(c);
    }
    // The characters of columns [column, column + length) on a row.
    std::string Chars(int column, int row, int length) {
        std::string out;
        for (int c = column; c < column + length; ++c) out += static_cast<char>(probe::Char(pc, c, row));
        return out;
    }
};

TEST_F(ConsoleTest, StartsAsWholeScreenLightGreyOnBlackAtHome) {
    ExpectWindow(1, 1, 80, 25);
    EXPECT_EQ(con.attribute(), 0x07);
    EXPECT_EQ(con.CursorColumn(), 1);
    EXPECT_EQ(con.CursorRow(), 1);
}

TEST_F(ConsoleTest, TextColourAndBackgroundChangeOnlyTheirBits) {
    struct Case {
        uint8_t before;
        bool background;  // SetBackground, else SetTextColor
        uint8_t n;
        uint8_t after;
    };
    const Case cases[] = {
        {0x10, false, 14, 0x1E},  // background kept
        {0x10, false, 27, 0x9B},  // 16 and more: n mod 16, blinking
        {0x40, false, 31, 0xCF},
        {0x9B, false, 15, 0x1F},  // a colour under 16 ends the blinking
        {0x9B, true, 4, 0xCB},    // text colour and blink bit kept
        {0x1E, true, 12, 0x4E},   // n mod 8
        {0x0F, true, 0, 0x0F},
    };
    for (const Case& c : cases) {
        con.SetAttribute(c.before);
        if (c.background)
            con.SetBackground(c.n);
        else
            con.SetTextColor(c.n);
        EXPECT_EQ(con.attribute(), c.after) << "before " << int(c.before) << (c.background ? " background " : " colour ") << int(c.n);
    }
}

TEST_F(ConsoleTest, InvalidWindowsAreIgnored) {
    struct Case {
        uint8_t left, top, right, bottom;
    };
    const Case invalid[] = {
        {11, 5, 10, 8}, {2, 9, 10, 8}, {0, 5, 10, 8}, {2, 0, 10, 8},
        {2, 5, 81, 8},  {2, 5, 10, 26},  // 25 rows in the 80 x 25 mode
    };
    con.SetWindow(2, 5, 10, 8);
    con.GotoXY(3, 2);
    for (const Case& c : invalid) {
        con.SetWindow(c.left, c.top, c.right, c.bottom);
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top) + "-" + std::to_string(c.right) + "," + std::to_string(c.bottom));
        ExpectWindow(2, 5, 10, 8);
        EXPECT_EQ(con.CursorColumn(), 3);
        EXPECT_EQ(con.CursorRow(), 2);
    }
}

TEST_F(ConsoleTest, ValidWindowHomesTheCursor) {
    con.GotoXY(30, 12);
    con.SetWindow(5, 3, 20, 10);
    ExpectWindow(5, 3, 20, 10);
    EXPECT_EQ(con.CursorColumn(), 1);
    EXPECT_EQ(con.CursorRow(), 1);
    EXPECT_EQ(pc.CursorColumn(), 4);  // the hardware cursor, 0-based
    EXPECT_EQ(pc.CursorRow(), 2);
}

TEST_F(ConsoleTest, FiftyRowModesAcceptRowsToFiftyButHaveCellsOnlyToTwentyFive) {
    pc.settings().lastTextRow = 49;  // 80 x 50
    con.SetWindow(1, 1, 80, 51);
    ExpectWindow(1, 1, 80, 25);
    con.SetWindow(1, 1, 80, 50);
    ExpectWindow(1, 1, 80, 50);

    MarkScreen();
    con.GotoXY(1, 30);
    con.Write('X');
    EXPECT_EQ(con.CursorColumn(), 2);
    EXPECT_EQ(con.CursorRow(), 30);
    for (int column = 1; column <= 80; ++column) EXPECT_TRUE(Marked(column, 25));
}

TEST_F(ConsoleTest, GotoXYIsRelativeToTheWindowAndIgnoresPlacesOutsideIt) {
    con.SetWindow(10, 5, 20, 8);
    con.GotoXY(2, 3);
    EXPECT_EQ(pc.CursorColumn(), 10);
    EXPECT_EQ(pc.CursorRow(), 6);
    con.GotoXY(12, 1);  // column 21: outside
    con.GotoXY(1, 5);   // row 9: outside
    con.GotoXY(0, 1);
    EXPECT_EQ(con.CursorColumn(), 2);
    EXPECT_EQ(con.CursorRow(), 3);
}

TEST_F(ConsoleTest, WritesInTheCurrentAttributeAndWrapsAtTheWindowsRightEdge) {
    MarkScreen();
    con.SetWindow(10, 5, 14, 7);
    con.SetAttribute(0x4E);
    WriteString("ABCDEFG");
    EXPECT_EQ(Chars(10, 5, 5), "ABCDE");
    EXPECT_EQ(Chars(10, 6, 2), "FG");
    EXPECT_EQ(probe::Attr(pc, 14, 5), 0x4E);
    EXPECT_TRUE(Marked(15, 5));
    EXPECT_TRUE(Marked(9, 6));
    EXPECT_TRUE(Marked(12, 6));
    EXPECT_EQ(con.CursorColumn(), 3);
    EXPECT_EQ(con.CursorRow(), 2);
    EXPECT_EQ(pc.CursorColumn(), 11);  // the hardware cursor follows the writes
    EXPECT_EQ(pc.CursorRow(), 5);
}

// Filling the window's last cell scrolls nothing yet: the wrap waits for the next character,
// which then scrolls the window and stands at the start of the new bottom line.
TEST_F(ConsoleTest, WritingPastTheBottomScrollsOnlyTheWindow) {
    MarkScreen();
    con.SetWindow(10, 5, 14, 7);
    con.SetAttribute(0x1F);
    WriteString("111112222233333");
    EXPECT_EQ(Chars(10, 5, 5), "11111");
    EXPECT_EQ(Chars(10, 7, 5), "33333");
    EXPECT_EQ(con.CursorColumn(), 5);
    EXPECT_EQ(con.CursorRow(), 3);
    con.Write('4');
    EXPECT_EQ(Chars(10, 5, 5), "22222");
    EXPECT_EQ(Chars(10, 6, 5), "33333");
    EXPECT_EQ(Chars(10, 7, 5), "4    ");
    EXPECT_EQ(probe::Attr(pc, 12, 7), 0x1F);
    EXPECT_EQ(con.CursorColumn(), 2);
    EXPECT_EQ(con.CursorRow(), 3);
    WriteString("\r\n");  // a line written to the edge, then CR LF: no empty line between
    WriteString("55555\r\n6");
    EXPECT_EQ(Chars(10, 5, 5), "4    ");
    EXPECT_EQ(Chars(10, 6, 5), "55555");
    EXPECT_EQ(Chars(10, 7, 5), "6    ");
    for (int row = 4; row <= 8; ++row) {
        EXPECT_TRUE(Marked(9, row));
        EXPECT_TRUE(Marked(15, row));
    }
    EXPECT_TRUE(Marked(10, 4));
    EXPECT_TRUE(Marked(10, 8));
}

TEST_F(ConsoleTest, ControlCharactersMoveTheCursorWithoutWriting) {
    MarkScreen();
    con.SetWindow(10, 5, 20, 6);
    WriteString("AB\rC");  // CR: back to the window's left column
    EXPECT_EQ(Chars(10, 5, 2), "CB");
    WriteString("\nD");  // LF: one row down, the column kept
    EXPECT_EQ(probe::Char(pc, 11, 6), 'D');
    EXPECT_TRUE(Marked(10, 6));
    WriteString("\b\bE\a");  // BS: one to the left, nothing erased; BEL shows nothing
    EXPECT_EQ(Chars(10, 6, 3), "ED.");
    EXPECT_EQ(con.CursorColumn(), 2);
    EXPECT_EQ(con.CursorRow(), 2);

    con.GotoXY(1, 1);
    con.Write('\b');  // not past the left edge
    EXPECT_EQ(con.CursorColumn(), 1);
    con.GotoXY(5, 2);
    con.Write('\n');  // LF on the bottom row scrolls
    EXPECT_EQ(Chars(10, 5, 3), "ED.");
    EXPECT_EQ(Chars(10, 6, 3), "   ");
    EXPECT_EQ(con.CursorColumn(), 5);
    EXPECT_EQ(con.CursorRow(), 2);
}

TEST_F(ConsoleTest, WriteLineEndsWithCarriageReturnAndLineFeed) {
    con.SetWindow(10, 5, 30, 8);
    con.GotoXY(4, 1);
    con.WriteLine("OK"_t);
    EXPECT_EQ(Chars(13, 5, 2), "OK");
    EXPECT_EQ(con.CursorColumn(), 1);
    EXPECT_EQ(con.CursorRow(), 2);
}

TEST_F(ConsoleTest, ClearWindowBlanksOnlyTheWindowAndHomesTheCursor) {
    MarkScreen();
    con.SetWindow(3, 4, 6, 5);
    con.SetAttribute(0x1E);
    con.GotoXY(2, 2);
    con.ClearWindow();
    for (int row = 3; row <= 6; ++row)
        for (int column = 2; column <= 7; ++column) {
            const bool inside = row >= 4 && row <= 5 && column >= 3 && column <= 6;
            if (inside) {
                EXPECT_EQ(probe::Char(pc, column, row), ' ');
                EXPECT_EQ(probe::Attr(pc, column, row), 0x1E);
            } else {
                EXPECT_TRUE(Marked(column, row)) << column << "," << row;
            }
        }
    EXPECT_EQ(con.CursorColumn(), 1);
    EXPECT_EQ(con.CursorRow(), 1);
}

TEST_F(ConsoleTest, InsertLineShiftsTheRowsBelowAndLosesTheBottomOne) {
    MarkScreen();
    con.SetWindow(10, 5, 14, 8);
    WriteString("AAAAABBBBBCCCCCDDDD");
    con.GotoXY(3, 2);
    con.SetAttribute(0x30);
    con.InsertLine();
    EXPECT_EQ(Chars(10, 5, 5), "AAAAA");
    EXPECT_EQ(Chars(10, 6, 5), "     ");
    EXPECT_EQ(probe::Attr(pc, 10, 6), 0x30);
    EXPECT_EQ(Chars(10, 7, 5), "BBBBB");
    EXPECT_EQ(Chars(10, 8, 5), "CCCCC");
    EXPECT_TRUE(Marked(9, 6));
    EXPECT_TRUE(Marked(15, 7));
    EXPECT_TRUE(Marked(10, 9));
    EXPECT_EQ(con.CursorColumn(), 3);
    EXPECT_EQ(con.CursorRow(), 2);
}

}  // namespace
