// Reading the simulated screen in tests: rows and columns are 1-based as on the screens.
#pragma once

#include <cstdint>
#include <sstream>
#include <string>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"

namespace probe {

// Row n of the screen as UTF-8, trailing blanks removed.
inline std::string Row(const sim::Pc& pc, int row) {
    std::istringstream lines(sim::ScreenAsUtf8(pc.Screen()));
    std::string line;
    for (int i = 1; i <= row && std::getline(lines, line); ++i) {
    }
    return line;
}

inline uint8_t Char(const sim::Pc& pc, int column, int row) {
    return static_cast<uint8_t>(pc.Screen()[(row - 1) * 80 + (column - 1)] & 0xFF);
}

inline uint8_t Attr(const sim::Pc& pc, int column, int row) {
    return static_cast<uint8_t>(pc.Screen()[(row - 1) * 80 + (column - 1)] >> 8);
}

// The UTF-8 text of columns [column, column + length) of a row, blanks kept.
inline std::string Text(const sim::Pc& pc, int column, int row, int length) {
    std::string cp437;
    for (int c = column; c < column + length; ++c) {
        const uint8_t ch = Char(pc, c, row);
        cp437 += static_cast<char>(ch == 0 ? ' ' : ch);
    }
    return sim::Cp437ToUtf8(cp437);
}

// Whether the screen shows utf8 from (column, row) on.
inline bool StartsWith(const sim::Pc& pc, int column, int row, const std::string& utf8) {
    int characters = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++characters;
    return Text(pc, column, row, characters) == utf8;
}

}  // namespace probe
