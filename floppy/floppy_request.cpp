// The floppy request screen: the same texts stand around the floppy test.
#include "floppy/floppy_request.h"

#include "common/disk/rescue_floppy_check.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rescue_floppy_screens.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "common/types.h"
#include "floppy/abort_confirmation.h"

namespace zw {

namespace {

constexpr uint8_t kBlink = 16;
constexpr TextView kHeading = "     >>> ANLEGEN EINER ZWEIWETT-NOTSTARTDISKETTE FÜR ALLE FÄLLE. <<<     "_t;

// Heading, rule, the three explanation lines and the two closing lines.
void DrawRequestTexts(Console& con) {
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 8, 14, kHeading);
    WriteMessageLine(con, 11, 14, "      Sollten während der Arbeit mit Zweiwelt versehentlich Dateien      "_t);
    WriteMessageLine(con, 12, 14, "     gelöscht werden, können Sie mit dieser Diskette den PC  starten,    "_t);
    WriteMessageLine(con, 13, 14, "   Dateien der Betriebssysteme reparieren, oder wieder deinstallieren..  "_t);
    WriteMessageLine(con, 14, 11, "    - Bis Installationsende nicht abbrechen vermeidet Systemfehler. -    "_t);
    WriteMessageLine(con, 15, 15, "    NUN UNBEDINGT EINE NEUE DISKETTE EINLEGEN UND MIT ENTER STARTEN.     "_t);
}

constexpr FloppyTestLook kFirstRunFloppyTest{DrawRequestTexts, true, &kLabelEscCancelCyan};

void DrawRequestScreen(FirstRun& f) {
    Console& con = f.con;
    if (f.versionCode == kVersionCodeMsDos) {
        DrawRequestTexts(con);
        WriteMessageLine(con, 9, 11, " Bitte eine Neue, formatierte Diskette in Diskettenlaufwerk A: einlegen. "_t);
        DrawKeyLabel(con, 3, 21, kLabelRedYellow, " ESC = Abbruch"_t);
        WriteAt(con, 19, 20, 14 + kBlink, "?"_t);
        DrawKeyLabel(con, 54, 77, kLabelRedWhite, "   ENTER =  STARTEN   "_t);
        return;
    }
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    WriteMessageLine(con, 8, 14, kHeading);
    WriteMessageLine(con, 12, 15, "    FEHLER DIE NOTSTARTDISKETTE DARF NUR UNTER MS-DOS ANGELEGT WERDEN    "_t);
    WriteMessageLine(con, 13, 15 + kBlink, "    ─────────────────────────────────────────────────────────────────    "_t);
    WriteMessageLine(con, 15, 14, "             Ohne ZWEIWELT-NOTSTARTDISKETTE keine Installation.          "_t);
    ClearKeyBand(con);
    DrawKeyLabel(con, kLabelEscCancelCyan);
}

}  // namespace

void RequestNewFloppy(FirstRun& f) {
    for (;;) {
        DrawRequestScreen(f);
        const uint8_t key = f.versionCode == kVersionCodeMsDos
                                ? WaitForKey(f.con, kKeyEnter, kKeyEsc)
                                : WaitForKey(f.con, kKeyEsc);
        if (key == kKeyEsc) {
            ConfirmAbort(f);
            continue;
        }
        // A problem screen's ESC asks the same question, then the test runs again.
        for (;;) {
            uint8_t state = kNewFloppyMode;
            TestRescueFloppy(f.pc, f.con, state, kFirstRunFloppyTest);
            if (state == 0) return;
            ConfirmAbort(f);
        }
    }
}

}  // namespace zw
