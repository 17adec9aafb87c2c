// The boot menu: the background, two boxes for the systems, the countdown at the first
// drawing and the key loop; a choice of the other system goes through the confirmation.
#include "switcher/boot_menu.h"

#include "switcher/drive_overview.h"
#include "switcher/menu_background.h"
#include "switcher/switch_confirmation.h"
#include "switcher/switcher_screens.h"
#include "switcher/title_frame.h"

namespace zw {

namespace {

// The selection before the first key or the end of the countdown.
constexpr SystemCode kNoSelection = kSystemUnknown;

namespace ss = switcher_screens;

// Where the count stands in the countdown's line.
constexpr uint8_t kCountColumn = 61;

void MsDosVersionLine(Text& out, TextView before, TextView dosVersion, TextView after) {
    out.Assign(before);
    out.AppendTruncating(dosVersion);
    out.AppendTruncating(after);
}

struct BoxTexts {
    Text upper;  // MS-DOS, with the DOS version in two of its lines
    TextView lower;
    bool upperHighlighted;
};

// The box texts by current system and selection; before the first choice the active
// system's box is the highlighted one.
void ChooseBoxTexts(const Switcher& s, SystemCode selection, BoxTexts& out) {
    const bool msDosCurrent = s.currentSystem == kSystemMsDos;
    if (msDosCurrent && selection != kSystemWindows95) {
        MsDosVersionLine(out.upper, " Das aktive Betriebssystem MS-DOS "_t, s.dosVersion,
                         " starten mit ENTER.!"_t);
        out.lower = " Und zum 2. Betriebssystem WINDOWS 95 mit den Pfeiltasten."_t;
        out.upperHighlighted = true;
    } else if (msDosCurrent) {
        MsDosVersionLine(out.upper, " Das aktuelle Betriebssystem MS-DOS "_t, s.dosVersion,
                         " nun deaktivieren."_t);
        out.lower = " Das 2. Betriebssystem WINDOWS 95 nun aktivieren mit ENTER "_t;
        out.upperHighlighted = false;
    } else if (selection == kSystemMsDos) {
        out.upper.Assign(" Das 2. Betriebssystem MS-DOS hier aktivieren mit ENTER..!"_t);
        out.lower = " Und das aktuelle Betriebssystem WINDOWS 95 deaktivieren.."_t;
        out.upperHighlighted = true;
    } else {
        out.upper.Assign(" Und zum 2. Betriebssystem MS-DOS hier mit der Pfeiltaste."_t);
        out.lower = " Das aktive Betriebssystem WINDOWS 95  starten mit ENTER.."_t;
        out.upperHighlighted = false;
    }
}

void DrawBoxes(Switcher& s, SystemCode selection) {
    Console& con = s.con;
    // The active system's box stood a row larger during the countdown; once the highlight
    // has left it, the rows it covered show the background again.
    if (selection != kNoSelection && selection != s.currentSystem) {
        if (s.currentSystem == kSystemMsDos) {
            RepaintBackgroundRow(con, 7);
        } else {
            RepaintBackgroundRow(con, 16);
            RepaintBackgroundRow(con, 17);
        }
    }
    BoxTexts texts;
    ChooseBoxTexts(s, selection, texts);
    const TextView lines[] = {texts.upper, texts.lower};
    DrawScreen(con, texts.upperHighlighted ? ss::kUpperBoxChosen : ss::kLowerBoxChosen, lines);
}

void DrawFullMenu(Switcher& s, SystemCode selection) {
    Console& con = s.con;
    DrawMenuBackground(con);
    DrawScreen(con, ss::kMenuFrame);
    DrawFooter(s);
    DrawBoxes(s, selection);
}

void WriteCount(Console& con, uint8_t row, uint8_t count) {
    con.SetBackground(kRed);
    con.SetTextColor(kYellow);
    con.GotoXY(kCountColumn, row);
    con.Write(count >= 10 ? static_cast<char>('0' + count / 10) : ' ');
    con.Write(static_cast<char>('0' + count % 10));
}

// The active box a row larger with the countdown line; counts down until a key waits or
// the count is 0. True when it ran out.
bool RunCountdown(Switcher& s) {
    Console& con = s.con;
    const bool msDos = s.currentSystem == kSystemMsDos;
    const uint8_t countRow = msDos ? 9 : 15;
    BoxTexts texts;
    ChooseBoxTexts(s, kNoSelection, texts);
    const TextView text = msDos ? texts.upper.view() : texts.lower;
    DrawScreen(con, msDos ? ss::kUpperCountdown : ss::kLowerCountdown, &text);
    do {
        s.pc.Delay(s.countdownStep);
        --s.countdown;
        WriteCount(con, countRow, s.countdown);
    } while (!s.pc.IsKeyWaiting() && s.countdown != 0);
    return s.countdown == 0;
}

}  // namespace

SystemCode ShowBootMenu(Switcher& s) {
    SystemCode selection = kNoSelection;
    DrawFullMenu(s, selection);
    const bool ranOut = RunCountdown(s);
    selection = s.currentSystem;
    if (ranOut) return selection;

    for (;;) {
        switch (s.con.ReadKey()) {
        case kKeyUp:
        case kKeyPgUp:
            selection = kSystemMsDos;
            DrawBoxes(s, selection);
            break;
        case kKeyDown:
        case kKeyPgDn:
            selection = kSystemWindows95;
            DrawBoxes(s, selection);
            break;
        case kKeyF2:
            DrawMenuBackground(s.con);
            DrawTitleFrame(s, TitleFrameBackground::kKeepBackground);
            DrawFooter(s);
            ShowDriveOverview(s);
            DrawFullMenu(s, selection);
            break;
        case kKeyEnter:
            // The diskette warning's status ends with the menu, whichever way it returns.
            if (selection == s.currentSystem ||
                ConfirmSwitch(s, selection) == Confirmation::kSwitch) {
                s.status = 0;
                return selection;
            }
            DrawFullMenu(s, selection);
            break;
        default:  // the 0 before a scan code and every other key
            break;
        }
    }
}

}  // namespace zw
