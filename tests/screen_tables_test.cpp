// Every screen table drawn once on a fresh simulated PC and held against the fingerprint of
// what the screen code the table replaced drew there: the cells' 4000 bytes, the attribute,
// the window and the cursor. A table that changes one byte of a screen fails here by name.
#include <gtest/gtest.h>

#include "common/disk_cache.h"
#include "common/screen/cursor.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/floppy_test_screens.h"
#include "common/screen/frames.h"
#include "common/screen/start_guard_screens.h"
#include "common/screen/title_and_message_window.h"
#include "floppy/first_run_screens.h"
#include "installer/explanatory_texts.h"
#include "installer/installer_screens.h"
#include "installer/progress_frame.h"
#include "preinstall/pre_installer_screens.h"
#include "repair/repair_screens.h"
#include "repair/repair_titles.h"
#include "switcher/switcher_screens.h"
#include "tests/screen_fingerprint.h"

namespace {

using namespace zw;

struct TableCase {
    const char* name;
    void (*draw)(Console& con);
    uint64_t fingerprint;
};

namespace fr = first_run_screens;
namespace ps = pre_installer_screens;
namespace rs = repair_screens;
namespace ss = switcher_screens;

// The system's title with the line under it, as the switcher and ANLAUFEN clear the screen to it.
void ZweiweltTitle(Console& c) {
    ShowTitleBar(c, kZweiweltTitle);
    DrawScreen(c, kZweiweltSubtitle);
}
void PreInstallCacheNotice(Console& c, const TextView* lines) {
    ZweiweltTitle(c);
    DrawScreen(c, kDiskCacheBox);
    DrawScreen(c, ps::kDiskCacheNotice, lines);
}
// The F2 result's frame and its key, without the findings.
void PreInstallTestResult(Console& c) {
    ShowTitleBar(c, kPreInstallerTitle);
    OpenMessageWindow(c, 21);
    DrawScreen(c, ps::kMainHeading);
    DrawScreen(c, ps::kTestResult);
    DrawScreen(c, ps::kTestResultKey);
}
// Texts the programs put into slots, as they compose them.
const TextView kSmartdrvFound = "   Der Eintrag SMARTDRV wurde in der CONFIG.SYS in Zeile 12 gefunden."_t;
const TextView kStartedFrom = "                  Sie haben vom Laufwerk E: gestartet."_t;
const TextView kSpaceTotals = "   GESAMTSPEICHER DER FESTPLATTEN  500 MB UND   20 MB SIND NOCH FREI."_t;
const TextView kSpaceOnC = "         AUF DEM FESTPLATTENLAUFWERK C:\\ SIND NOCH   10 MB FREI."_t;
void RepairCacheWarning(Console& c, const TextView* lines) {
    ShowTitleBar(c, kRepairTitle);
    DrawScreen(c, kDiskCacheBox);
    DrawScreen(c, rs::kDiskCacheWarning, lines);
}
// The command page stands on the screen cleared to black, the cursor shown.
void CommandPageGround(Console& c) {
    CursorOn(c);
    SetFullScreenWindow(c);
    c.SetBackground(kBlack);
    c.SetTextColor(kYellow);
    c.ClearWindow();
}
template <size_t N>
void PreTestFinding(Console& c, const ScreenEntry (&finding)[N], TextView files, TextView sector) {
    const TextView lines[] = {files, sector};
    DrawScreen(c, rs::kPreTestReport);
    DrawScreen(c, finding, lines);
}
// The F5 and F6 frame over the window cleared to blue.
void ActionFrame(Console& c, TextView heading) {
    c.SetWindow(1, 6, 80, 23);
    c.SetBackground(kBlue);
    c.SetTextColor(kWhite);
    c.ClearWindow();
    DrawScreen(c, rs::kActionFrame, &heading);
}
const TextView kRepairTrees = " die neu angelegten Verzeichnisse C:\\DOS-7 und C:\\WIN-95 löschen und den "_t;
void SwitcherCacheWait(Console& c, const TextView* lines) {
    ZweiweltTitle(c);
    DrawScreen(c, ss::kCacheWait, lines);
}
const TextView kSwitcherGoesOn = "       DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "_t;
const TextView kSwitcherBootFileLine = "Die Datei C:\\SYSTEME\\BOOT-DOS.─── konnte nicht überschrieben werden.?"_t;

// EINBAUEN's screens and the floppy test, drawn as the programs compose them.
namespace et = explanatory_texts;
namespace is = installer_screens;
namespace fs = floppy_test_screens;
const TextView kInstallerHead[] = {"MS-DOS"_t, "6.22"_t, "5"_t, "VGA"_t};
void InstallerTestScreen(Console& c, void (*head)(Console&), const ScreenEntry* screen, size_t count,
                         const TextView* slots = nullptr) {
    DrawScreen(c, is::kTestFrame);
    head(c);
    DrawScreen(c, screen, count, slots);
    DrawScreen(c, is::kErrorKeys);
}
template <size_t N>
void InstallerError(Console& c, const ScreenEntry (&screen)[N], const TextView* slots = nullptr) {
    InstallerTestScreen(c, [](Console& con) { DrawScreen(con, is::kSystemHeadLine, kInstallerHead); }, screen, N, slots);
}
// The space head line with C: and, when it has room, D:.
void SpaceHead(Console& c, TextView total, TextView onC, TextView onD) {
    DrawScreen(c, is::kSpaceHeadLine, &total);
    const TextView c1[] = {" Auf C: "_t, onC};
    DrawScreen(c, is::kDriveSpace, c1);
    if (onD.empty()) return;
    const TextView d1[] = {" Auf D: "_t, onD};
    DrawScreen(c, is::kDriveSpace, d1);
}
void InstallerResult(Console& c) {
    DrawScreen(c, is::kTestFrame);
    DrawScreen(c, is::kResultHeading);
    DrawScreen(c, is::kSystemHeadLine, kInstallerHead);
}
void InstallerAsk(Console& c) {
    InstallerResult(c);
    const TextView free = "   Laufwerk C: hat 150 MB frei und Laufwerk D: hat 300 MB frei."_t;
    DrawScreen(c, is::kDriveQuestion, &free);
    c.GotoXY(69, 15);
}
void InstallerConfirm(Console& c, const TextView& question) {
    InstallerAsk(c);
    DrawScreen(c, is::kDriveConfirmation, &question);
    c.GotoXY(74, 15);
}
void InstallerChosen(Console& c, TextView where, TextView room) {
    InstallerResult(c);
    const TextView l[] = {where, room};
    DrawScreen(c, is::kDriveChosen, l);
}
const TextView kPatchSlots[] = {"C:\\AUTOEXEC.BAT"_t, "C:\\DOS  und  C:\\WINDOWS"_t, "D:\\DOS-7  und D:\\WIN-95"_t};
void PatchResult(Console& c, const ScreenEntry* result, size_t count) {
    DrawProgressFrame(c, "x"_t, "y"_t);
    DrawScreen(c, is::kSearching, kPatchSlots);
    DrawScreen(c, is::kResultRows);
    DrawScreen(c, result, count, kPatchSlots);
}
void CopyShown(Console& c) {
    DrawProgressFrame(c);
    const TextView l[] = {" 17 /AR"_t, "C:\\DOS\\EDIT.COM"_t, "D:\\DOS-7\\EDIT.COM"_t};
    DrawScreen(c, is::kCopyFile, l);
}
void InstallerFloppyTest(Console& c) {
    DrawScreen(c, fs::kInstallerFrame);
    DrawScreen(c, fs::kTestNotice);
    DrawScreen(c, fs::kEscBox);
}
void FirstRunFloppyTest(Console& c) {
    DrawScreen(c, fr::kRequestTexts);
    DrawScreen(c, fs::kTestNotice);
    DrawKeyLabel(c, kLabelEscCancelCyan);
}
template <size_t N>
void FloppyOutcome(Console& c, void (*test)(Console&), const ScreenEntry (&outcome)[N], const TextView* line = nullptr) {
    test(c);
    DrawScreen(c, fs::kOutcomeBox);
    DrawScreen(c, outcome, line);
    DrawScreen(c, fs::kOutcomeRule);
}
const TextView kFloppyUsed = "  Auf dieser Diskette sind schon  362 KB Daten gespeichert.!"_t;

const TableCase kTables[] = {
    {"FirstRunRequest", [](Console& c) { DrawScreen(c, fr::kRequestTexts); DrawScreen(c, fr::kRequestKeys); }, 0x3c49d49f51d3965full},
    {"FirstRunRequestRefused", [](Console& c) { DrawScreen(c, fr::kRequestRefused); }, 0xedcece99a1465fcbull},
    {"FirstRunBootSectorLine", [](Console& c) { DrawScreen(c, fr::kCopyScreen); DrawScreen(c, fr::kBootSectorLine); }, 0xa190438c35e1057bull},
    {"FirstRunSysFailure", [](Console& c) { DrawScreen(c, fr::kSysFailure); }, 0x0813daedc0b2a97aull},
    {"FirstRunFinal", [](Console& c) { DrawScreen(c, fr::kFinal); }, 0xdb392830ebb741bdull},
    {"FirstRunFinalCacheNote", [](Console& c) { DrawScreen(c, fr::kFinal); DrawScreen(c, fr::kFinalCacheNote); }, 0xf366763b37f2b10aull},
    {"FirstRunFloppyStillIn", [](Console& c) { DrawScreen(c, fr::kNoWayBack); DrawScreen(c, fr::kFloppyStillIn); }, 0xf0e7eaaa6d73bb4aull},
    {"FirstRunRestart", [](Console& c) { DrawScreen(c, fr::kRestart); }, 0xb36b36f82da7460cull},
    {"FirstRunAbortConfirmation", [](Console& c) { DrawScreen(c, fr::kAbortConfirmation); }, 0xf6ab8b5e90fa2d2eull},
    {"FirstRunAbortWithdrawn", [](Console& c) { DrawScreen(c, fr::kAbortConfirmation); DrawScreen(c, fr::kAbortWithdrawn); }, 0xc847ece19ee55571ull},
    {"FirstRunAborted", [](Console& c) { DrawScreen(c, fr::kAborted); }, 0xa1d0b72f5a843b1eull},
    {"PreInstallCacheNoticeDevice", [](Console& c) { PreInstallCacheNotice(c, ps::kDiskCacheDeviceLines); }, 0x45a2ecec5b819123ull},
    {"PreInstallCacheNoticeSmartdrv", [](Console& c) { PreInstallCacheNotice(c, ps::kSmartdrvLines); }, 0x67ce4b4db5609c14ull},
    {"PreInstallMissingFiles", [](Console& c) { DrawScreen(c, ps::kMissingFiles); }, 0xf548c52f4e53f52aull},
    {"PreInstallStaging", [](Console& c) { DrawScreen(c, ps::kStagingScreen); }, 0x58f01e6c33eaf717ull},
    {"PreInstallCopyStep", [](Console& c) { DrawScreen(c, ps::kStagingScreen); DrawScreen(c, ps::kCopyStepRows); }, 0x414c3a33c309af87ull},
    {"PreInstallCopyClosed", [](Console& c) { DrawScreen(c, ps::kStagingScreen); DrawScreen(c, ps::kCopyStepRows); DrawScreen(c, ps::kCopyRowsClosed); }, 0xd495358a1ba1dca3ull},
    {"PreInstallStagingDone", [](Console& c) { DrawScreen(c, ps::kStagingScreen); DrawScreen(c, ps::kStagingDone); }, 0x91e2a69cee84d81cull},
    {"PreInstallStagingFailed", [](Console& c) { DrawScreen(c, ps::kStagingScreen); DrawScreen(c, ps::kStagingFailed); }, 0x42548cd34412777dull},
    {"PreInstallTestResult", [](Console& c) { PreInstallTestResult(c); }, 0xcedbdd4fd136a6a1ull},
    {"PreInstallSmartdrvWarning", [](Console& c) { DrawScreen(c, ps::kSmartdrvWarning, &kSmartdrvFound); }, 0x70fb175797d81bc8ull},
    {"PreInstallStartDriveCdRom", [](Console& c) { const TextView l[] = {kStartedFrom, ps::kCopyFromCdRom, ps::kCdRomProtection}; DrawScreen(c, ps::kStartDrive, l); }, 0x59b79b234c12d397ull},
    {"PreInstallStartDriveProtected", [](Console& c) { const TextView l[] = {kStartedFrom, kStartedFrom, ps::kFloppyProtection}; DrawScreen(c, ps::kStartDrive, l); }, 0x8b34a755bee83b20ull},
    {"PreInstallTooLittleSpace", [](Console& c) { const TextView l[] = {kSpaceTotals, kSpaceOnC, kSpaceOnC}; DrawScreen(c, ps::kTooLittleSpace, l); }, 0x5281075e645975aaull},
    {"PreInstallProposal", [](Console& c) { DrawScreen(c, ps::kProposal); }, 0x8b2c5ffac4e841c2ull},
    {"PreInstallProposalsWritten", [](Console& c) { DrawScreen(c, ps::kProposal); DrawScreen(c, ps::kProposalsWritten); }, 0x27d6f71116deb90cull},
    {"RepairCacheWarningDevice", [](Console& c) { RepairCacheWarning(c, rs::kDiskCacheDeviceLines); }, 0x730224cc697fc924ull},
    {"RepairCacheWarningSmartdrv", [](Console& c) { RepairCacheWarning(c, rs::kSmartdrvLines); }, 0x0a7e936fb963757aull},
    {"RepairCommandPage", [](Console& c) { CommandPageGround(c); DrawScreen(c, rs::kCommandPage); }, 0xc0610b7d3be81730ull},
    {"RepairPreTestSevere", [](Console& c) { DrawScreen(c, rs::kPreTestReport); DrawScreen(c, rs::kPreTestSevere); }, 0x0978f773a7bb6d4eull},
    {"RepairPreTestWholeDos", [](Console& c) { PreTestFinding(c, rs::kPreTestFinding, rs::kMsDosFilesWhole, rs::kSectorRight); }, 0x21471d1a10c50d59ull},
    {"RepairPreTestOtherW95", [](Console& c) { PreTestFinding(c, rs::kPreTestWrongSector, rs::kWindows95FilesWhole, rs::kSectorOfOtherSystem); }, 0xdb535f7b2dbb302dull},
    {"RepairPreTestUnknownDos", [](Console& c) { PreTestFinding(c, rs::kPreTestWrongSector, rs::kMsDosFilesWhole, rs::kSectorUnknown); }, 0xcb09abcfaa334eebull},
    {"RepairPreTestWait", [](Console& c) { DrawScreen(c, rs::kPreTestWait); }, 0xc43f17f79395a4fdull},
    {"RepairWrongPlace", [](Console& c) { DrawScreen(c, rs::kWrongPlace); }, 0xc72cb5506b9cb434ull},
    {"RepairNoDiskette", [](Console& c) { DrawScreen(c, rs::kDisketteProblem, &rs::kNoDiskette); }, 0xc8ae4c19a40a9967ull},
    {"RepairWriteProtected", [](Console& c) { DrawScreen(c, rs::kDisketteProblem, &rs::kWriteProtected); }, 0x816f6ba211661e15ull},
    {"RepairStatusKeysOnA", [](Console& c) { DrawScreen(c, rs::kStatusKeys, &rs::kEscToDos); }, 0x5b21f4c54886b187ull},
    {"RepairStatusKeysOnC", [](Console& c) { DrawScreen(c, rs::kStatusKeys, &rs::kEscCancel); }, 0x84dcdb1c4c585933ull},
    {"RepairBesideHelpBlank", [](Console& c) { DrawScreen(c, rs::kStatusKeys, &rs::kEscCancel); DrawScreen(c, rs::kBesideHelpBlank); }, 0xf1f9621305bac5e3ull},
    {"RepairRenewQuestion", [](Console& c) { ActionFrame(c, rs::kRenewHeading); DrawScreen(c, rs::kRenewQuestion); }, 0xb9a45f973c45ff43ull},
    {"RepairUninstallExplanation", [](Console& c) { ActionFrame(c, rs::kUninstallHeading); DrawScreen(c, rs::kUninstallExplanation, &kRepairTrees); }, 0x336f6f31266ced2bull},
    {"SwitcherCacheWaitDevice", [](Console& c) { SwitcherCacheWait(c, ss::kCacheDeviceLines); }, 0x64e0ab7413a350d8ull},
    {"SwitcherCacheWaitSmartdrv", [](Console& c) { SwitcherCacheWait(c, ss::kSmartdrvLines); }, 0x8d376966d614d764ull},
    {"SwitcherMissingWindows95", [](Console& c) { DrawScreen(c, ss::kMissingTarget, &ss::kWindows95Missing); }, 0xce168d3b7c16823bull},
    {"SwitcherMissingMsDos", [](Console& c) { DrawScreen(c, ss::kMissingTarget, &ss::kMsDosMissing); }, 0x7bd8ef6008822eb0ull},
    {"SwitcherQuestionSwitchNow", [](Console& c) { DrawScreen(c, ss::kHandModeQuestion, ss::kSwitchNowLines); DrawScreen(c, ss::kHandModeSwitchKey); }, 0xa01b14e424ae6ab6ull},
    {"SwitcherQuestionCache", [](Console& c) { DrawScreen(c, ss::kHandModeQuestion, ss::kCacheStopsSwitchLines); }, 0xc9333aceef2c0ef4ull},
    {"SwitcherQuestionDriveTest", [](Console& c) { DrawScreen(c, ss::kHandModeQuestion, ss::kDriveTestLines); }, 0x0652c06f821830a3ull},
    {"SwitcherFinal", [](Console& c) { const TextView l[] = {ss::kFinalTitleLine, kSwitcherGoesOn}; DrawScreen(c, ss::kClosingOneLine, l); }, 0xb423f2da704a36deull},
    {"SwitcherEnd", [](Console& c) { DrawScreen(c, ss::kSwitcherEnd); }, 0xac57ea13047b297aull},
    {"SwitcherSwitchCompleted", [](Console& c) { DrawScreen(c, ss::kSwitchCompleted, &kSwitcherGoesOn); }, 0x8dfa098013824c27ull},
    {"SwitcherConfirmWindows95", [](Console& c) { DrawScreen(c, ss::kSwitchConfirmation, &ss::kConfirmWindows95); }, 0x3e889845aafe155full},
    {"SwitcherConfirmMsDos", [](Console& c) { DrawScreen(c, ss::kSwitchConfirmation, &ss::kConfirmMsDos); }, 0xc977973047d3735cull},
    {"SwitcherDisketteInA", [](Console& c) { DrawScreen(c, ss::kSwitchConfirmation, &ss::kConfirmMsDos); DrawScreen(c, ss::kDisketteInA); }, 0x0653403739377912ull},
    {"SwitcherBootSectorError", [](Console& c) { DrawScreen(c, ss::kBootSectorError, &kSwitcherBootFileLine); }, 0xf03197daf2710a19ull},
    // EINBAUEN and the floppy test.
    {"InstallerUnrecognised", [](Console& c) { InstallerError(c, is::kUnrecognised); }, 0x71918c45c300ec9bull},
    {"InstallerForeignSystem", [](Console& c) { InstallerError(c, is::kForeignSystem); }, 0x8498b1b7a781cd13ull},
    {"InstallerWindows95NotSaved", [](Console& c) { InstallerError(c, is::kWindows95NotSaved); }, 0x7befa7b906d30c84ull},
    {"InstallerWindows95Installed", [](Console& c) { InstallerError(c, is::kWindows95Installed); }, 0x7adb6004b39a5640ull},
    {"InstallerWindows95InWindows", [](Console& c) { InstallerError(c, is::kWindows95InWindows); }, 0xc86c6b3555c8c822ull},
    {"InstallerBaseDirectories", [](Console& c) { InstallerError(c, is::kBaseDirectories); }, 0xd243df0e51b3bb21ull},
    {"InstallerPreparedOnC", [](Console& c) { InstallerError(c, is::kPrepared, &is::kPreparedOnC); }, 0xd56397815fb72a48ull},
    {"InstallerPreparedOnD", [](Console& c) { InstallerError(c, is::kPrepared, &is::kPreparedOnD); }, 0x683da04535a5e475ull},
    {"InstallerSetUp", [](Console& c) { InstallerError(c, is::kSetUp); }, 0x1ae34e93d43cad8cull},
    {"InstallerSpaceToClear", [](Console& c) {
        const TextView l[] = {"   Bei 540 MB Gesamtspeicher können sicher dafür Platz schaffen,"_t,
                              "      selten genutzte Programme sichern und danach löschen.!"_t};
        InstallerTestScreen(c, [](Console& con) { SpaceHead(con, "  90"_t, "  60"_t, "  30"_t); }, is::kSpaceToFree, std::size(is::kSpaceToFree), l);
    }, 0x8663cae18a0860e4ull},
    {"InstallerSpaceToMove", [](Console& c) {
        const TextView l[] = {"   Bei 1200 MB Gesamtspeicher können sicher dafür Platz schaffen"_t,
                              "            und Programme in andere Laufwerke kopieren.!"_t};
        InstallerTestScreen(c, [](Console& con) { SpaceHead(con, " 200"_t, " 100"_t, ""_t); }, is::kSpaceToFree, std::size(is::kSpaceToFree), l);
    }, 0x18f10118bb70b44full},
    {"InstallerDiskTooSmall", [](Console& c) {
        InstallerTestScreen(c, [](Console& con) { SpaceHead(con, " 110"_t, " 110"_t, ""_t); }, is::kDiskTooSmall, std::size(is::kDiskTooSmall));
    }, 0x3795e1cc2eb1417dull},
    {"InstallerSummary", [](Console& c) {
        const TextView l[] = {" 2 FEHLER WURDEN BEIM ZWEIWELTTEST DIESES PC GEFUNDEN."_t, "FIRST"_t, ""_t, "THIRD LINE"_t};
        DrawScreen(c, is::kTestFrame);
        DrawScreen(c, is::kSummary, l);
        DrawScreen(c, is::kCancelAndHelpKeys);
    }, 0xf788bb88af585cc6ull},
    {"InstallerDblspace", [](Console& c) {
        DrawDblspaceWarning(c, 7, {kDblspaceNotInstalled, kDblspaceHoldsZweiwelt, kDblspaceMustStop});
        DrawScreen(c, is::kCancelAndHelpKeys);
    }, 0x0b4c6a7fc6adc2dcull},
    {"InstallerDriveResult", [](Console& c) { InstallerResult(c); }, 0x9f7d817631b076cfull},
    {"InstallerDriveAsk", [](Console& c) { InstallerAsk(c); }, 0x99285620d6da9f65ull},
    {"InstallerConfirmC", [](Console& c) { InstallerConfirm(c, is::kConfirmC); }, 0x1d184105eace83d4ull},
    {"InstallerConfirmD", [](Console& c) { InstallerConfirm(c, is::kConfirmD); }, 0x5ef3b50e35928480ull},
    {"InstallerDriveChoiceD", [](Console& c) {
        InstallerChosen(c, "      des 2. Betriebssystemes WINDOWS 95 auf Festplattenlaufwerk D:    "_t,
                        "WINDOWS 95 benötigt mindestens 120 MB und Laufwerk D: hat 300 MB frei."_t);
    }, 0x060b4fd3cc0e6c18ull},
    {"InstallerDriveChoiceC", [](Console& c) {
        InstallerChosen(c, "      des 2. Betriebssystemes WINDOWS 95 auf Festplattenlaufwerk C:    "_t,
                        "WINDOWS 95 benötigt mindestens 120 MB und Laufwerk C: hat 150 MB frei."_t);
    }, 0x6a211068b7cd0b65ull},
    {"InstallerFinal", [](Console& c) { DrawScreen(c, is::kFinal); }, 0x35cfa9b55e4c3cb9ull},
    {"InstallerWhyNoRestart", [](Console& c) { DrawScreen(c, is::kFinal); DrawScreen(c, is::kWhyNoRestart); }, 0x79ea348b69c39f77ull},
    {"InstallerRemoveDiskette", [](Console& c) { DrawScreen(c, is::kFinal); DrawScreen(c, is::kRemoveDiskette); }, 0xc7649e50ba6af844ull},
    {"InstallerRestart", [](Console& c) { DrawScreen(c, is::kFinal); DrawScreen(c, is::kRestart); }, 0x451f8c5005fc098dull},
    {"InstallerProgressFrame", [](Console& c) { DrawProgressFrame(c); }, 0xa102a0a0c5ed51aeull},
    {"InstallerCopyFile", [](Console& c) { CopyShown(c); }, 0xac5e762fd91d3c0cull},
    {"InstallerCopyOk", [](Console& c) { CopyShown(c); DrawScreen(c, is::kCopyOk); }, 0xb842f0803eb617e7ull},
    {"InstallerCopyFailed", [](Console& c) { CopyShown(c); DrawScreen(c, is::kCopyFailed); }, 0xb2f088dd1e76d0d6ull},
    {"InstallerExplanationBackupOnDriveC", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kBackupOnDriveC); }, 0x5eb287dd5cb30a66ull},
    {"InstallerExplanationFloppyCopies", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kFloppyCopies); }, 0xfb27b775fa265e1aull},
    {"InstallerExplanationPathSearch", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kPathSearch); }, 0x96fb45315c61fcfbull},
    {"InstallerExplanationDosFile8", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kDosText8); }, 0xb18eb6d7c5c3d12dull},
    {"InstallerExplanationDosFile80", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kDosText80); }, 0xd0ac1368fdf255bcull},
    {"InstallerExplanationWindowsFile1", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kWindowsText1); }, 0x3edecabc90f7db6full},
    {"InstallerExplanationWindowsFile80", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kWindowsText80); }, 0x31b3bbdc1409f40eull},
    {"InstallerExplanationSystemFile1", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kSystemText1); }, 0x708477de09211acfull},
    {"InstallerExplanationSystemFile60", [](Console& c) { DrawProgressFrame(c); DrawScreen(c, et::kSystemText60); }, 0x5b12c1a08ad7975bull},
    {"InstallerPathSearch", [](Console& c) { DrawProgressFrame(c, "x"_t, "y"_t); DrawScreen(c, is::kSearching, kPatchSlots); }, 0x77bd6266e7685e42ull},
    {"InstallerNoPathChange", [](Console& c) { PatchResult(c, is::kNoPathChange, std::size(is::kNoPathChange)); }, 0xc05be92f9eef6908ull},
    {"InstallerFileNotFound", [](Console& c) { PatchResult(c, is::kFileNotFound, std::size(is::kFileNotFound)); }, 0x750bb087409d1816ull},
    {"InstallerPathsChanged", [](Console& c) { PatchResult(c, is::kPathsChanged, std::size(is::kPathsChanged)); }, 0xfe4f8865c408c405ull},
    {"StartGuardWrongStart", [](Console& c) { DrawScreen(c, start_guard_screens::kWrongStart); }, 0x03732508bd8c5e45ull},
    {"StartGuardWrongDirectory", [](Console& c) {
        DrawScreen(c, start_guard_screens::kWrongDirectory);
        WriteDirectoryLine(c, 9, kLightRed, "    Aktuelles Verzeichnis = "_t, "C:\\"_t);
        DrawScreen(c, start_guard_screens::kWrongDirectoryRest);
    }, 0x6613841e051a27efull},
    {"FloppyTestInstaller", [](Console& c) { InstallerFloppyTest(c); }, 0x2683605d2356226dull},
    {"FloppyTestFirstRun", [](Console& c) { FirstRunFloppyTest(c); }, 0x0deb887fa38a882bull},
    {"FloppyNoDiskette", [](Console& c) { FloppyOutcome(c, InstallerFloppyTest, fs::kNoDiskette, &fs::kInsertNew); }, 0xc86077c08dd3b33dull},
    {"FloppyNoDisketteFirstRun", [](Console& c) { FloppyOutcome(c, FirstRunFloppyTest, fs::kNoDiskette, &fs::kInsertNewFirstRun); }, 0x475ec0e495296801ull},
    {"FloppyNotRescue", [](Console& c) { FloppyOutcome(c, InstallerFloppyTest, fs::kNotRescue); }, 0x645908502de741abull},
    {"FloppyNotEmpty", [](Console& c) { FloppyOutcome(c, InstallerFloppyTest, fs::kNotEmpty, &kFloppyUsed); }, 0x0f58a314bfef772bull},
    {"FloppyFull", [](Console& c) { FloppyOutcome(c, InstallerFloppyTest, fs::kNotWritable, &fs::kFull); }, 0x86ffb010065050d3ull},
    {"FloppyWriteProtected", [](Console& c) { FloppyOutcome(c, InstallerFloppyTest, fs::kNotWritable, &fs::kWriteProtected); }, 0xd9fbde8e6b77699bull},
    {"FloppyInstallerAbort", [](Console& c) { DrawScreen(c, fs::kInstallerAbort); }, 0x8e3601276544343bull},
};

TEST(ScreenTables, DrawWhatTheScreenCodeDrew) {
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.name);
        sim::Pc pc;
        Console con(pc);
        table.draw(con);
        EXPECT_EQ(ScreenFingerprint(pc, con), table.fingerprint);
    }
}

}  // namespace
