// The staging's screens, drawn in the standard red message window under the title bar.
#include "preinstall/staging_screens.h"

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/frames.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "common/types.h"
#include "preinstall/installation_files.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

constexpr uint8_t kBlack = 0, kBlue = 1, kRed = 4, kLightGrey = 7, kLightGreen = 10, kLightCyan = 11, kYellow = 14,
                  kWhite = 15;
constexpr KeyLabel kLabelEscCancelRed{" ESC = Abbruch "_t, 3, 19, kLabelRedWhite};
constexpr KeyLabel kLabelEnterRepeat{" ENTER = Kopieren wiederholen"_t, 46, 77, {kLightGrey, kBlack, kBlack}};

constexpr TextView kSingleRule = "  ─────────────────────────────────────────────────────────────────────"_t;

void OpenScreen(Console& con) {
    ShowTitleBar(con, kPreInstallerTitle);
    CursorOff(con);
    OpenMessageWindow(con, 16);
}

}  // namespace

void ShowMissingFiles(PreInstaller& p, TextView directory, TextView missing) {
    Console& con = p.con;
    OpenScreen(con);
    WriteMessageLine(con, 8, kYellow, " >>>   FEHLER, DIESE DATEIEN WERDEN AUCH ZUR INSTALLATION BENÖTIGT   <<< "_t);
    WriteMessageLine(con, 10, kLightCyan, "      Das aktuelle Verzeichnis und die Liste der fehlenden Dateien..     "_t);
    WriteMessageLine(con, 15, kWhite, "   ABBRUCH UND FEHLENDE DATEIEN IN DAS AKTUELLE VERZEICHNIS KOPIEREN.!   "_t);
    con.SetWindow(5, 11, 75, 13);
    con.SetBackground(kLightGrey);
    con.ClearWindow();
    // The list wraps one column short of the grey area, inside the frame.
    con.SetWindow(5, 11, 74, 13);
    con.SetTextColor(kBlue);
    con.Write(" Verzeichnis: "_t);
    con.SetTextColor(kBlack);
    con.Write(' ');
    con.Write(directory);
    con.GotoXY(1, 2);
    con.SetTextColor(kBlue);
    con.Write(" Fehlerliste: "_t);
    con.SetTextColor(kBlack);
    con.Write(missing);
    SetFullScreenWindow(con);
    DrawKeyLabel(con, kLabelEscCancelRed);
    WaitForKey(con, kKeyEsc);
    CancelPreInstaller(p);
}

void ShowStagingScreen(Console& con) {
    ShowTitleBar(con, kPreInstallerTitle);
    OpenMessageWindow(con, 16);
    WriteMessageLine(con, 8, kYellow, "  >>>> DIE INSTALLATION WIRD IM VERZEICHNIS C:\\SYSTEME VORBEREITET <<<<  "_t);
    WriteMessageLine(con, 10, kLightCyan, kDoubleRule);
    WriteMessageLine(con, 13, kLightCyan, kSingleRule);
    CursorOff(con);
    WriteMessageLine(con, 14, kYellow, "       >> ALLE NÖTIGEN DATEIEN WERDEN KOPIERT ODER NEU ERZEUGT. <<       "_t);
    WriteMessageLine(con, 9, kWhite, "        Bitte den Kopiervorgang abwarten und keine Taste drücken.        "_t);
}

void ShowCopyStep(Console& con, uint8_t counter, TextView source, TextView target) {
    con.SetBackground(kRed);
    WriteAt(con, 5, 11, kLightCyan, " Kopiere die Datei:                                                     "_t);
    WriteAt(con, 5, 12, kLightCyan, " Zieldateiname                                                          "_t);
    WriteAt(con, 24, 11, kLightGreen, " "_t);
    con.SetTextColor(kYellow);
    con.Write(source);
    Text number;
    number.AppendDecimal(counter + 1u, 2);
    WriteAt(con, 20, 12, kLightGreen, number);
    con.Write(" : "_t);
    con.SetTextColor(kYellow);
    con.Write(target);
}

void CloseCopyRows(Console& con) {
    con.SetBackground(kRed);
    WriteAt(con, 4, 12, kLightCyan, kSingleRule);
}

void ShowInstallBatWritten(Console& con, uint8_t counter) {
    con.SetBackground(kRed);
    WriteAt(con, 5, 11, kLightCyan, " Erzeuge die Datei                                                      "_t);
    Text number;
    number.Assign("Nr. "_t);
    number.AppendDecimal(counter);
    number.AppendTruncating(" = "_t);
    WriteAt(con, 24, 11, kLightGreen, number);
    con.SetTextColor(kYellow);
    con.Write(kInstallBat);
    con.SetTextColor(kLightCyan);
    con.Write("  "_t);
    con.SetTextColor(kWhite);
    con.Write("INSTALL.BAT ist OK!"_t);
}

void ShowFinalScreen(PreInstaller& p, uint8_t counter) {
    Console& con = p.con;
    Text heading;
    const bool success = counter > kStagingFailedAtMost;
    heading.Assign(success ? "   >> BEIM ERZEUGEN DER "_t : "      >> ES WURDEN LEIDER NUR "_t);
    heading.AppendDecimal(counter);
    heading.AppendTruncating(success ? " INSTALLATIONSDATEIEN KEIN FEHLER GEFUNDEN <<  "_t
                                     : " INSTALLATIONSDATEIEN ERZEUGT.?  <<      "_t);
    con.SetBackground(kRed);
    WriteMessageLine(con, 13, kYellow, heading);
    if (success) {
        WriteMessageLine(con, 14, kWhite, "            Bitte nun ESC drücken und die Datei INSTALL.BAT,             "_t);
        WriteMessageLine(con, 15, kWhite, "                  im Verzeichnis C:\\SYSTEME starten.                     "_t);
        DrawKeyLabel(con, kLabelEscCancelRed);
        WaitForKey(con, kKeyEsc);
        CancelPreInstaller(p);
    }
    WriteMessageLine(con, 14, kWhite, "                Die Installation mit ENTER wiederholen,                  "_t);
    WriteMessageLine(con, 15, kWhite, "                       oder mit ESC abbrechen.                           "_t);
    DrawKeyLabel(con, kLabelEscCancelRed);
    DrawKeyLabel(con, kLabelEnterRepeat);
    if (WaitForKey(con, kKeyEnter, kKeyEsc) == kKeyEnter) {
        p.loopState = kLoopAgain;
        return;
    }
    p.loopState = kLoopGiveUp;
    CancelPreInstaller(p);
}

}  // namespace zw
