// The DoubleSpace warning's window; rows 12 and 14 say the same for every program.
#include "common/screen/dblspace_warning.h"

#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"

namespace zw {

void DrawDblspaceWarning(Console& con, uint8_t line, const DblspaceWarningTexts& texts) {
    OpenMessageWindow(con, 16);
    con.Write("        >> WARNUNG VOR DER FESTPLATTENKOMPRIMIERUNG DUBLESPACE <<        "_t);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    Text found;
    found.Assign("   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile "_t);
    found.AppendDecimal(line);
    found.AppendTruncating(" gefunden."_t);
    WriteMessageLine(con, 10, 14, found);
    WriteMessageLine(con, 11, 15, texts.notStarted);
    WriteMessageLine(con, 12, 15, "       Deaktivieren Sie Dblspace und überprüfen Sie danach Ihre "_t);
    WriteMessageLine(con, 13, 15, texts.holdsUp);
    WriteMessageLine(con, 14, 15, "     Aus Sicherheitsgründen wird auch ein vorgesetztes REM ignoriert!"_t);
    con.SetBackground(1);
    WriteAt(con, 5, 15, 14, texts.notice);
}

}  // namespace zw
