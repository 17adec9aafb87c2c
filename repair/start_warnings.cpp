// The disk-cache and DoubleSpace warnings of the repair program.
#include "repair/start_warnings.h"

#include "common/dblspace_line.h"
#include "common/disk_cache.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/frames.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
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

constexpr DblspaceWarningTexts kRepairDblspace = {
    "          Notstart darf nicht mit Dblspace gestartet werden."_t,
    "  Konfigurationsdatei Config.sys, denn dieser Eintrag hält Notstart an."_t,
    kDblspaceMustStop,
};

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
        DrawDblspaceWarning(r.con, line, kRepairDblspace);
        DrawKeyLabel(r.con, kLabelEscCancel);
        // F1 arrives as 0 and its scan code; the 0 matches nothing.
        if (WaitForKey(r.con, kKeyEsc, kKeyF1) == kKeyEsc) CancelRepair(r);
        ShowHelpText(r.pc, r.con, kHelpLineDblspace);
    }
}

}  // namespace zw
