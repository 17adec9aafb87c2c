// The sequence and its stages. Every stage reports its failures per file on the screen and
// returns; from the drive choice on the installation cannot be cancelled.
#include "installer/stages.h"

#include "common/disk/catalogue.h"
#include "common/disk/marker_files.h"
#include "common/rescue_floppy_test.h"
#include "installer/backup_on_c.h"
#include "installer/backup_to_floppy.h"
#include "installer/build_trees.h"
#include "installer/dosshell_bat.h"
#include "installer/drive_choice.h"
#include "installer/explanatory_texts.h"
#include "installer/final_screen.h"
#include "installer/patch_paths.h"
#include "installer/progress_frame.h"
#include "installer/start_files.h"

namespace zw {

namespace {

namespace et = explanatory_texts;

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
    DrawScreen(in.con, et::kBackupOnDriveC);
    BackUpOnC(in);
}

// The backups copied to A:\SYSTEME, then level 002 written there.
void BackUpToFloppy(Installer& in) {
    DrawProgressFrame(in.con);
    DrawScreen(in.con, et::kFloppyCopies);
    CopyBackupsToFloppy(in);
    WriteMarkerFile(in.pc, kDirSystemeA, kMarkerSuffix002);
}

// DOSSHELL.BAT, the call line and the paths of the start and INI files pointed at the new
// trees, then level 002 on C:.
void PatchPaths(Installer& in) {
    DrawProgressFrame(in.con, "       >> ALLE NEUEN SYSTEMDATEN WERDEN NACH PFADEN DURCHSUCHT. <<       "_t,
                      "          Bitte die Pfadsuche abwarten und keine Taste drücken.          "_t);
    WriteDosshellBat(in);
    DrawScreen(in.con, et::kPathSearch);
    PatchStartAndIniFiles(in.pc, in.con, in.state, in.drive.view());
    WriteMarkerFile(in.pc, kDirSystemeC, kMarkerSuffix002);
}

// The patched start files saved on C: and on A:, then level 002 on the floppy again.
void SavePreparedStartFiles(Installer& in) {
    DrawProgressFrame(in.con);
    DrawScreen(in.con, et::kFloppyCopies);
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
