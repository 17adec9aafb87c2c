// The progress frame is drawn over the whole work area, so each stage starts on a clean one.
#include "installer/progress_frame.h"

#include "common/screen/cursor.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kRed = 4, kLightCyan = 11, kYellow = 14, kWhite = 15;
constexpr TextView kIndentedRule =
    "  ─────────────────────────────────────────────────────────────────────"_t;

}  // namespace

void DrawProgressFrame(Console& con, TextView heading, TextView notice) {
    OpenMessageWindow(con, 21);
    WriteMessageLine(con, 10, kLightCyan, kDoubleRule);
    WriteMessageLine(con, 12, kLightCyan, kIndentedRule);
    WriteMessageLine(con, 15, kLightCyan, kDoubleRule);
    CursorOff(con);
    WriteMessageLine(con, 8, kYellow, heading);
    WriteMessageLine(con, 9, kWhite, notice);
    con.SetWindow(4, 8, 76, 20);
}

void ShowExplanation(Console& con, const Explanation& explanation) {
    con.SetBackground(kRed);
    for (uint8_t i = 0; i < explanation.count; ++i)
        WriteAt(con, 2, static_cast<uint8_t>(explanation.firstRow + i), explanation.lines[i].colour,
                explanation.lines[i].text);
}

}  // namespace zw
