// Hand-mode screens: the question whether to switch now, and the help that explains how to
// leave Windows 95 by its own restart.
#include "switcher/hand_mode.h"

#include "common/disk_cache.h"
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "switcher/closing_screens.h"
#include "switcher/drive_overview.h"
#include "switcher/menu_background.h"
#include "switcher/switcher_screens.h"
#include "switcher/title_frame.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

// A box with its shadow, its lines in the colour given, left with its background set.
void DrawShadowedBox(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2,
                     uint8_t lines, uint8_t background) {
    con.SetTextColor(lines);
    DrawFrame(con, x1, y1, x2, y2, background);
    DrawShadow(con, x1, y1, x2, y2, 0);
    con.SetBackground(background);
}

// Three spaces and 53 single lines under a question at column 11.
void WriteQuestionRule(Console& con, uint8_t row) {
    WriteAt(con, 11, row, 14, "   "_t);
    for (uint8_t i = 0; i < 53; ++i) con.Write(static_cast<char>(196));
}

void DrawBackground(Switcher& s) {
    DrawMenuBackground(s.con);
    DrawTitleFrame(s, TitleFrameBackground::kKeepBackground);
    DrawFooter(s);
}

// The help, drawn `lower` rows further down (its title box twice that); the program then ends
// with the cursor shown in the bottom corner, so the prompt that follows has one.
[[noreturn]] void ShowHelpAndEnd(Switcher& s, uint8_t lower, TextView windows, uint8_t status) {
    Console& con = s.con;
    const auto row = [lower](uint8_t r) { return static_cast<uint8_t>(r + lower); };
    SetFullScreenWindow(con);
    const uint8_t title = static_cast<uint8_t>(3 + 2 * lower);
    DrawShadowedBox(con, 9, static_cast<uint8_t>(title - 1), 71, static_cast<uint8_t>(title + 1),
                    15, 4);
    WriteAt(con, 12, title, 15, "PC-ZWEIWELT"_t);
    WriteAt(con, 25, title, 14, " DIE HILFE ZUM ZWEIWELTSTART AUS WINDOWS-95"_t);
    DrawShadowedBox(con, 4, row(8), 76, row(20), 15, 4);
    WriteAt(con, 11, row(9), 14, "   SIE MÖCHTEN NUN ZUM BETRIEBSSYSTEM MS-DOS WECHSELN. ?"_t);
    WriteQuestionRule(con, row(10));
    WriteAt(con, 6, row(12), 11, windows);
    con.SetTextColor(15);
    DrawFrame(con, 6, row(14), 74, row(19), 4);
    con.SetBackground(4);
    WriteAt(con, 7, row(15), 14, "       Sie müssen nun das STARTMENÜ öffnen, BEENDEN wählen"_t);
    WriteAt(con, 7, row(16), 10, "                          ════════════════  ══════════════"_t);
    WriteAt(con, 7, row(17), 14, "             und danach WINDOWS NEU STARTEN wählen."_t);
    WriteAt(con, 7, row(18), 10, "                        ══════════════════════════"_t);
    WriteAt(con, 33, row(15), 15, "STARTMENÜ"_t);
    WriteAt(con, 51, row(15), 15, "BEENDEN"_t);
    WriteAt(con, 31, row(17), 15, "WINDOWS NEU STARTEN"_t);
    con.GotoXY(79, 25);
    CursorOn(con);
    EndProgram(s.pc, status);
}

void DrawQuestion(Switcher& s, bool offerSwitch, bool cache) {
    namespace ss = switcher_screens;
    const TextView* why = cache ? ss::kCacheStopsSwitchLines : s.status == 0 ? ss::kSwitchNowLines : ss::kDriveTestLines;
    DrawScreen(s.con, ss::kHandModeQuestion, why);
    if (offerSwitch) DrawScreen(s.con, ss::kHandModeSwitchKey);
}

}  // namespace

uint8_t ShowHandModeQuestion(Switcher& s) {
    for (;;) {
        const bool cache = DetectDiskCache(s.pc) != kNoDiskCache;
        DrawBackground(s);
        if (s.currentSystem == kSystemWindows95)
            ShowHelpAndEnd(s, 0, "         DAZU MÜSSEN SIE AUS WINDOWS-95 DIESE FENSTER ÖFFNEN."_t,
                           kExitDone);
        const bool offerSwitch = s.status == 0 && !cache;
        DrawQuestion(s, offerSwitch, cache);
        for (bool redraw = false; !redraw;) {
            switch (s.con.ReadKey()) {
            case kKeyEsc: ShowSwitcherEndScreen(s);
            case kKeyF2:
                DrawBackground(s);
                ShowDriveOverview(s);
                redraw = true;
                break;
            case kKeyEnter:
                if (offerSwitch) return kStatusSwitchRequested;
                break;
            default: break;  // the 0 before a scan code and every other key
            }
        }
    }
}

void ShowWin95SwitchHelp(Switcher& s) {
    Console& con = s.con;
    SetFullScreenWindow(con);
    con.SetBackground(7);
    con.SetTextColor(15);
    con.ClearWindow();
    ShowHelpAndEnd(s, 1, "      DAZU MÜSSEN SIE AUS WINDOWS-95 DIESE DREI FENSTER ÖFFNEN.."_t,
                   kExitStartedInWin95Directory);
}

}  // namespace zw
