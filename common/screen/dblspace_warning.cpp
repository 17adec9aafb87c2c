// The DoubleSpace warning's window; rows 12 and 14 say the same for every program.
#include "common/screen/dblspace_warning.h"

#include "common/screen/rule_line.h"
#include "common/screen/screen_table.h"

namespace zw {

namespace {

using namespace screen;

// Slots the line of the finding, then the program's three texts.
constexpr ScreenEntry kDblspaceWarning[] = {
    MessageWindow(16),
    Line(8, kYellow, "        >> WARNUNG VOR DER FESTPLATTENKOMPRIMIERUNG DUBLESPACE <<        "_t),
    Line(9, kLightCyan, kDoubleRule),
    Slot(4, 10, kYellow, 0),
    Slot(4, 11, kWhite, 1),
    Line(12, kWhite, "       Deaktivieren Sie Dblspace und überprüfen Sie danach Ihre "_t),
    Slot(4, 13, kWhite, 2),
    Line(14, kWhite, "     Aus Sicherheitsgründen wird auch ein vorgesetztes REM ignoriert!"_t),
    Background(kBlue),
    Slot(5, 15, kYellow, 3),
};

}  // namespace

void DrawDblspaceWarning(Console& con, uint8_t line, const DblspaceWarningTexts& texts) {
    Text found;
    found.Assign("   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile "_t);
    found.AppendDecimal(line);
    found.AppendTruncating(" gefunden."_t);
    const TextView slots[] = {found, texts.notStarted, texts.holdsUp, texts.notice};
    DrawScreen(con, kDblspaceWarning, slots);
}

}  // namespace zw
