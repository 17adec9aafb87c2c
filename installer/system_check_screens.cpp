// The system test's error screens share one frame: the red window with its rule, the head
// line at row 9, the screen's heading and lines (installer_screens.h), the notice and keys.
#include "installer/system_check_screens.h"

#include "common/help_viewer.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_wait.h"
#include "installer/installer_screens.h"

namespace zw {

namespace {

namespace is = installer_screens;

constexpr uint8_t kSystemHelpLine = 24, kSpaceHelpLine = 25;

// An error screen's table with the texts of its slots, and its line for the summary.
struct ErrorScreen {
    const ScreenEntry* entries;
    uint8_t count;
    TextView summary;
    const TextView* slots = nullptr;
};

template <size_t N>
constexpr ErrorScreen Screen(const ScreenEntry (&entries)[N], TextView summary, const TextView* slots = nullptr) {
    return {entries, N, summary, slots};
}

// slot: 0 system, 1 directory, 2 space screen; drawHead draws the line at row 9. Returns
// after the space bar, which counts the screen as an error.
template <typename DrawHead>
void ShowErrorScreen(Installer& in, SystemTestSummary& summary, uint8_t slot,
                     const ErrorScreen& screen, uint8_t helpLine, DrawHead drawHead) {
    Console& con = in.con;
    summary.lines[slot] = screen.summary;
    for (;;) {
        DrawScreen(con, is::kTestFrame);
        drawHead();
        DrawScreen(con, screen.entries, screen.count, screen.slots);
        DrawScreen(con, is::kErrorKeys);
        const uint8_t key = WaitForKey(con, kKeyF1, kKeyEsc, kKeySpace);
        if (key == kKeyEsc) CancelToEndScreen(in.pc, con, kInstallerEndTitle);
        if (key == kKeySpace) {
            ++summary.errorCount;
            return;
        }
        ShowHelpText(in.pc, con, helpLine);
    }
}

constexpr TextView kWindows95RunningSummary =
    "WINDOWS 95 IST AKTIV, ABER DIE INSTALLATION LÄUFT NUR UNTER MS-DOS.."_t;
constexpr TextView kPreparedSummary =
    "NUN ERST WINDOWS-95 INSTALLIEREN, ODER DIE NOTSTARTDISKETTE STARTEN."_t;

void WriteSpaceHeadLine(Console& con, const FreeSpace& space) {
    Text number;
    number.AppendDecimal(space.freeMb, 4);
    const TextView total = number;
    DrawScreen(con, is::kSpaceHeadLine, &total);
    const auto drive = [&](TextView name, int16_t mb) {
        number.Clear();
        number.AppendDecimal(static_cast<uint16_t>(mb), 4);
        const TextView slots[] = {name, number};
        DrawScreen(con, is::kDriveSpace, slots);
    };
    drive(" Auf C: "_t, space.mbFreeC);
    if (space.mbFreeD > 0) drive(" Auf D: "_t, space.mbFreeD);
}

// The screens only ESC leaves: F1 opens the help and draws the screen again.
template <typename Draw>
[[noreturn]] void ShowUntilEsc(Installer& in, Draw draw) {
    for (;;) {
        draw();
        DrawScreen(in.con, is::kCancelAndHelpKeys);
        if (WaitForKey(in.con, kKeyF1, kKeyEsc) == kKeyEsc)
            CancelToEndScreen(in.pc, in.con, kInstallerEndTitle);
        ShowHelpText(in.pc, in.con, kSystemHelpLine);
    }
}

}  // namespace

void WriteSystemHeadLine(Installer& in) {
    Text code;
    code.AppendDecimal(in.systemCode, 1);
    const TextView slots[] = {in.systemName, in.versionText, code, in.adapterName};
    DrawScreen(in.con, is::kSystemHeadLine, slots);
}

void ShowSystemScreen(Installer& in, SystemTestSummary& summary, PriorInstallation prior) {
    static constexpr ErrorScreen kUnrecognised = Screen(
        is::kUnrecognised, "DIESES BETRIEBSSYSTEM WURDE VOM INSTALLATIONSPROGRAMM NICHT ERKANNT."_t);
    static constexpr ErrorScreen kForeignSystem = Screen(
        is::kForeignSystem, "DIESE ZWEIWELTVERSION IST NICHT FÜR DIESES BETRIEBSSYSTEM GEEIGNET.."_t);
    static constexpr ErrorScreen kNotSaved = Screen(is::kWindows95NotSaved, kWindows95RunningSummary);
    static constexpr ErrorScreen kInstalled = Screen(is::kWindows95Installed, kWindows95RunningSummary);
    const ErrorScreen& screen = in.systemCode == kSystemUnknown    ? kUnrecognised
                                : in.systemCode != kSystemWindows95 ? kForeignSystem
                                : prior == kNoPriorInstallation     ? kNotSaved
                                                                    : kInstalled;
    ShowErrorScreen(in, summary, 0, screen, kSystemHelpLine, [&] { WriteSystemHeadLine(in); });
}

void ShowDirectoryScreen(Installer& in, SystemTestSummary& summary, const Directories& found) {
    static constexpr ErrorScreen kInWindows = Screen(
        is::kWindows95InWindows, "INSTALLATION NUR AUS DOS, WINDOWS 95 MUSS ERST DEINSTALLIERT WERDEN."_t);
    static constexpr ErrorScreen kBase = Screen(
        is::kBaseDirectories, "DIE GRUNDVERZEICHNISSE C:\\DOS UND C:\\WINDOWS SIND STARTBEDINGUNG...."_t);
    static constexpr ErrorScreen kOnC = Screen(is::kPrepared, kPreparedSummary, &is::kPreparedOnC);
    static constexpr ErrorScreen kOnD = Screen(is::kPrepared, kPreparedSummary, &is::kPreparedOnD);
    static constexpr ErrorScreen kSetUp = Screen(
        is::kSetUp, "ZWEIWELT SCHON INSTALLIERT, DIE NOTSTART.EXE ODER NOTSTARTDISKETTE.."_t);
    const ErrorScreen& screen = found.windows95InWindows  ? kInWindows
                                : !found.baseValid         ? kBase
                                : found.prior == kPreparedOnC ? kOnC
                                : found.prior == kPreparedOnD ? kOnD
                                                              : kSetUp;
    ShowErrorScreen(in, summary, 1, screen, kSystemHelpLine, [&] { WriteSystemHeadLine(in); });
}

void ShowSpaceScreen(Installer& in, SystemTestSummary& summary, const FreeSpace& space) {
    Text total;
    total.Assign("   Bei "_t);
    total.AppendDecimal(space.totalMb);
    TextView slots[2] = {total, "            und Programme in andere Laufwerke kopieren.!"_t};
    ErrorScreen screen = Screen(
        is::kSpaceToFree, "AUF DER FESTPLATTE IST ZU WENIG FREI, BEDARF AUF C: ODER D: 120 MB.."_t, slots);
    if (space.totalMb >= 300 && space.freeMb < kWindows95NeedMb) {
        total.AppendTruncating(" MB Gesamtspeicher können sicher dafür Platz schaffen,"_t);
        slots[1] = "      selten genutzte Programme sichern und danach löschen.!"_t;
    } else if (space.totalMb >= 300) {
        total.AppendTruncating(" MB Gesamtspeicher können sicher dafür Platz schaffen"_t);
    } else {
        screen = Screen(is::kDiskTooSmall, "DIE PLATTE IST ZU KLEIN, DA HILFT LEIDER NUR EINE NEUE FESTLATTE...."_t);
    }
    ShowErrorScreen(in, summary, 2, screen, kSpaceHelpLine,
                    [&] { WriteSpaceHeadLine(in.con, space); });
}

void ShowSummaryScreen(Installer& in, const SystemTestSummary& summary) {
    Text count;
    count.Assign(" "_t);
    count.AppendDecimal(summary.errorCount);
    count.AppendTruncating(" FEHLER WURDEN BEIM ZWEIWELTTEST DIESES PC GEFUNDEN."_t);
    const TextView slots[] = {count, summary.lines[0], summary.lines[1], summary.lines[2]};
    ShowUntilEsc(in, [&] {
        DrawScreen(in.con, is::kTestFrame);
        DrawScreen(in.con, is::kSummary, slots);
    });
}

void ShowDblspaceWarning(Installer& in, uint8_t line) {
    ShowUntilEsc(in, [&] {
        DrawDblspaceWarning(in.con, line, {kDblspaceNotInstalled, kDblspaceHoldsZweiwelt, kDblspaceMustStop});
    });
}

}  // namespace zw
