// Title frame and footer of the switcher.
#include "switcher/title_frame.h"

#include "common/screen/frames.h"
#include "common/screen/zweiwelt_title.h"

namespace zw {

namespace {
// The second text of the footer, after the version.
constexpr TextView kFooterText = "Betriebssystemwechsel in Sekunden"_t;
}  // namespace

void DrawTitleFrame(Switcher& s, TitleFrameBackground background) {
    DrawScreen(s.con, background == TitleFrameBackground::kClearScreen ? kZweiweltTitleBar : kZweiweltTitleBox);
}

void DrawFooter(Switcher& s) {
    Text footer;
    footer.Assign("-  "_t);
    footer.AppendTruncating(s.versionText);
    footer.AppendTruncating("  "_t);
    footer.AppendTruncating(kFooterText);
    footer.AppendTruncating(" -"_t);
    Console& con = s.con;
    SetFullScreenWindow(con);
    con.SetBackground(kBlue);
    con.SetTextColor(kLightCyan);
    con.GotoXY(static_cast<uint8_t>(40 - footer.size() / 2), 24);
    con.Write(footer);
}

}  // namespace zw
