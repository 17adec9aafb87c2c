// The system test's error screens share one frame: the red window, a rule at row 10, the
// heading at row 8, up to four lines from row 11 at column 6, the notice and three keys.
#include "installer/system_check_screens.h"

#include "common/screen/dblspace_warning.h"
#include "common/screen/end_screen.h"
#include "common/screen/help_viewer.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kBlack = 0, kBlue = 1, kCyan = 3, kRed = 4, kLightGrey = 7;
constexpr uint8_t kLightCyan = 11, kYellow = 14, kWhite = 15;
constexpr uint8_t kSystemHelpLine = 24, kSpaceHelpLine = 25;

struct BodyLine {
    uint8_t colour;
    TextView text;  // empty: the row stays blank
};

struct ErrorScreen {
    TextView heading;
    uint8_t headingColumn;
    BodyLine body[4];  // rows 11 to 14
    TextView summary;
};

constexpr BodyLine W(TextView text) { return {kWhite, text}; }

void OpenTestFrame(Console& con) {
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 10, kLightCyan, kDoubleRule);
}

// Writes on the current background.
void WriteNumber(Console& con, uint8_t colour, uint16_t value, uint8_t width) {
    Text number;
    number.AppendDecimal(value, width);
    con.SetTextColor(colour);
    con.Write(number);
}

void Label(Console& con, uint8_t colour, TextView text) {
    con.SetTextColor(colour);
    con.Write(text);
}

// slot: 0 system, 1 directory, 2 space screen; drawHead draws the line at row 9. Returns
// after the space bar, which counts the screen as an error.
template <typename DrawHead>
void ShowErrorScreen(Installer& in, SystemTestSummary& summary, uint8_t slot,
                     const ErrorScreen& screen, uint8_t helpLine, DrawHead drawHead) {
    Console& con = in.con;
    summary.lines[slot] = screen.summary;
    for (;;) {
        OpenTestFrame(con);
        WriteAt(con, screen.headingColumn, 8, kYellow, screen.heading);
        drawHead();
        con.SetBackground(kRed);
        for (uint8_t i = 0; i < 4; ++i)
            WriteAt(con, 6, static_cast<uint8_t>(11 + i), screen.body[i].colour, screen.body[i].text);
        con.SetBackground(kBlue);
        WriteAt(con, 10, 15, kYellow, " Dieses Testergebnis notieren und den PC-Test fortsetzen.! "_t);
        DrawKeyLabel(con, kLabelEscCancelCyan);
        DrawKeyLabel(con, kLabelF1InstallHelp);
        DrawKeyLabel(con, kLabelSpaceGoOn);
        const uint8_t key = WaitForKey(con, kKeyF1, kKeyEsc, kKeySpace);
        if (key == kKeyEsc) CancelToEndScreen(in.pc, con, kInstallerEndTitle);
        if (key == kKeySpace) {
            ++summary.errorCount;
            return;
        }
        ShowHelpText(in.pc, con, helpLine);
    }
}

const ErrorScreen kUnrecognised = {
    "> FEHLER BEI DER BETRIEBSSYSTEMERKENNUNG <"_t, 19,
    {{}, W("Der Bootsektor wurde gelesen, aber Betriebssystem wurde nicht erkannt."_t),
     W("         Dieses Programm läuft nur auf IBM-Kompatiblen PC."_t), {}},
    "DIESES BETRIEBSSYSTEM WURDE VOM INSTALLATIONSPROGRAMM NICHT ERKANNT."_t,
};

const ErrorScreen kForeignSystem = {
    "> NICHT FÜR DIESES BETRIEBSSYSTEM. <"_t, 22,
    {{}, W("Für diesen PC benutzen Sie die falsche Version vom Programm Zweiwelt.!"_t),
     W("      Diese ZWEIWELT-Version ist nur für MS-DOS und MS-WINDOWS 95."_t), {}},
    "DIESE ZWEIWELTVERSION IST NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET.."_t,
};

constexpr TextView kWindows95Running = "> WINDOWS 95 IST AUF DIESEM PC INSTALLIERT UND GESTARTET <"_t;
constexpr TextView kWindows95RunningSummary =
    "WINDOWS 95 IST AKTIV, ABER DIE INSTALLATION LÄUFT NUR UNTER MS-DOS.."_t;

const ErrorScreen kWindows95NotSaved = {
    kWindows95Running, 11,
    {W("  Die Datensicherung muss vor der Windows 95 installation erfolgen.!"_t),
     W(" Sie müssen Windows 95 nun erst deinstallieren, Ihr altes MS-DOS und"_t),
     W("  Windows herstellen und erst danach dieses Programm erneut starten."_t),
     W("Ist das System gesichert, kann Windows 95 wieder installiert werden.."_t)},
    kWindows95RunningSummary,
};

const ErrorScreen kWindows95Installed = {
    kWindows95Running, 11,
    {W("  Die Zweiweltinstallation kann nur unter MS-DOS gestartet werden..!"_t),
     W("  Sie müssen mit ZWEIWELT in das Betriebssystem MS-DOS wechseln und "_t),
     W("                die Installation erneut starten.                    "_t),
     W("      Bei Fehlern benutzen Sie die Zweiwelt-Notstartdiskette.       "_t)},
    kWindows95RunningSummary,
};

constexpr TextView kSearched = "Die Verzeichnisse C:\\DOS und C:\\WINDOWS wurden nach Daten durchsucht.!"_t;

const ErrorScreen kBaseDirectories = {
    ">> FEHLER BEI DER VERZEICHNISERKENNUNG. <<"_t, 19,
    {W(kSearched), W("  Diese Verzeichnisse müssen die originalen Dateien enthalten, denn"_t),
     W("       diese Grunddatenstruktur ist Startbedingung für Zweiwelt."_t), {}},
    "DIE GRUNDVERZEICHNISSE C:\\DOS UND C:\\WINDOWS SIND STARTBEDINGUNG...."_t,
};

const ErrorScreen kWindows95InWindows = {
    ">>>> WINDOWS 95 IST SCHON INSTALLIERT <<<<"_t, 19,
    {W(kSearched), W("    ZWEIWELT muss schon vor der Windows 95 Installation gestartet"_t),
     W("             werden, um die originalen Dateien zu sichern."_t), {}},
    "INSTALLATION NUR AUS DOS, WINDOWS 95 MUSS ERST DEINSTALLIERT WERDEN."_t,
};

constexpr TextView kAlreadyInstalled = "Zweiwelt wurde bereits installiert, denn es wurden gesicherte Dateien"_t;
constexpr TextView kFoundThere = "            in den entspechenden Verzeichnissen gefunden."_t;
constexpr TextView kStartRescue = "  Wenn ZWEIWELT nicht läuft die ZWEIWELT-NOTSTARTDISKETTE starten.!  "_t;

ErrorScreen PreparedScreen(TextView heading) {
    return {heading, 15,
            {{kLightCyan, kAlreadyInstalled}, {kLightCyan, kFoundThere}, {kLightCyan, kStartRescue},
             W(" INSTALLIEREN SIE DOCH ERST WINDOWS-95 UND STARTEN SIE DANN ZWEIWELT."_t)},
            "NUN ERST WINDOWS-95 INSTALLIEREN, ODER DIE NOTSTARTDISKETTE STARTEN."_t};
}

// The same heading names C:\ for drive D: as well.
const ErrorScreen kSetUp = {
    ">> ZWEIWELT UND WINDOWS-95 SIND AUF C:\\ SCHON INSTALLIERT <<"_t, 10,
    {W(kAlreadyInstalled), W(kFoundThere), W(kStartRescue),
     W("   Die Neuinstallation ist nur in der alten Datenstruktur möglich."_t)},
    "ZWEIWELT SCHON INSTALLIERT, DIE NOTSTART.EXE ODER NOTSTARTDISKETTE.."_t,
};

void WriteSpaceHeadLine(Console& con, const FreeSpace& space) {
    con.GotoXY(5, 9);
    con.SetBackground(kLightGrey);
    Label(con, kBlack, " Platten gesamt:"_t);
    WriteNumber(con, kYellow, space.freeMb, 4);
    Label(con, kBlack, " MB frei "_t);
    const auto gapThenDrive = [&](TextView name, int16_t mb) {
        con.SetBackground(kRed);
        con.Write(' ');
        con.SetBackground(kCyan);
        Label(con, kBlack, name);
        WriteNumber(con, kWhite, static_cast<uint16_t>(mb), 4);
        Label(con, kBlack, " MB frei"_t);
    };
    gapThenDrive(" Auf C: "_t, space.mbFreeC);
    if (space.mbFreeD > 0) gapThenDrive(" Auf D: "_t, space.mbFreeD);
}

}  // namespace

void WriteSystemHeadLine(Installer& in) {
    Console& con = in.con;
    con.GotoXY(6, 9);
    con.SetBackground(kRed);
    Label(con, kLightCyan, " Betriebssystem:"_t);
    Label(con, kWhite, in.systemName);
    Label(con, kLightCyan, " Ver: "_t);
    Label(con, kWhite, in.versionText);
    Label(con, kLightCyan, "     Kennung: "_t);
    WriteNumber(con, kWhite, in.systemCode, 1);
    Label(con, kLightCyan, "     Gr : "_t);
    Label(con, kWhite, in.adapterName);
}

void ShowSystemScreen(Installer& in, SystemTestSummary& summary, PriorInstallation prior) {
    const ErrorScreen& screen = in.systemCode == kSystemUnknown    ? kUnrecognised
                                : in.systemCode != kSystemWindows95 ? kForeignSystem
                                : prior == kNoPriorInstallation     ? kWindows95NotSaved
                                                                    : kWindows95Installed;
    ShowErrorScreen(in, summary, 0, screen, kSystemHelpLine, [&] { WriteSystemHeadLine(in); });
}

void ShowDirectoryScreen(Installer& in, SystemTestSummary& summary, const Directories& found) {
    ErrorScreen screen;
    if (found.windows95InWindows)
        screen = kWindows95InWindows;
    else if (!found.baseValid)
        screen = kBaseDirectories;
    else if (found.prior == kPreparedOnC)
        screen = PreparedScreen(">>>>> ZWEIWELT IST AUF C:\\ SCHON INSTALLIERT <<<<<"_t);
    else if (found.prior == kPreparedOnD)
        screen = PreparedScreen(">>>>> ZWEIWELT IST AUF D:\\ SCHON INSTALLIERT <<<<<"_t);
    else
        screen = kSetUp;
    ShowErrorScreen(in, summary, 1, screen, kSystemHelpLine, [&] { WriteSystemHeadLine(in); });
}

void ShowSpaceScreen(Installer& in, SystemTestSummary& summary, const FreeSpace& space) {
    Text total;
    total.Assign("   Bei "_t);
    total.AppendDecimal(space.totalMb);
    constexpr BodyLine kNeed[2] = {
        {kYellow, "  Für die Installation eines zweiten Betriebssystems benötigen Sie"_t},
        {kYellow, "      mindestens 120 MB freien Speicher auf Laufwerk C oder D."_t},
    };
    constexpr TextView kTooLittle = "AUF DER FESTPLATTE IST ZU WENIG FREI, BEDARF AUF C: ODER D: 120 MB.."_t;
    ErrorScreen screen = {">> AUF DER FESTPLATTE IST ZU WENIG FREIER SPEICHERPLATZ <<"_t, 11,
                          {kNeed[0], kNeed[1], W(total), {}}, kTooLittle};
    if (space.totalMb >= 300 && space.freeMb < kWindows95NeedMb) {
        total.AppendTruncating(" MB Gesamtspeicher können sicher dafür Platz schaffen,"_t);
        screen.body[3] = W("      selten genutzte Programme sichern und danach löschen.!"_t);
    } else if (space.totalMb >= 300) {
        total.AppendTruncating(" MB Gesamtspeicher können sicher dafür Platz schaffen"_t);
        screen.body[3] = W("            und Programme in andere Laufwerke kopieren.!"_t);
    } else {
        screen.body[0] = W(kNeed[0].text);
        screen.body[1] = W("         zusätzlich mindestens 120 MB Festplattenspeicher."_t);
        screen.body[2] = W("     Sie können auf diesem PC nur ein Betriebssystem benutzen."_t);
        screen.summary = "DIE PLATTE IST ZU KLEIN, DA HILFT LEIDER NUR EINE NEUE FESTLATTE...."_t;
    }
    ShowErrorScreen(in, summary, 2, screen, kSpaceHelpLine,
                    [&] { WriteSpaceHeadLine(in.con, space); });
}

void ShowSummaryScreen(Installer& in, const SystemTestSummary& summary) {
    Console& con = in.con;
    for (;;) {
        OpenTestFrame(con);
        WriteAt(con, 4, 8, kYellow, "               >> LESEN SIE DIE HILFEDATEI RATGEBER.TXT <<"_t);
        Text count;
        count.Assign(" "_t);
        count.AppendDecimal(summary.errorCount);
        count.AppendTruncating(" FEHLER WURDEN BEIM ZWEIWELTTEST DIESES PC GEFUNDEN."_t);
        WriteAt(con, 13, 9, kWhite, count);
        for (uint8_t i = 0; i < 3; ++i)
            WriteAt(con, 7, static_cast<uint8_t>(11 + i), kWhite, summary.lines[i]);
        con.SetBackground(kBlue);
        WriteAt(con, 5, 15, kYellow,
                " Sie müssen leider hier abbrechen und die erkannten Fehler beseitigen.!"_t);
        DrawKeyLabel(con, kLabelEscCancelCyan);
        DrawKeyLabel(con, kLabelF1InstallHelp);
        if (WaitForKey(con, kKeyF1, kKeyEsc) == kKeyEsc)
            CancelToEndScreen(in.pc, con, kInstallerEndTitle);
        ShowHelpText(in.pc, con, kSystemHelpLine);
    }
}

void ShowDblspaceWarning(Installer& in, uint8_t line) {
    Console& con = in.con;
    for (;;) {
        DrawDblspaceWarning(con, line, {kDblspaceNotInstalled, kDblspaceHoldsZweiwelt, kDblspaceMustStop});
        DrawKeyLabel(con, kLabelEscCancelCyan);
        DrawKeyLabel(con, kLabelF1InstallHelp);
        if (WaitForKey(con, kKeyF1, kKeyEsc) == kKeyEsc)
            CancelToEndScreen(in.pc, con, kInstallerEndTitle);
        ShowHelpText(in.pc, con, kSystemHelpLine);
    }
}

}  // namespace zw
