// The staging's screens, drawn in the standard red message window under the title bar.
#include "preinstall/staging_screens.h"

#include "common/screen/end_screen.h"
#include "common/screen/frames.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "common/types.h"
#include "preinstall/installation_files.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace ps = pre_installer_screens;


void ShowMissingFiles(PreInstaller& p, TextView directory, TextView missing) {
    Console& con = p.con;
    DrawScreen(con, ps::kMissingFiles);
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
    DrawKeyLabel(con, ps::kLabelEscCancelRed);
    WaitForKey(con, kKeyEsc);
    CancelPreInstaller(p);
}

void ShowStagingScreen(Console& con) { DrawScreen(con, ps::kStagingScreen); }

void ShowCopyStep(Console& con, uint8_t counter, TextView source, TextView target) {
    DrawScreen(con, ps::kCopyStepRows);
    con.SetTextColor(kYellow);
    con.Write(source);
    Text number;
    number.AppendDecimal(counter + 1u, 2);
    WriteAt(con, 20, 12, kLightGreen, number);
    con.Write(" : "_t);
    con.SetTextColor(kYellow);
    con.Write(target);
}

void CloseCopyRows(Console& con) { DrawScreen(con, ps::kCopyRowsClosed); }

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
        DrawScreen(con, ps::kStagingDone);
        WaitForKey(con, kKeyEsc);
        CancelPreInstaller(p);
    }
    DrawScreen(con, ps::kStagingFailed);
    if (WaitForKey(con, kKeyEnter, kKeyEsc) == kKeyEnter) {
        p.loopState = kLoopAgain;
        return;
    }
    p.loopState = kLoopGiveUp;
    CancelPreInstaller(p);
}

}  // namespace zw
