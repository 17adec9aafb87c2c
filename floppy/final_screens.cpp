// Markers, the final screen and its key loop, the restart screen, the warm restart.
#include "floppy/final_screens.h"

#include "common/disk/marker_files.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/disk_cache.h"
#include "common/restart.h"
#include "common/screen/frames.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "common/types.h"

namespace zw {

namespace {

constexpr uint8_t kBlink = 16;

constexpr TextView kMarkerDirectories[] = {"C:\\SYSTEME"_t, "A:\\SYSTEME"_t};

void WriteMarkers(Machine& pc) {
    for (TextView directory : kMarkerDirectories) {
        WriteMarkerFile(pc, directory, "001"_t, MarkerWriter::kFirstRun);
        WriteMarkerFile(pc, directory, "DAT"_t, MarkerWriter::kFirstRun);
    }
}

void FillArea(Console& con, uint8_t x1, uint8_t y1, uint8_t x2, uint8_t y2, uint8_t background) {
    con.SetWindow(x1, y1, x2, y2);
    con.SetBackground(background);
    con.ClearWindow();
    SetFullScreenWindow(con);
}

void DrawFinalScreen(Console& con, bool diskCacheActive) {
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    WriteMessageLine(con, 8, 14, "        >>> DIE ZWEIWELT-NOTSTARTDISKETTE WURDE NEU ANGELEGT. <<<        "_t);
    WriteMessageLine(con, 11, 15, "   UM SPEICHERFEHLER ZU VERMEIDEN, MUSS DER PC VOR DER INSTALLATION UND  "_t);
    WriteMessageLine(con, 12, 15, "                NACH DER INSTALLATION NEU GESTARTET WERDEN.  "_t);
    WriteMessageLine(con, 13, 11, "          BESCHRIFTEN SIE DIESE DISKETTE MIT  ZWEIWELT-NOTSTART.         "_t);
    WriteMessageLine(con, 14, 14, "  Bitte nehmen Sie für diesen Startvorgang die Zweiwelt-Notstartdiskette "_t);
    WriteMessageLine(con, 15, 14, "            aus dem Diskettenlaufwerk A und drücken danach Enter.   "_t);
    DrawKeyLabel(con, 54, 77, kLabelRedWhite, " ENTER = PC-Neustart! "_t);
    if (!diskCacheActive) return;
    con.SetTextColor(15);
    DrawFrame(con, 3, 19, 77, 22, 4);
    DrawShadow(con, 3, 19, 77, 22, 0);
    con.SetBackground(4);
    WriteAt(con, 4, 20, 14 + kBlink,
            "≡->                                                                   <-≡"_t);
    WriteAt(con, 8, 20, 15, "ACHTUNG SMARTDRV IST AKTIV, BITTE UNBEDINGT 30 SEKUNDEN ABWARTEN."_t);
    WriteAt(con, 4, 21, 14, "               ERST DANACH MIT ENTER DEN PC NEU STARTEN. "_t);
}

// ENTER goes on once drive A: is empty; ESC only says that there is no way back.
void WaitForFloppyOut(FirstRun& f) {
    Console& con = f.con;
    for (;;) {
        if (WaitForKey(con, kKeyEnter, kKeyEsc) == kKeyEsc) {
            con.SetBackground(4);
            WriteAt(con, 23, 10, 14 + kBlink, " Hier ist kein Abbruch möglich.! "_t);
            continue;
        }
        const bool floppyIn = EnterDirectory(f.pc, "A:\\"_t).ok();
        (void)EnterDirectory(f.pc, f.startDirectory);
        if (!floppyIn) return;
        FillArea(con, 8, 9, 72, 13, 3);
        FillArea(con, 10, 10, 70, 12, 1);
        con.SetBackground(1);
        WriteAt(con, 12, 11, 15, " BITTE ERST DIE NOTSTARTDISKETTE AUS DEM LAUFWERK NEHMEN."_t);
    }
}

void DrawRestartScreen(Console& con) {
    con.SetTextColor(0);
    DrawFrame(con, 17, 10, 62, 12, 2);
    DrawShadow(con, 17, 10, 62, 12, 0);
    con.SetBackground(2);
    WriteAt(con, 18, 11, 0, "  EINE ERSATZKONFIGURATION WIRD GESTARTET."_t);
    con.SetBackground(0);
    WriteAt(con, 33, 13, 11 + kBlink, "- Neustart! -"_t);
    con.SetTextColor(11 + kBlink);
    DrawFrame(con, 3, 19, 77, 22, 4);
    DrawShadow(con, 3, 19, 77, 22, 0);
    con.SetBackground(4);
    WriteAt(con, 8, 20, 11, "  WENN DER PC NUN LÄNGERE ZEIT NICHT MEHR REAGIERT, KEINE PANIK, "_t);
    WriteAt(con, 8, 21, 11, "    SONDERN DEN PC EINFACH AUSSCHALTEN UND WIEDER EINSCHALTEN."_t);
}

}  // namespace

void FinishAndRestart(FirstRun& f) {
    WriteMarkers(f.pc);
    const DiskCacheResult cache = DetectDiskCache(f.pc);
    DrawFinalScreen(f.con, cache == kDiskCacheMultiplex || cache == kDiskCacheDevice);
    WaitForFloppyOut(f);
    DrawRestartScreen(f.con);
    WarmRestart(f.pc);
}

}  // namespace zw
