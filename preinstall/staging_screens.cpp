// The staging's screens, drawn in the standard red message window under the title bar.
#include "preinstall/staging_screens.h"

#include "common/screen/end_screen.h"
#include "common/screen/key_wait.h"
#include "common/types.h"
#include "preinstall/installation_files.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace ps = pre_installer_screens;


void ShowMissingFiles(PreInstaller& p, TextView directory, TextView missing) {
    Console& con = p.con;
    DrawScreen(con, ps::kMissingFiles);
    DrawScreen(con, ps::kMissingListArea);
    // The list wraps one column short of the grey area, inside the frame.
    con.SetWindow(5, 11, 74, 13);
    const TextView list[] = {directory, missing};
    DrawScreen(con, ps::kMissingList, list);
    WaitForKey(con, kKeyEsc);
    CancelPreInstaller(p);
}

void ShowStagingScreen(Console& con) { DrawScreen(con, ps::kStagingScreen); }

void ShowCopyStep(Console& con, uint8_t counter, TextView source, TextView target) {
    static_assert(kInstallationFileCount < 99, "the copy's number is two digits wide");
    Text number;
    number.AppendDecimal(counter + 1u, 2);
    const TextView names[] = {source, number, target};
    DrawScreen(con, ps::kCopyStepRows);
    DrawScreen(con, ps::kCopyStepNames, names);
}

void CloseCopyRows(Console& con) { DrawScreen(con, ps::kCopyRowsClosed); }

void ShowInstallBatWritten(Console& con, uint8_t counter) {
    Text number;
    number.Assign("Nr. "_t);
    number.AppendDecimal(counter);
    number.AppendTruncating(" = "_t);
    const TextView slot = number;
    DrawScreen(con, ps::kInstallBatWritten, &slot);
    // The name and the verdict follow the number, whose width varies.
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
    const TextView slot = heading;
    DrawScreen(con, ps::kStagingHeading, &slot);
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
