// The switch confirmation: a red box over the menu's background, ESC and ENTER labels, and
// the diskette warning.
#include "switcher/switch_confirmation.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/floppy_check.h"
#include "common/screen/frames.h"
#include "switcher/menu_background.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

// Status while the diskette warning is shown.
constexpr uint8_t kStatusDisketteInDrive = 22;

// A red box with shadow on rows 18 to 20 and its text at row 19.
void DrawLabel(Console& con, uint8_t x1, uint8_t x2, uint8_t colour, TextView text) {
    con.SetTextColor(colour);
    DrawFrame(con, x1, 18, x2, 20, 4);
    DrawShadow(con, x1, 18, x2, 20, 0);
    con.SetBackground(4);
    WriteAt(con, static_cast<uint8_t>(x1 + 1), 19, colour, text);
}

void DrawConfirmation(Console& con, SystemCode selection) {
    DrawMenuBackground(con);
    SetFullScreenWindow(con);
    DrawFrame(con, 10, 8, 70, 15, 4);
    DrawShadow(con, 10, 8, 70, 15, 0);
    con.SetBackground(4);
    WriteAt(con, 11, 9, 14, "   ** ACHTUNG SIE HABEN BETRIEBSSYSTEMWECHSEL GEWÄHLT **"_t);
    WriteAt(con, 11, 10, 14, "   "_t);
    for (uint8_t i = 0; i < 53; ++i) con.Write(static_cast<char>(196));
    WriteAt(con, 11, 12, 15, "   Bitte alle Disketten aus den Laufwerken entfernen und  "_t);
    WriteAt(con, 11, 13, 15,
            selection == kSystemWindows95
                ? "    den Betriebssystemwechsel zu WINDOWS 95 bestätigen. "_t
                : "   den Betriebssystemwechsel zu MS-DOS erneut bestätigen. "_t);

    DrawLabel(con, 4, 31, 14, " ESC = ZURÜCK ZUR AUSWAHL"_t);
    DrawLabel(con, 47, 76, 15, " ENTER = WECHSEL BESTÄTIGEN"_t);

    con.SetTextColor(14);
    DrawFrame(con, 27, 2, 53, 4, 5);
    DrawShadow(con, 27, 2, 53, 4, 0);
    con.SetBackground(5);
    WriteAt(con, 28, 3, 14, " SYSTEMWECHSEL GESTARTET"_t);
}

// True when drive A: is empty; otherwise the warning goes up. C:\ is current afterwards.
bool DriveAEmpty(Switcher& s) {
    const RememberedDirectory onA(s.pc, kDriveA);
    const bool diskette = DisketteInDriveA(s.pc);
    onA.PutBack(s.pc);
    if (diskette) {
        s.status = kStatusDisketteInDrive;
        Console& con = s.con;
        con.SetBackground(1);
        WriteAt(con, 17, 13, 14 + 16, " ->                                         <- "_t);
        WriteAt(con, 21, 13, 15, "IM LAUFWERK A LIEGT NOCH EINE DISKETTE."_t);
    }
    (void)ChangeDirectory(s.pc, kRootC);
    return !diskette;
}

}  // namespace

Confirmation ConfirmSwitch(Switcher& s, SystemCode selection) {
    DrawConfirmation(s.con, selection);
    for (;;) {
        const uint8_t key = s.con.ReadKey();
        if (key == kKeyEsc) return Confirmation::kBack;
        if (key == kKeyEnter && DriveAEmpty(s)) return Confirmation::kSwitch;
    }
}

}  // namespace zw
