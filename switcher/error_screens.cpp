// Error screens of the switcher's start check. Each waits for ESC and then shows the end
// screen (status 101); the unknown-error screen ends with status 0.
#include "switcher/error_screens.h"

#include "common/screen/cursor.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/key_labels.h"
#include "common/screen/rule_line.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "switcher/closing_screens.h"
#include "switcher/title_frame.h"

namespace zw {

namespace {

constexpr uint8_t kBodyRow = 11;

struct ErrorText {
    TextView heading;
    TextView body[4];
};

// The message window with its heading; the caller writes the lines below it.
void OpenErrorWindow(Console& con, TextView heading) {
    OpenMessageWindow(con, 16);
    con.Write(heading);
}

void WriteBody(Console& con, const TextView* body, uint8_t count) {
    for (uint8_t i = 0; i < count && !body[i].empty(); ++i)
        WriteMessageLine(con, static_cast<uint8_t>(kBodyRow + i), 15, body[i]);
}

[[noreturn]] void WaitForEscAndEnd(Switcher& s) {
    DrawKeyLabel(s.con, kLabelEscCancel);
    WaitForKey(s.con, kKeyEsc);
    ShowSwitcherEndScreen(s);
}

[[noreturn]] void ShowErrorText(Switcher& s, const ErrorText& text) {
    OpenErrorWindow(s.con, text.heading);
    WriteMessageLine(s.con, 9, 11, kDoubleRule);
    WriteBody(s.con, text.body, 4);
    WaitForEscAndEnd(s);
}

const ErrorText kUnrecognised = {
    "         >>>>   FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG   <<<<         "_t,
    {"Der Bootsektor wurde gelesen, aber Betriebssystem wurde nicht erkannt."_t,
     "         Dieses Programm läuft nur auf IBM-Kompatiblen PC."_t},
};

const ErrorText kDirectoryErrors[3] = {
    {"          <<<<   FEHLER BEI DER VERZEICHNISERKENNUNG.   >>>>          "_t,
     {"Die Verzeichnisse C:\\DOS und C:\\WINDOWS wurden nach Daten durchsucht.!"_t,
      "  Diese Verzeichnisse müssen die originalen Dateien enthalten, denn   "_t,
      "       diese Grunddatenstruktur ist Startbedingung für Zweiwelt.      "_t}},
    {"          <<<<  ZWEIWELT WURDE NOCH NICHT INSTALLIERT.  >>>>          "_t,
     {"Zuerst müssen Sie Zweiwelt installieren und dann diese Datei starten.!"_t,
      "        Die Zweiweltinstallation muss vor Windows 95 erfolgen.        "_t,
      "      Starten Sie vom Zweiwelt-Programm die Datei  ANLAUFEN.EXE !     "_t}},
    {"      <<<<  WINDOWS-95 IST SCHON IN C:\\WINDOWS INSTALLIERT  >>>>      "_t,
     {"Windows 95 wurde in den originalen Verzeichnissen bereits installiert."_t,
      "       Die Zweiweltinstallation kann nur vor Windows 95 erfolgen.       "_t,
      "    Windows 95 wieder deinstallieren und danach Zweiwelt installiern.  "_t}},  // as given
};

}  // namespace

void ShowSystemErrorScreen(Switcher& s) {
    if (s.currentSystem == kSystemUnknown) ShowErrorText(s, kUnrecognised);

    Text recognised;
    recognised.Assign("               Das erkannte Betriebssystem ist"_t);
    recognised.AppendTruncating(s.systemText);
    const ErrorText foreign = {
        "        >>>>   NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET   <<<<        "_t,
        {recognised, "Für diesen PC benutzen Sie die falsche Version vom Programm Zweiwelt.!"_t,
         "          Diese ZWEIWELT-Version ist nur für den Wechsel von          "_t,
         "      MS-DOS mit WINDOWS 3.1/3.11  zu  MS-WINDOWS 95 und zurück.      "_t},
    };
    ShowErrorText(s, foreign);
}

void ShowDirectoryErrorScreen(Switcher& s, DirectoryState state) {
    ShowErrorText(s, kDirectoryErrors[state]);
}

void ShowStartDirectoryScreen(Switcher& s, TextView currentDirectory) {
    Console& con = s.con;
    OpenErrorWindow(con, "    >>  BITTE STARTEN SIE DIE ZWEIWELT.EXE NUR IM VERZEICHNIS C:\\  <<    "_t);
    WriteDirectoryLine(con, 9, 12, "        Aktuelles Verzeichnis = "_t, currentDirectory);
    WriteMessageLine(con, 10, 11, kDoubleRule);
    const TextView body[] = {
        "         WENN SIE DIE DATEI ZWEIWELT.EXE DIREKT STARTEN MÖCHTEN,         "_t,
        "                      DANN NUR IM VERZEICHNIS C:\\.                       "_t,
        "        Der automatische Start erfolgt bei jeden Neustart des PC.        "_t,
        "          Bitte ESC drücken und die Datei nach C:\\ kopieren.!            "_t,
    };
    WriteBody(con, body, 4);
    WaitForEscAndEnd(s);
}

void ShowDblspaceScreen(Switcher& s, uint8_t line) {
    DrawDblspaceWarning(s.con, line,
                        {"          Zweiwelt darf nicht mit Dblspace gestartet werden."_t,
                         kDblspaceHoldsZweiwelt, kDblspaceMustStop});
    WaitForEscAndEnd(s);
}

void ShowUnknownErrorScreen(Switcher& s) {
    Console& con = s.con;
    DrawTitleFrame(s, TitleFrameBackground::kClearScreen);
    DrawFooter(s);
    OpenErrorWindow(con, "             <<<< EIN UNBEKANNTER FEHLER IST ENTSTANDEN >>>>            "_t);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    WriteMessageLine(con, kBodyRow, 15,
                "   Bitte die ZWEIWELT-NOTSTARTDISKETTE starten, und Fehler beseitigen.  "_t);
    DrawKeyLabel(con, kLabelEscCancel);
    WaitForKey(con, kKeyEsc);
    CursorOn(con);
    EndProgram(s.pc, kExitDone);
}

}  // namespace zw
