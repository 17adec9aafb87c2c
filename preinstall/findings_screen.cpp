// The findings are written as running text into a window on the magenta area; the window
// wraps them, and the line on an earlier installation has its own row.
#include "preinstall/findings_screen.h"

#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "preinstall/machine_tests.h"
#include "preinstall/main_screen.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

namespace ps = pre_installer_screens;

constexpr uint8_t kWhiteBlinking = Blinking(kWhite);
constexpr uint8_t kGoOnAnyway = 'l';

void Write(Console& con, uint8_t colour, TextView text) {
    con.SetTextColor(colour);
    con.Write(text);
}

// A finding that is wrong: the name in white, the fault blinking.
void WriteFault(Console& con, TextView what, TextView fault) {
    Write(con, kWhite, what);
    Write(con, kWhiteBlinking, fault);
}

void WriteFindings(PreInstaller& p) {
    Console& con = p.con;
    con.SetWindow(20, 18, 76, 21);
    con.SetBackground(kMagenta);
    con.GotoXY(1, 1);
    if (p.dosPresent) Write(con, kYellow, " C:\\DOS IST OK. "_t);
    else WriteFault(con, " C:\\DOS "_t, "FEHLT ? "_t);
    if (p.windowsState == kWindows3) Write(con, kYellow, " C:\\WINDOWS IST OK. "_t);
    else WriteFault(con, " C:\\WINDOWS "_t, p.windowsState == kWindows95Tree ? "WIN-95. "_t : "FEHLT ? "_t);
    Write(con, kYellow, "                     "_t);
    Write(con, kYellow, p.systemePresent ? " C:\\SYSTEME GEFUNDEN OK.    "_t : " C:\\SYSTEME WIRD ANGELEGT.  "_t);
    if (p.dosMajor >= 7) {
        WriteFault(con, " WINDOWS-95 SCHON AKTIV "_t, "FEHLER."_t);
    } else {
        Write(con, kYellow, " MS-DOS "_t);
        Write(con, kYellow, p.dosVersion);
        Write(con, kYellow, " AKTIV "_t);
        Write(con, kYellow, "IST OK."_t);
    }

    con.GotoXY(1, 3);
    TextView earlier = " EINE ALTE ZWEIWELTINSTALLATION WURDE NICHT GEFUNDEN. OK"_t;
    if (p.markerPresent && p.earlierTarget == 'C')
        earlier = " ZWEIWELT FÜR WIN-95 WURDE SCHON MAL AUF C: INSTALLIERT "_t;
    else if (p.markerPresent && p.earlierTarget == 'D')
        earlier = " ZWEIWELT FÜR WIN-95 WURDE SCHON MAL AUF D: INSTALLIERT "_t;
    else if (p.markerPresent)
        earlier = " ZWEIWELT FÜR WINDOWS 95 WURDE SCHON EINMAL INSTALLIERT "_t;
    Write(con, kYellow, earlier);
}

void DrawTestResult(PreInstaller& p) {
    Console& con = p.con;
    ShowTitleBar(con, kPreInstallerTitle);
    OpenMessageWindow(con, 21);
    WriteMainHeading(con);
    DrawScreen(con, ps::kTestResult);

    WriteFindings(p);

    Text count;
    count.AppendDecimal(p.errorCount);
    const TextView slot = count;
    DrawScreen(con, p.errorCount == 0 ? ps::kTestErrorsNone : ps::kTestErrors, &slot);
    DrawScreen(con, ps::kTestResultKey);
}

}  // namespace

bool ShowTestResult(PreInstaller& p) {
    DrawTestResult(p);
    return WaitForKey(p.con, kKeyEsc, kGoOnAnyway) == kGoOnAnyway;
}

}  // namespace zw
