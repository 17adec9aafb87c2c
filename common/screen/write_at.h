// Writing a text at a place in a colour: the step nearly every screen is made of.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

inline void WriteAt(Console& con, uint8_t column, uint8_t row, uint8_t colour, TextView text) {
    con.SetTextColor(colour);
    con.GotoXY(column, row);
    con.Write(text);
}

}  // namespace zw
