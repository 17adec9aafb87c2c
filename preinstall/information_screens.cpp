// Two screens in one red frame, the help text between the note and its repetition.
#include "preinstall/information_screens.h"

#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

constexpr uint8_t kHelpFromStart = 1;
constexpr TextView kVersion = "VERSION 1.2"_t;
constexpr TextView kOnToGuide = "DIESEN TEXT LESEN UND MIT DER LEERTASTE ZUR INSTALLATIONSANLEITUNG."_t;

constexpr TextView kLicence[3] = {
    "   WENN SIE BISHER EINE LIZENZIERTE VERSION VON MS-DOS UND WINDOWS 3.1   "_t,
    "  ODER 3.11 GENUTZT HABEN, SOLLTEN SIE NUN AUCH EIN LIZENZIERTES UPDATE  "_t,
    " DES ZUKUNFTSWEISENDEN BETRIEBSSYSTEMS WINDOWS-95 VON MICROSOFT ERWERBEN."_t,
};
constexpr TextView kWhatItDoes[10] = {
    " PC-ZWEIWELT soll Ihnen nur den Umstieg in der ersten Zeit erleichtern.  "_t,
    " PC-ZWEIWELT ermöglicht Ihnen die Installation von Windows95-Update, bei "_t,
    "             gleichzeitiger weiterer Nutzung Ihres gewohnten             "_t,
    "             Betriebssystems mit den installierten Programmen.           "_t,
    " PC-ZWEIWELT verändert absolut nichts an den Betriebssystemen, der       "_t,
    "             Konfiguration Ihres PC und kann sich selbst deinstallieren. "_t,
    " PC-ZWEIWELT erledigt nur die Arbeit, welche Sie nach gründlichem        "_t,
    "             Studium des MS-DOS-Handbuches auch selbst erledigen können. "_t,
    " PC-ZWEIWELT sichert Ihr gewohntes System um den zeitraubenden           "_t,
    "             Betriebssystemwechsel bei Bedarf in Sekunden zu erledigen.  "_t,
};
constexpr TextView kOemVersion[4] = {
    "        Wenn Sie aber einen neuen PC gekauft haben und dazu eine         "_t,
    "       Windows-95-OEM-Vollversion, müssen Sie eine andere Version        "_t,
    "  von PC-Zweiwelt benutzen und können hier mit der ESC-Taste abbrechen.  "_t,
    "                                                                         "_t,
};

// The key line on row 25, light cyan on blue.
void WriteKeyLine(Console& con, TextView text) {
    SetFullScreenWindow(con);
    con.SetBackground(1);
    WriteAt(con, 8, 25, 11, text);
}

void DrawInformationFrame(PreInstaller& p) {
    Console& con = p.con;
    CursorOff(con);
    ShowTitleBar(con, kInformationTitle);
    WriteKeyLine(con, kOnToGuide);
    con.SetTextColor(11);
    DrawFrame(con, 3, 7, 77, 22, 4);
    DrawShadow(con, 3, 7, 77, 22, 0);
    con.SetBackground(4);
}

void WriteLines(Console& con, uint8_t firstRow, uint8_t colour, const TextView* lines, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) WriteAt(con, 4, static_cast<uint8_t>(firstRow + i), colour, lines[i]);
}

void DrawVersionNote(PreInstaller& p, TextView keyLine) {
    Console& con = p.con;
    DrawInformationFrame(p);
    WriteAt(con, 4, 9, 15, "                     NUN NOCH EIN WICHTIGER HINWEIS !                    "_t);
    Text version;
    version.Assign("     DIESE "_t);
    version.AppendTruncating(kVersion);
    version.AppendTruncating(" VON PC-ZWEIWELT IST NUR FÜR WINDOWS-95-UPDATE.    "_t);
    WriteAt(con, 4, 11, 15, version);
    WriteAt(con, 4, 12, 15, "                                           ───────────────────══════     "_t);
    WriteLines(con, 14, 14, kOemVersion, 4);
    WriteKeyLine(con, keyLine);
}

// Space goes on, ESC ends the program.
void WaitAtVersionNote(PreInstaller& p) {
    if (WaitForKey(p.con, kKeySpace, kKeyEsc) == kKeyEsc) LeaveForOtherVersion(p);
}

}  // namespace

void ShowInformationScreens(PreInstaller& p) {
    Console& con = p.con;
    DrawInformationFrame(p);
    WriteLines(con, 8, 15, kLicence, 3);
    WriteLines(con, 11, 14, kWhatItDoes, 10);
    WriteKeyLine(con, "DIESEN TEXT LESEN UND MIT DER LEERTASTE NOCH EIN WICHTIGER HINWEIS."_t);
    WaitForKey(con, kKeySpace);

    DrawVersionNote(p, kOnToGuide);
    WaitAtVersionNote(p);

    WriteAt(con, 4, 25, 11, "                                                                          "_t);
    ShowHelpText(p.pc, con, kHelpFromStart);

    DrawVersionNote(p, "ESC = ABBRUCH.                               LEERTASTE = STARTMENÜ."_t);
    WaitAtVersionNote(p);
}

}  // namespace zw
