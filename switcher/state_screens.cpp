// State screens of the start check: what of the saved data is still missing, and the
// completion action ENTER asks for. The checks run in a fixed order; the first that
// applies draws the screen.
#include "switcher/state_screens.h"

#include "common/disk/boot_sector_files.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "switcher/closing_screens.h"

namespace zw {

namespace {

constexpr uint8_t kWhite = 15, kYellow = 14, kLightCyan = 11, kLightGreen = 10, kBlink = 16;

constexpr TextView kRetryFirst =
    "  Bei erneuter Fehlermeldung hilft nur die Zweiwelt-Notstartdiskette. "_t;
constexpr TextView kRetryLater =
    "  SIE KÖNNEN ES ERNEUT VERSUCHEN, ODER DIE NOTSTARTDISKETTE STARTEN.. "_t;
constexpr TextView kUninstallOrRepair =
    "     - DEINSTALLIEREN ODER REPARIEREN MIT DER NOTSTARTDISKETTE -      "_t;
constexpr TextView kPrepared =
    "      Die neuen Verzeichnisse von Windows 95 wurden vorbereitet.      "_t;
constexpr TextView kFound =
    "       Die neuen Verzeichnisse von Windows 95 wurden gefunden.        "_t;
constexpr TextView kFaultFound =
    "Bei den gesicherten System,- oder Bootdaten wurde ein Fehler gefunden."_t;
constexpr TextView kEnterTries =
    "  MIT ENTER WIRD DAS PROGRAMM VERSUCHEN DIESEN FEHLER ZU BESEITIGEN.  "_t;
constexpr TextView kFourStarts =
    " ZWEIWELT BENÖTIGT ZUR DATENKONTROLLE 4 BOOTSTARTS UNTER WINDOWS-95.! "_t;

constexpr TextView kBlankLine =
    "                                                                      "_t;

TextView RetryLine(const Switcher& s) { return s.passCounter == 0 ? kRetryFirst : kRetryLater; }

void Line(Switcher& s, uint8_t row, uint8_t colour, TextView text) {
    WriteMessageLine(s.con, row, colour, text);
}

void OpenStateWindow(Switcher& s, TextView heading) {
    s.status = 1;
    OpenMessageWindow(s.con, 16);
    Line(s, 8, kYellow, heading);
}

// The key labels and the wait. ENTER returns the action only where a repair is offered;
// the letter l leaves the screen at once with the action as it stands.
uint8_t WaitOnStateScreen(Switcher& s, bool repair, uint8_t action) {
    if (repair) DrawKeyLabel(s.con, kLabelEnterDataRepair);
    const bool boot = s.startMode == kBootMode;
    DrawKeyLabel(s.con, boot ? kLabelSpaceContinueStart : kLabelEscCancel);
    for (;;) {
        const uint8_t key = WaitForKey(s.con, kKeyEnter, boot ? kKeySpace : kKeyEsc, 'l');
        if (key == 'l') return action;
        if (key == kKeyEnter) {
            if (repair) return action;
            continue;
        }
        if (boot) ShowContinueScreen(s);
        ShowSwitcherEndScreen(s);
    }
}

bool Prepared(const StartCheckPass& p) { return p.directoryState < kSetUpOnC; }

}  // namespace

uint8_t ShowDosStateScreen(Switcher& s, StartCheckPass& p) {
    s.status = 0;
    uint8_t action = 0;
    const bool backupsComplete = p.backupsMissing == 0;
    const bool callLinePresent = p.callLineMissing == 0;
    const bool bothMarkers = p.dataSavedMarker && p.floppyCompleteMarker;
    if (!Prepared(p) && p.inactiveSetMissing == 0 && callLinePresent && backupsComplete &&
        bothMarkers)
        return 0;

    static constexpr TextView kHeadings[4] = {
        " <<<  WINDOWS-95-INSTALLATION WURDE AUF LAUFWERK C: VORBEREITET.  >>> "_t,
        " <<<  WINDOWS-95-INSTALLATION WURDE AUF LAUFWERK D: VORBEREITET.  >>> "_t,
        "          <<<<  WINDOWS-95 AUF LAUFWERK C: INSTALLIERT  >>>>          "_t,
        "          <<<<  WINDOWS-95 AUF LAUFWERK D: INSTALLIERT  >>>>          "_t,
    };
    OpenStateWindow(s, kHeadings[p.directoryState - kPreparedOnC]);
    const bool onC = p.directoryState == kPreparedOnC;

    if (Prepared(p) && (backupsComplete || callLinePresent)) {
        Line(s, 10, kLightCyan, kUninstallOrRepair);
        Line(s, 11, kWhite, kPrepared);
        Line(s, 12, kWhite, " Nun starten Sie Ihr altes Windows und installieren WINDOWS-95-UPDATE,"_t);
        Line(s, 13, kWhite, onC ? "                aber nur im Verzeichnis C:\\WIN-95.                    "_t
                                : "                aber nur im Verzeichnis D:\\WIN-95.                    "_t);
        Line(s, 14, kWhite, "  Erst wenn Windows 95 komplett ist starten Sie diese Datei erneut !  "_t);
        Line(s, 15, kLightGreen + kBlink,
             ">>                                                                  <<"_t);
        s.con.SetTextColor(kLightGreen);
        s.con.GotoXY(9, 15);
        s.con.Write(onC ? "ACHTEN SIE DARAUF, IHR ALTES WINDOWS NUR IN C:\\WIN-95 ZU STARTEN"_t
                        : "ACHTEN SIE DARAUF, IHR ALTES WINDOWS NUR IN D:\\WIN-95 ZU STARTEN"_t);
        return WaitOnStateScreen(s, false, action);
    }
    if (Prepared(p)) {
        Line(s, 10, kLightCyan, kUninstallOrRepair);
        Line(s, 11, kWhite, kPrepared);
        Line(s, 12, kWhite, kFaultFound);
        Line(s, 13, kYellow, kEnterTries);
        Line(s, 15, kWhite, RetryLine(s));
        return WaitOnStateScreen(s, true, 1);
    }
    // Both markers with everything complete returned at the top already.
    action = 5;
    if (bothMarkers) {
        action = 2;
        Line(s, 11, kWhite, kFound);
        Line(s, 12, kWhite, kFaultFound);
        Line(s, 13, kYellow, kEnterTries);
        Line(s, 15, kWhite, RetryLine(s));
    } else if (p.dataSavedMarker) {
        action = 3;
        Line(s, 11, kWhite, "       Die neuen Verzeichnisse von Windows 95 sind nun fertig.        "_t);
        Line(s, 12, kWhite, " Die Systemdaten von Windows-95 müssen nun nur noch gesichert werden. "_t);
        Line(s, 13, kYellow, "    MIT ENTER WIRD DAS PROGRAMM DIE NOCH FEHLENDEN DATEN SPEICHERN.   "_t);
        Line(s, 14, kYellow, "              ** DANACH IST ZWEIWELT ENTGÜLITIG AKTIV **              "_t);
        Line(s, 15, kWhite, s.passCounter == 0
                                ? "    Legen Sie nun auch die Zweiwelt-Notstartdiskette in Laufwerk A:   "_t
                                : kRetryLater);
    } else {
        Line(s, 11, kWhite, kFound);
        Line(s, 12, kWhite, "Bei den gesicherten Systemdaten wurde ein unbekannter Fehler gefunden."_t);
        Line(s, 13, kYellow, kEnterTries);
        Line(s, 15, kWhite, RetryLine(s));
    }
    return WaitOnStateScreen(s, true, action);
}

uint8_t ShowW95StateScreen(Switcher& s, StartCheckPass& p) {
    // A failed save of Windows 95's boot sector keeps its error in the status, so a start
    // that finds nothing else missing ends on the unknown-error screen, not in the menu.
    if (s.status != kBootFileNotRecreated && s.status != kBootFileNotCreated) s.status = 0;
    if (p.inactiveSetMissing == 0 && p.callLineMissing == 0 && p.backupsMissing == 0 &&
        p.dataSavedMarker)
        return 0;

    uint8_t action = 5;
    OpenStateWindow(s, p.directoryState == kSetUpOnC
                           ? "     <<<<  WINDOWS-95 AUF LAUFWERK C: INSTALLIERT UND AKTIV  >>>>     "_t
                           : "     <<<<  WINDOWS-95 AUF LAUFWERK D: INSTALLIERT UND AKTIV  >>>>     "_t);
    Line(s, 11, kWhite, kFourStarts);
    const bool counted = s.bootCounter == 4;
    if (counted && (p.dataSavedMarker == 0 || p.backupsMissing != 0)) {
        action = 2;
        Line(s, 10, kWhite, "       Die Zweiweltdaten für WINDOWS-95 sind noch unvollständig.      "_t);
        Line(s, 11, kWhite, kBlankLine);
        Line(s, 12, kYellow, "        WENN SIE WINDOWS-95 NUN VOLLSTÄNDIG INSTALLIERT HABEN,        "_t);
        Line(s, 13, kYellow, "  DANN MÜSSEN SIE JETZT DIESE DATEN SICHERN UND ZWEIWELT AKTIVIEREN.  "_t);
        Line(s, 15, kWhite, s.passCounter == 0
                                ? "      Bei erneuter Fehlermeldung PC unter Windows-95 neu starten.     "_t
                                : "     ERST DEN PC NEU STARTEN, DANN DIE NOTSTARTDISKETTE PROBIEREN.    "_t);
    } else if (counted && (p.callLineMissing || p.inactiveSetMissing)) {
        action = 1;
        Line(s, 10, kWhite, kFound);
        Line(s, 11, kWhite, kFaultFound);
        Line(s, 12, kYellow, "  NUR WENN SIE SICHER SIND, WINDOWS-95 WURDE VOLLSTÄNDIG INSTALLIERT, "_t);
        Line(s, 13, kYellow, "         DANN KÖNNEN SIE VERSUCHEN DIESEN FEHLER ZU BESEITIGEN.       "_t);
        Line(s, 15, kWhite, RetryLine(s));
    } else if (!counted && s.startMode == kBootMode) {
        if (s.bootCounter == 0) {
            Line(s, 12, kWhite, "      DIESER 1. BOOTSTART WURDE VON ZWEIWELT SOEBEN REGISTRIERT..      "_t);
        } else {
            Line(s, 12, kWhite, "    BEI DER NEUINSTALLATION WURDE ERST DER   BOOTSTART REGISTRIERT.    "_t);
            // The count stands in the middle of the line's three-blank gap.
            s.con.SetTextColor(kYellow);
            s.con.GotoXY(47, 12);
            s.con.Write(static_cast<char>('0' + s.bootCounter));
        }
        Line(s, 14, kYellow, "           LEERTASTE DRÜCKEN UND MIT DIESEM BOOTSTART WEITER.         "_t);
    }
    return WaitOnStateScreen(s, counted, action);
}

}  // namespace zw
