// The progress frame: rules at rows 10, 12 and 15 divide the window into the heading, the
// file line, the copy lines and the block of explanatory texts.
#include "installer/progress_frame.h"

#include "common/screen/cursor.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"

namespace zw {

namespace {

constexpr TextView kHeading = "         >> ALLE SYSTEMDATEN AUF LAUFWERK C: WERDEN GESICHERT <<         "_t;
constexpr TextView kRequest = "        Bitte die Installation abwarten und keine Taste drücken.!        "_t;
constexpr TextView kSingleRule = "  ─────────────────────────────────────────────────────────────────────"_t;

}  // namespace

void DrawProgressFrame(Console& con) {
    OpenMessageWindow(con, 21);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 12, 11, kSingleRule);
    WriteMessageLine(con, 15, 11, kDoubleRule);
    CursorOff(con);
    WriteMessageLine(con, 8, 14, kHeading);
    WriteMessageLine(con, 9, 15, kRequest);
    con.SetWindow(4, 8, 76, 20);
}

}  // namespace zw
