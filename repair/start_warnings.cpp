// The disk-cache and DoubleSpace warnings of the repair program.
#include "repair/start_warnings.h"

#include "common/dblspace_line.h"
#include "common/disk_cache.h"
#include "common/screen/frames.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "repair/repair_titles.h"

namespace zw {

namespace {

constexpr uint8_t kHelpLineDblspace = 25;

void DrawDiskCacheWarning(Console& con, DiskCacheResult cache) {
    ShowTitleBar(con, kRepairTitle);
    con.SetTextColor(14);
    DrawFrame(con, 2, 7, 77, 16, 4);
    DrawShadow(con, 2, 7, 77, 16, 0);
    con.SetBackground(4);
    WriteAt(con, 4, 8, 15, "           ACHTUNG! EIN DATENTRÄGER-CACHE-PROGRAMM IST AKTIV."_t);
    if (cache == kDiskCacheDevice) {
        WriteAt(con, 4, 10, 14, "      Ein TSR Programm wie SMARTDRV wird die Datenreparatur oder     "_t);
        WriteAt(con, 4, 11, 14, "       Deinstallation behindern und den Bootsektor beschädigen.      "_t);
    } else {
        WriteAt(con, 4, 10, 14, "   DAS AKTIVE DATENTRÄGER-CACHE-PROGRAMM SMARTDRV WURDE ERKANNT UND  "_t);
        WriteAt(con, 4, 11, 14, "          KANN DIE SYSTEMDATEIEN UND DEN BOOTSEKTOR ZERSTÖREN.       "_t);
    }
    WriteAt(con, 4, 13, 15, "   BRECHEN SIE UNBEDINGT HIER AB UND DEAKTIVIEREN SIE ERST SMARTDRV.   "_t);
    WriteAt(con, 4, 14, 15, "         GEHEN SIE KEIN RISIKO EIN, SONDERN STARTEN SIE EINFACH         "_t);
    WriteAt(con, 4, 15, 15, "             DEN PC MIT DER NEUEN ZWEIWELT-NOTSTARTDISKETTE.           "_t);
    DrawKeyLabel(con, kLabelEscCancel);
    DrawKeyLabel(con, 34, 77, kLabelRedWhite, " LEERTASTE = WEITER, ABER MIT RISIKO..? "_t);
}

void DrawDblspaceWarning(Console& con, uint8_t line) {
    OpenMessageWindow(con, 16);
    con.Write("        >> WARNUNG VOR DER FESTPLATTENKOMPRIMIERUNG DUBLESPACE <<        "_t);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    Text found;
    found.Assign("   Der Eintrag DBLSPACE wurde in der CONFIG.SYS in Zeile "_t);
    found.AppendDecimal(line);
    found.AppendTruncating(" gefunden."_t);
    WriteMessageLine(con, 10, 14, found);
    WriteMessageLine(con, 11, 15, "          Notstart darf nicht mit Dblspace gestartet werden."_t);
    WriteMessageLine(con, 12, 15, "       Deaktivieren Sie Dblspace und überprüfen Sie danach Ihre "_t);
    WriteMessageLine(con, 13, 15, "  Konfigurationsdatei Config.sys, denn dieser Eintrag hält Notstart an."_t);
    WriteMessageLine(con, 14, 15, "     Aus Sicherheitsgründen wird auch ein vorgesetztes REM ignoriert!"_t);
    con.SetBackground(1);
    WriteAt(con, 5, 15, 14, " Sie müssen leider hier abbrechen und den erkannten Fehler beseitigen.!"_t);
    DrawKeyLabel(con, kLabelEscCancel);
}

}  // namespace

void CheckDiskCacheAtStart(Repair& r) {
    const DiskCacheResult cache = DetectDiskCache(r.pc);
    if (cache == kNoDiskCache) return;
    DrawDiskCacheWarning(r.con, cache);
    if (WaitForKey(r.con, kKeyEsc, kKeySpace) == kKeyEsc) EndRepair(r);
}

void CheckDblspaceAtStart(Repair& r) {
    uint8_t line = 0;
    if (!FindDblspaceLine(r.pc, line)) return;
    for (;;) {
        DrawDblspaceWarning(r.con, line);
        // F1 arrives as 0 and its scan code; the 0 matches nothing.
        if (WaitForKey(r.con, kKeyEsc, kKeyF1) == kKeyEsc) CancelRepair(r);
        ShowHelpText(r.pc, r.con, kHelpLineDblspace);
    }
}

}  // namespace zw
