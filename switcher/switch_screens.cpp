// The switch's stop and wait screens.
#include "switcher/switch_screens.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk_cache.h"
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/key_wait.h"
#include "switcher/title_frame.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

TextView BootSectorErrorLine(uint8_t error, SystemCode system) {
    const bool dos = system == kSystemMsDos;
    switch (error) {
        case kBootFileNotRecreated:
            return dos ? "Die Datei C:\\SYSTEME\\BOOT-DOS.─── konnte nicht überschrieben werden.?"_t
                       : "Die Datei C:\\SYSTEME\\BOOT-W95.─── konnte nicht überschrieben werden.?"_t;
        case kBootFileNotCreated:
            return dos ? "Die Datei C:\\SYSTEME\\BOOT-DOS.─── konnte nicht neu angelegt werden..?"_t
                       : "Die Datei C:\\SYSTEME\\BOOT-W95.─── konnte nicht neu angelegt werden..?"_t;
        case kBootFileNotOpened:
            return dos ? "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-DOS.───, kein Wechsel.!"_t
                       : "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-W95.───, kein Wechsel.!"_t;
        default:
            return "  Der Bootsektor wurde nicht fehlerfrei geschrieben, kein Wechsel.!  "_t;
    }
}

}  // namespace

void ShowMissingTargetScreen(Switcher& s, SystemCode chosen) {
    Console& con = s.con;
    SetFullScreenWindow(con);
    con.SetTextColor(14);
    DrawFrame(con, 2, 7, 77, 23, 3);
    DrawShadow(con, 2, 7, 77, 23, 0);
    con.SetTextColor(14 + 16);
    DrawFrame(con, 4, 17, 75, 22, 3);
    con.SetBackground(3);
    WriteAt(con, 3, 8, 0,
            chosen == kSystemWindows95
                ? "     DIE ZIELDATEN VON WINDOWS-95 FEHLEN, ODER WURDEN NICHT GEFUNDEN."_t
                : "       DIE ZIELDATEN VON MS-DOS FEHLEN, ODER WURDEN NICHT GEFUNDEN.  "_t);
    WriteAt(con, 5, 10, 0, "       Ein TSR Programm hat beim letzten Betriebssytemwechsel"_t);
    WriteAt(con, 5, 11, 0, "das Zurückschreiben der Daten verzögert, oder Dateien wurden gelöscht."_t);
    WriteAt(con, 5, 13, 0, "    SMARTDRV DEAKTIVIEREN, ODER DATEN IM PAPIERKORB VON WINDOWS-95."_t);
    WriteAt(con, 5, 14, 0, "   Lesen Sie dazu in den Handbüchern von MS-DOS und WINDOWS-95 nach."_t);
    WriteAt(con, 5, 16, 9, "       DATENFEHLER MIT DER ZWEIWELT-NOTSTARTDISKETTE ÜBERPRÜFEN."_t);
    WriteAt(con, 5, 18, 14, " DAS PROGRAMM VERSUCHT DEN GESTARTETEN SYSTEMWECHSEL ZU REAKTIVIEREN."_t);
    WriteAt(con, 5, 19, 15, "  BITTE WARTEN SIE AB, BIS ALLE DATEN ZURÜCKGESCHRIEBEN SIND UND DIE"_t);
    WriteAt(con, 5, 20, 15, "    LAUFWERKSANZEIGE DER FESTLATTE KEINE AKTIVITÄTEN MEHR ANZEIGT."_t);
    WriteAt(con, 5, 21, 15, "             DRÜCKEN SIE BITTE ERST DANACH DIE ENTERTASTE."_t);
}

void ShowBootSectorErrorScreen(Switcher& s, uint8_t error) {
    Console& con = s.con;
    const SystemCode named = error == kBootFileNotOpened ? s.chosenSystem : s.currentSystem;
    SetFullScreenWindow(con);
    con.SetTextColor(0);
    DrawFrame(con, 24, 2, 54, 4, 2);
    con.SetBackground(2);
    WriteAt(con, 26, 3, 0, " SYSTEMWECHSEL ANGEHALTEN.! "_t);
    DrawFrame(con, 4, 18, 76, 21, 2);
    con.SetBackground(2);
    WriteAt(con, 6, 19, 0, "       ***  SCHWERER FEHLER BEI DER BOOTSEKTORSICHERUNG !  ***"_t);
    WriteAt(con, 6, 20, 1, BootSectorErrorLine(error, named));
    con.SetBackground(4);
    WriteAt(con, 26, 24, 15, "  Bitte Leertaste drücken... "_t);
    WaitForKey(con, kKeySpace);
    // The switch made C:\SYSTEME current; the boot goes on from the root it started in.
    (void)ChangeDirectory(s.pc, kRootC);
    SetFullScreenWindow(con);
    CursorOn(con);
    con.SetBackground(0);
    con.SetTextColor(7);
    con.ClearWindow();
    EndProgram(s.pc, kExitCancelled);
}

void ShowCacheWaitScreen(Switcher& s) {
    Console& con = s.con;
    const DiskCacheResult cache = DetectDiskCache(s.pc);
    DrawTitleFrame(s, TitleFrameBackground::kClearScreen);
    SetFullScreenWindow(con);
    con.SetBackground(1);
    WriteAt(con, 4, 8, 14, "           ACHTUNG! EIN DATENTRÄGER-CACHE-PROGRAMM IST AKTIV."_t);
    if (cache == kDiskCacheDevice) {
        WriteAt(con, 4, 10, 14, "     Ein TSR Programm wie SMARTDRV kann den Betriebssystemwechsel  "_t);
        WriteAt(con, 4, 11, 14, "           behindern und dabei den Bootsektor beschädigen."_t);
    } else {
        WriteAt(con, 4, 10, 14, "   DAS AKTIVE DATENTRÄGER-CACHE-PROGRAMM SMARTDRV WURDE ERKANNT UND"_t);
        WriteAt(con, 4, 11, 14, "           STÖRT PC-ZWEIWELT ERHEBLICH BEIM SYSTEMWECHSEL."_t);
    }
    WriteAt(con, 4, 12, 15, "BITTE WARTEN SIE EINE MINUTE, ODER BIS ALLE DATEN ZURÜCKGESCHRIEBEN SIND,"_t);
    WriteAt(con, 4, 13, 15, " UND DIE LAUFWERKSANZEIGE DER FESTLATTE KEINE AKTIVITÄTEN MEHR ANZEIGT."_t);
    WriteAt(con, 4, 15, 14 + 16, "      ──────>                                           <──────"_t);
    WriteAt(con, 21, 15, 15, "ERST DANACH DIE LEERTASTE DRÜCKEN !"_t);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
