// A simulated PC with a console on it, and the cell checks the console and kit tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "common/screen/console.h"
#include "platform/sim/pc.h"
#include "tests/screen_probe.h"

inline constexpr uint8_t kMarkChar = '.';
inline constexpr uint8_t kMarkAttr = 0x5A;

struct ConsoleFixture : ::testing::Test {
    sim::Pc pc;
    zw::Console con{pc};

    // Every cell a marker, so a cell that must not be touched shows it.
    void MarkScreen() {
        for (uint8_t row = 0; row < 25; ++row)
            for (uint8_t column = 0; column < 80; ++column) pc.PutCell(column, row, kMarkChar, kMarkAttr);
    }
    bool Marked(int column, int row) {
        return probe::Char(pc, column, row) == kMarkChar && probe::Attr(pc, column, row) == kMarkAttr;
    }
    void ExpectCell(int column, int row, uint8_t character, uint8_t attribute) {
        EXPECT_EQ(probe::Char(pc, column, row), character) << "at " << column << "," << row;
        EXPECT_EQ(probe::Attr(pc, column, row), attribute) << "at " << column << "," << row;
    }
    void ExpectWindow(uint8_t left, uint8_t top, uint8_t right, uint8_t bottom) {
        const zw::Window w = con.window();
        EXPECT_EQ(w.left, left);
        EXPECT_EQ(w.top, top);
        EXPECT_EQ(w.right, right);
        EXPECT_EQ(w.bottom, bottom);
    }
};
