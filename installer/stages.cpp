// The sequence and its stages. Every stage reports its failures per file on the screen and
// returns; from the drive choice on the installation cannot be cancelled.
#include "installer/stages.h"

#include "common/disk/catalogue.h"
#include "common/disk/marker_files.h"
#include "common/screen/rescue_floppy_screens.h"
#include "installer/backup_on_c.h"
#include "installer/backup_to_floppy.h"
#include "installer/build_trees.h"
#include "installer/dosshell_bat.h"
#include "installer/drive_choice.h"
#include "installer/final_screen.h"
#include "installer/patch_paths.h"
#include "installer/progress_frame.h"
#include "installer/start_files.h"

namespace zw {

namespace {

constexpr uint8_t kLightGreen = 10, kYellow = 14, kWhite = 15;
constexpr TextView kBlank = "                                                                       "_t;

const Explanation kBackupOnDriveC = {9, 5, {
    {kLightGreen, kBlank},
    {kYellow, "  Nun werden alle MS-DOS-Systemdateien und der Bootsektor gesichert.   "_t},
    {kYellow, " Auch die Datei ZWEIWELT.EXE wird in C:\\ und C:\\SYSTEME installiert..  "_t},
    {kLightGreen, kBlank},
    {kWhite, "   Löschen Sie nie eine dieser Systemdateien in C:\\ oder C:\\SYSTEME.   "_t},
}};

const Explanation kFloppyCopies = {9, 5, {
    {kLightGreen, kBlank},
    {kYellow, "   Nun werden alle MS-DOS-Systemdateien und der Bootsektor auf der     "_t},
    {kYellow, "        Notstartdiskette im Diskettenlaufwerk A: gesichert.            "_t},
    {kYellow, "    Diese Sicherung startet auch nach der WINDOWS 95 installation.     "_t},
    {kWhite, "   Löschen Sie nie eine dieser Systemdateien in A:\\ oder A:\\SYSTEME.   "_t},
}};

const Explanation kPathSearch = {11, 3, {
    {kLightGreen, "Nun werden noch alle neuen Konfigurations,- und INI-Dateien bearbeitet."_t},
    {kLightGreen, "      Diese Dateien müssen noch die neuen Pfadeinträge bekommen.       "_t},
    {kWhite, "    Löschen Sie nie eine Datei im Verzeichnis C:\\ oder C:\\SYSTEME..    "_t},
}};

// NOTKENN.CCC or NOTKENN.DDD: the drive Windows 95 will be set up on.
TextView DriveMarkerSuffix(const Installer& in) { return in.drive[0] == 'D' ? kMarkerSuffixD : kMarkerSuffixC; }

// The user's CONFIG.SYS and AUTOEXEC.BAT back from their parking names, the substitutes
// erased.
void PutStartFilesBack(Installer& in) { RestoreStartFiles(in.pc, in.con); }

// The copies of C:\DOS, C:\WINDOWS and C:\WINDOWS\SYSTEM that Windows 95 will upgrade.
void CopyTreesStage(Installer& in) { BuildTrees(in.pc, in.con, in.state, in.drive.view()); }

// The MS-DOS boot files and boot sector backed up on C:, the guard batch files, ZWEIWELT
// and NOTSTART installed.
void BackUpOnDriveC(Installer& in) {
    DrawProgressFrame(in.con);
    ShowExplanation(in.con, kBackupOnDriveC);
    BackUpOnC(in);
}

// The backups copied to A:\SYSTEME, then level 002 written there.
void BackUpToFloppy(Installer& in) {
    DrawProgressFrame(in.con);
    ShowExplanation(in.con, kFloppyCopies);
    CopyBackupsToFloppy(in);
    WriteMarkerFile(in.pc, kDirSystemeA, kMarkerSuffix002);
}

// DOSSHELL.BAT, the call line and the paths of the start and INI files pointed at the new
// trees, then level 002 on C:.
void PatchPaths(Installer& in) {
    DrawProgressFrame(in.con, "       >> ALLE NEUEN SYSTEMDATEN WERDEN NACH PFADEN DURCHSUCHT. <<       "_t,
                      "          Bitte die Pfadsuche abwarten und keine Taste drücken.          "_t);
    WriteDosshellBat(in);
    ShowExplanation(in.con, kPathSearch);
    PatchStartAndIniFiles(in.pc, in.con, in.state, in.drive.view());
    WriteMarkerFile(in.pc, kDirSystemeC, kMarkerSuffix002);
}

// The patched start files saved on C: and on A:, then level 002 on the floppy again.
void SavePreparedStartFiles(Installer& in) {
    DrawProgressFrame(in.con);
    ShowExplanation(in.con, kFloppyCopies);
    CopyPreparedStartFiles(in);
    WriteMarkerFile(in.pc, kDirSystemeA, kMarkerSuffix002);
}

}  // namespace

void RunInstallation(Installer& in) {
    Machine& pc = in.pc;
    Console& con = in.con;
    RunDriveChoice(in);

    DrawProgressFrame(con);
    RequireRescueFloppy(pc, con);
    WriteMarkerFile(pc, kDirSystemeA, DriveMarkerSuffix(in));
    DrawProgressFrame(con);
    WriteMarkerFile(pc, kDirSystemeC, DriveMarkerSuffix(in));

    PutStartFilesBack(in);
    CopyTreesStage(in);
    BackUpOnDriveC(in);

    DrawProgressFrame(con);
    RequireRescueFloppy(pc, con);
    BackUpToFloppy(in);
    PatchPaths(in);

    DrawProgressFrame(con);
    RequireRescueFloppy(pc, con);
    SavePreparedStartFiles(in);

    DrawProgressFrame(con);
    ShowFinalScreen(in);
}

}  // namespace zw
