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

namespace zw {

namespace ss = switcher_screens;

namespace {

void DrawBackground(Switcher& s) {
    DrawMenuBackground(s.con);
    DrawTitleFrame(s, TitleFrameBackground::kKeepBackground);
    DrawFooter(s);
}

// A help table `lower` rows further down: the boxes' bottoms go with their tops.
constexpr size_t kMostHelpEntries = sizeof ss::kHelpBody / sizeof(ScreenEntry);
void DrawLowered(Console& con, const ScreenEntry* entries, size_t count, uint8_t lower, const TextView* slots) {
    ScreenEntry moved[kMostHelpEntries];
    for (size_t i = 0; i < count; ++i) {
        moved[i] = entries[i];
        moved[i].row = static_cast<uint8_t>(moved[i].row + lower);
        if (moved[i].step >= Step::kFrame && moved[i].step <= Step::kArea)
            moved[i].bottom = static_cast<uint8_t>(moved[i].bottom + lower);
    }
    DrawScreen(con, moved, count, slots);
}
template <size_t N>
void DrawLowered(Console& con, const ScreenEntry (&entries)[N], uint8_t lower, const TextView* slots = nullptr) {
    static_assert(N <= kMostHelpEntries);
    DrawLowered(con, entries, N, lower, slots);
}

[[noreturn]] void ShowHelpAndEnd(Switcher& s, uint8_t lower, TextView windows, uint8_t status) {
    DrawWindows95Help(s.con, lower, windows);
    EndProgram(s.pc, status);
}

void DrawQuestion(Switcher& s, bool offerSwitch, bool cache) {
    const TextView* why = cache ? ss::kCacheStopsSwitchLines : s.status == 0 ? ss::kSwitchNowLines : ss::kDriveTestLines;
    DrawScreen(s.con, ss::kHandModeQuestion, why);
    if (offerSwitch) DrawScreen(s.con, ss::kHandModeSwitchKey);
}

}  // namespace

void DrawWindows95Help(Console& con, uint8_t lower, TextView windows) {
    SetFullScreenWindow(con);
    DrawLowered(con, ss::kHelpTitle, static_cast<uint8_t>(2 * lower));
    DrawLowered(con, ss::kHelpBody, lower, &windows);
    con.GotoXY(79, 25);
    CursorOn(con);
}

uint8_t ShowHandModeQuestion(Switcher& s) {
    for (;;) {
        const bool cache = DetectDiskCache(s.pc) != kNoDiskCache;
        DrawBackground(s);
        if (s.currentSystem == kSystemWindows95)
            ShowHelpAndEnd(s, 0, ss::kOpenTheseWindows, kExitDone);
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
    con.SetBackground(kLightGrey);
    con.SetTextColor(kWhite);
    con.ClearWindow();
    ShowHelpAndEnd(s, 1, ss::kOpenThreeWindows, kExitStartedInWin95Directory);
}

}  // namespace zw
