// Every screen table drawn once on a fresh simulated PC and held against the fingerprint of
// what the screen code the table replaced drew there: the cells' 4000 bytes, the attribute,
// the window and the cursor. A table that changes one byte of a screen fails here by name.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/disk_cache.h"
#include "common/help_viewer.h"
#include "common/screen/cursor.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/end_screen.h"
#include "common/screen/floppy_test_screens.h"
#include "common/screen/frames.h"
#include "common/screen/notice_box.h"
#include "common/screen/start_guard_screens.h"
#include "common/screen/title_and_message_window.h"
#include "floppy/first_run_screens.h"
#include "installer/explanatory_texts.h"
#include "installer/installer_screens.h"
#include "installer/progress_frame.h"
#include "preinstall/findings_screen.h"
#include "preinstall/machine_tests.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/proposal_screen.h"
#include "preinstall/staging_screens.h"
#include "repair/repair_screens.h"
#include "repair/repair_titles.h"
#include "repair/status_frame.h"
#include "repair/status_screen.h"
#include "switcher/hand_mode.h"
#include "switcher/menu_background.h"
#include "switcher/start_check_screens.h"
#include "switcher/switcher_screens.h"
#include "tests/kit/sectors.h"
#include "tests/repair_kit.h"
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

void PreInstallCacheNotice(Console& c, const TextView* lines) {
    DrawScreen(c, kZweiweltTitleBar);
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
// The F5 and F6 frame.
void ActionFrame(Console& c, TextView heading) { DrawScreen(c, rs::kActionFrame, &heading); }
const TextView kRepairTrees = " die neu angelegten Verzeichnisse C:\\DOS-7 und C:\\WIN-95 löschen und den "_t;
void SwitcherCacheWait(Console& c, const TextView* lines) {
    DrawScreen(c, kZweiweltTitleBar);
    DrawScreen(c, ss::kCacheWait, lines);
}
const TextView kSwitcherGoesOn = "       DER PC-START IM BETRIEBSSYSTEM MS-DOS WIRD FORTGESETZT.      "_t;
const TextView kSwitcherBootFileLine = "Die Datei C:\\SYSTEME\\BOOT-DOS.─── konnte nicht überschrieben werden.?"_t;


// The switcher's start-check screens, its menu, help and restart.
namespace cs = start_check_screens;
void SwitcherErrorForeign(Console& c) {
    Text recognised;
    recognised.Assign(cs::kRecognisedSystem);
    recognised.AppendTruncating(" MS-DOS 6.22"_t);
    const auto& f = cs::kForeignSystem;
    const TextView texts[] = {f[0], recognised, f[2], f[3], f[4]};
    DrawScreen(c, cs::kErrorWindow, texts);
}
void SwitcherStartDirectory(Console& c) {
    DrawScreen(c, cs::kStartDirectoryHeading);
    WriteDirectoryLine(c, 9, kLightRed, cs::kCurrentDirectoryLabel, "C:\\SYSTEME"_t);
    DrawScreen(c, cs::kStartDirectoryLines);
}
// The labels a state screen waits with: the repair's when offered, then the boot's or ESC.
void StateKeys(Console& c, bool repair, bool boot) {
    if (repair) DrawKeyLabel(c, kLabelEnterDataRepair);
    DrawKeyLabel(c, boot ? kLabelSpaceContinueStart : kLabelEscCancel);
}
void SwitcherDosPrepared(Console& c, uint8_t drive, bool boot) {
    const TextView l[] = {cs::kDosStateHeadings[drive], cs::kOnlyInWin95[drive], cs::kStartOnlyInWin95[drive]};
    DrawScreen(c, cs::kDosPrepared, l);
    StateKeys(c, false, boot);
}
void SwitcherDosFault(Console& c, uint8_t heading, TextView above, TextView directories, TextView fault, TextView retry) {
    const TextView l[] = {cs::kDosStateHeadings[heading], above, directories, fault, retry};
    DrawScreen(c, cs::kDosFault, l);
}
void SwitcherDosDataToSave(Console& c, TextView last) {
    const TextView l[] = {cs::kDosStateHeadings[3], last};
    DrawScreen(c, cs::kDosDataToSave, l);
    StateKeys(c, true, true);
}
template <size_t N>
void SwitcherW95State(Console& c, uint8_t drive, const ScreenEntry (&finding)[N], const TextView* lines, bool repair, bool boot) {
    DrawScreen(c, cs::kW95State, &cs::kW95StateHeadings[drive]);
    DrawScreen(c, finding, lines);
    StateKeys(c, repair, boot);
}
const TextView kSwitcherCountedNothing[] = {TextView()};
const TextView kSwitcherFirstStart[] = {cs::kFirstStartCounted, TextView()};
const TextView kSwitcherThirdStart[] = {cs::kStartsCountedSoFar, "2"_t};
void SwitcherMissingDosFiles(Console& c, TextView missing, const TextView* advice, bool boot) {
    const TextView l[] = {missing, advice[0], advice[1]};
    DrawScreen(c, cs::kMissingDosFiles, l);
    DrawKeyLabel(c, boot ? kLabelSpaceContinueStart : kLabelEscCancel);
}

// The boot menu's ground: its background pattern, title box and F2 key.
void SwitcherMenuGround(Console& c) {
    DrawMenuBackground(c);
    DrawScreen(c, ss::kMenuFrame);
}
const TextView kSwitcherMenuBoxes[] = {" Das aktive Betriebssystem MS-DOS 6.22 starten mit ENTER.!"_t,
                                       " Und zum 2. Betriebssystem WINDOWS 95 mit den Pfeiltasten."_t};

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
    {"SwitcherUnrecognised", [](Console& c) { DrawScreen(c, cs::kErrorWindow, cs::kUnrecognised); }, 0xe1c923c8d5a8f61dull},
    {"SwitcherForeignSystem", [](Console& c) { SwitcherErrorForeign(c); }, 0xc3575048db26c4b4ull},
    {"SwitcherDirectoriesWrong", [](Console& c) { DrawScreen(c, cs::kErrorWindow, cs::kDirectoryErrors[0]); }, 0x304050de78b5ff65ull},
    {"SwitcherNotInstalled", [](Console& c) { DrawScreen(c, cs::kErrorWindow, cs::kDirectoryErrors[1]); }, 0x5b1991a4e2c1e32cull},
    {"SwitcherWindows95Already", [](Console& c) { DrawScreen(c, cs::kErrorWindow, cs::kDirectoryErrors[2]); }, 0x6c18b281ab838e3cull},
    {"SwitcherStartDirectory", [](Console& c) { SwitcherStartDirectory(c); }, 0x3700c6ecccccbd68ull},
    {"SwitcherUnknownError", [](Console& c) { DrawScreen(c, cs::kErrorWindow, cs::kUnknownError); }, 0xf45a41ecaee45f22ull},
    {"SwitcherDosPreparedC", [](Console& c) { SwitcherDosPrepared(c, 0, true); }, 0x72cfa6511f0b86e0ull},
    {"SwitcherDosPreparedD", [](Console& c) { SwitcherDosPrepared(c, 1, false); }, 0xdedc044d1bebacebull},
    {"SwitcherDosPreparedFault", [](Console& c) { SwitcherDosFault(c, 1, cs::kUninstallOrRepair, cs::kPrepared, cs::kFaultFound, cs::kRetryLater); StateKeys(c, true, true); }, 0x6e2c78c6c09617faull},
    {"SwitcherDosFaultFound", [](Console& c) { SwitcherDosFault(c, 2, TextView(), cs::kFound, cs::kFaultFound, cs::kRetryFirst); StateKeys(c, true, false); }, 0x984d0bbcc529d2b4ull},
    {"SwitcherDosDataSavedFirst", [](Console& c) { SwitcherDosDataToSave(c, cs::kFloppyIntoA); }, 0xf2c478eff14410edull},
    {"SwitcherDosDataSavedAgain", [](Console& c) { SwitcherDosDataToSave(c, cs::kRetryLater); }, 0x6d1f78878e648adbull},
    {"SwitcherDosUnknownFault", [](Console& c) { SwitcherDosFault(c, 2, TextView(), cs::kFound, cs::kUnknownFault, cs::kRetryFirst); StateKeys(c, true, true); }, 0x20d2090377966124ull},
    {"SwitcherW95Counted", [](Console& c) { DrawScreen(c, cs::kW95State, &cs::kW95StateHeadings[0]); StateKeys(c, true, true); }, 0x6ba6c0e3f921d0d9ull},
    {"SwitcherW95Incomplete", [](Console& c) { SwitcherW95State(c, 1, cs::kW95Incomplete, &cs::kRestartFirst, true, true); }, 0xb03130e7eceaab2bull},
    {"SwitcherW95IncompleteAgain", [](Console& c) { SwitcherW95State(c, 0, cs::kW95Incomplete, &cs::kRestartThenFloppy, true, false); }, 0x33e8bae36939d8daull},
    {"SwitcherW95Fault", [](Console& c) { SwitcherW95State(c, 0, cs::kW95Fault, &cs::kRetryLater, true, true); }, 0x5e3231af2bec48fbull},
    {"SwitcherW95FirstStart", [](Console& c) { SwitcherW95State(c, 0, cs::kW95StartCounted, kSwitcherFirstStart, false, true); }, 0xc71ccee03699ea4aull},
    {"SwitcherW95ThirdStart", [](Console& c) { SwitcherW95State(c, 1, cs::kW95StartCounted, kSwitcherThirdStart, false, true); }, 0x04dcf2bc4ebdd607ull},
    {"SwitcherW95DosFilesDeleted", [](Console& c) { SwitcherMissingDosFiles(c, "C:\\CONFIG.DOS  C:\\AUTOEXEC.DOS  C:\\COMMAND.DOS  C:\\IO.DOS  C:\\MSDOS.DOS"_t, cs::kDosFilesDeleted, true); }, 0xe01c44c5c67bc795ull},
    {"SwitcherW95DosFilesNotMade", [](Console& c) { SwitcherMissingDosFiles(c, "C:\\AUTOEXEC.DOS  C:\\IO.DOS  "_t, cs::kDosFilesNotMade, false); }, 0x0eb76b32797791e6ull},
    {"SwitcherCallLineWait", [](Console& c) { DrawScreen(c, cs::kCallLineWait); }, 0x36538e46358450bbull},
    {"SwitcherCallLineInserted", [](Console& c) { DrawScreen(c, cs::kCallLineInserted); }, 0xf9a8d7e0bd59d57cull},
    {"SwitcherCallLineNotInserted", [](Console& c) { DrawScreen(c, cs::kCallLineNotInserted); }, 0x91ddc6a99d00b3adull},
    {"SwitcherProgressDos", [](Console& c) { DrawScreen(c, cs::kProgressFrame, cs::kCompletingAll); }, 0x5c5f4ba77fec2a27ull},
    {"SwitcherProgressW95", [](Console& c) { DrawScreen(c, cs::kProgressFrame, cs::kCompletingWindows95); }, 0x135847c77999ab98ull},
    {"SwitcherFloppySaveAborted", [](Console& c) { DrawScreen(c, cs::kProgressFrame, cs::kFloppySaveAborted); }, 0x2ba1c4a9a86f11acull},
    {"SwitcherFloppyAbortQuestion", [](Console& c) { DrawScreen(c, cs::kFloppyAbortQuestion); }, 0x5b7b7aa900a55efeull},
    {"SwitcherRestartW95", [](Console& c) { CursorOff(c); OpenNoticeBox(c); DrawScreen(c, ss::kRestart, &ss::kWindows95Starts); c.GotoXY(1, 22); }, 0x13094d22aeb2a634ull},
    {"SwitcherRestartDos", [](Console& c) { CursorOff(c); OpenNoticeBox(c); DrawScreen(c, ss::kRestart, &ss::kMsDosStarts); c.GotoXY(1, 22); }, 0xb67020c1297d7bf2ull},
    {"SwitcherHelpInWindows95", [](Console& c) { DrawMenuBackground(c); DrawWindows95Help(c, 0, ss::kOpenTheseWindows); }, 0xd485882eb654d31dull},
    {"SwitcherHelpFromWindows95", [](Console& c) { SetFullScreenWindow(c); c.SetBackground(kLightGrey); c.SetTextColor(kWhite); c.ClearWindow(); DrawWindows95Help(c, 1, ss::kOpenThreeWindows); }, 0x814a28254e0cac2bull},
    {"SwitcherMenuFrame", [](Console& c) { SwitcherMenuGround(c); }, 0x40d32e0706f2d8f6ull},
    {"SwitcherOverviewKey", [](Console& c) { DrawMenuBackground(c); RepaintBackgroundRow(c, 24); DrawScreen(c, ss::kDriveOverviewKey); }, 0x533fb4d984fd3c49ull},
    {"SwitcherMenuUpperChosen", [](Console& c) { SwitcherMenuGround(c); DrawScreen(c, ss::kUpperBoxChosen, kSwitcherMenuBoxes); }, 0x0f93d153ac5eee95ull},
    {"SwitcherMenuLowerChosen", [](Console& c) { SwitcherMenuGround(c); DrawScreen(c, ss::kLowerBoxChosen, kSwitcherMenuBoxes); }, 0xd75fc78f2931cab4ull},
    {"SwitcherCountdownUpper", [](Console& c) { SwitcherMenuGround(c); DrawScreen(c, ss::kUpperCountdown, &kSwitcherMenuBoxes[0]); }, 0x70c5ac94c6a5be47ull},
    {"SwitcherCountdownLower", [](Console& c) { SwitcherMenuGround(c); DrawScreen(c, ss::kLowerCountdown, &kSwitcherMenuBoxes[1]); }, 0xfa9c61dcf4440cfbull},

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

// REPARIER's and ANLAUFEN's remaining screens and the screens of the kit both use.
namespace more {

const TextView kDirectory = "C:\\SYSTEME"_t;
// The F5 question with the cursor at its answer, then the action's start.
void RenewQuestion(Console& c) {
    ActionFrame(c, rs::kRenewHeading);
    DrawScreen(c, rs::kRenewQuestion);
    c.GotoXY(66, 14);
    CursorOn(c);
}
void ActionStarted(Console& c) {
    RenewQuestion(c);
    const TextView wait = "      Bitte die Datenreparatur abwarten und keine Taste drücken.      "_t;
    DrawScreen(c, rs::kActionStarted, &wait);
    DrawScreen(c, rs::kProgressLine);
}
void Progress(Console& c, TextView number, TextView path) {
    ActionStarted(c);
    const TextView slots[] = {number, path};
    DrawScreen(c, rs::kProgress, slots);
}
const TextView kBootDosMissing = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, DIE DATEI BOOT-DOS.─── FEHLT ??? "_t;
const TextView kRepeatFromFloppy = " DIE DATENPEPARATUR WEGEN FEHLER MIT DER NOTSTARTDISKETTE WIEDERHOLEN."_t;
void UninstallLine(Console& c, TextView line) {
    ActionFrame(c, rs::kUninstallHeading);
    DrawScreen(c, rs::kUninstallExplanation, &kRepairTrees);
    DrawScreen(c, rs::kUninstallLine, &line);
}

// ANLAUFEN's main screen as its flow draws it.
void MainScreen(Console& c, bool errors, bool warnings) {
    DrawScreen(c, ps::kMainScreen);
    DrawScreen(c, ps::kMainHeading);
    DrawScreen(c, ps::kMainLines);
    if (errors) DrawScreen(c, ps::kMainKeysErrors);
    else DrawScreen(c, ps::kMainKeysClean);
    DrawScreen(c, ps::kMainKeyF3);
    if (warnings) DrawScreen(c, ps::kWarningBox);
}
void VersionNote(Console& c, TextView keyLine) {
    DrawScreen(c, ps::kInformationFrame);
    DrawScreen(c, ps::kVersionNote, &keyLine);
}
void StagingClosed(Console& c, TextView heading) {
    DrawScreen(c, ps::kStagingScreen);
    DrawScreen(c, ps::kStagingHeading, &heading);
}

const TableCase kTables[] = {
    {"RepairStatusFrame", [](Console& c) { ShowTitleBar(c, kRepairTitle); DrawStatusFrame(c, rs::kStatusHeading, kDirectory); }, 0x2cb8478fb8636701ull},
    {"RepairPreTestFrame", [](Console& c) { ShowTitleBar(c, kRepairTitle); DrawStatusFrame(c, rs::kPreTestHeading, kDirectory); }, 0x8bf4bc663049d247ull},
    {"RepairProgressCopy", [](Console& c) { Progress(c, "  7"_t, "C:\\SYSTEME\\DOS\\IO.SYS"_t); }, 0x7f734571a871494cull},
    {"RepairProgressDelete", [](Console& c) { Progress(c, " 123"_t, "C:\\WIN-95\\X.DAT"_t); }, 0x67deba658baf077aull},
    {"RepairRenewStarted", [](Console& c) { ActionStarted(c); }, 0x9fbd74eb73caaed7ull},
    {"RepairUninstallStarted", [](Console& c) {
         ActionFrame(c, rs::kUninstallHeading);
         const TextView wait = "        Bitte den Datenumbau abwarten und keine Taste drücken.        "_t;
         DrawScreen(c, rs::kActionStarted, &wait);
         DrawScreen(c, rs::kProgressLine);
     }, 0x96c79f7b764780f3ull},
    {"RepairRenewLocked", [](Console& c) {
         RenewQuestion(c);
         const TextView l[] = {"    DATENREPARATUR WEGEN FEHLENDER DATENSICHERHEIT GESPERRT !     "_t,
                               " Starten Sie die NOTSTART.EXE zur Probe im Verzeichnis C:\\SYSTEME "_t};
         DrawScreen(c, rs::kLock, l);
     }, 0xf5ff9a22934f7012ull},
    {"RepairSectorWrittenRenew", [](Console& c) { ActionStarted(c); DrawScreen(c, rs::kSectorWritten); const TextView none; DrawScreen(c, rs::kSectorAdvice, &none); }, 0x9b68d459b5ce3318ull},
    {"RepairSectorMissingRenew", [](Console& c) { ActionStarted(c); DrawScreen(c, rs::kSectorNotWritten, &kBootDosMissing); DrawScreen(c, rs::kSectorAdvice, &kRepeatFromFloppy); }, 0x61e770dc77aed45full},
    {"RepairSectorWrittenUninstall", [](Console& c) { ActionStarted(c); DrawScreen(c, rs::kSectorWritten); }, 0xaf6e284e421f70c8ull},
    {"RepairUninstallDone", [](Console& c) { ActionStarted(c); DrawScreen(c, rs::kUninstallDone); }, 0xdc1cc09b15eaeb3bull},
    {"RepairUninstallQuestion", [](Console& c) { UninstallLine(c, "       Möchten Sie wirklich alles deinstalliern ( J / N )  ?      "_t); c.GotoXY(66, 14); CursorOn(c); }, 0x7badff0b8878bdfcull},
    {"RepairUninstallRefused", [](Console& c) { UninstallLine(c, "         ABER ZUERST MÜSSEN SIE WINDOWS-95 DEINSTALLIEREN !       "_t); }, 0x03a0a57b2a851fc2ull},
    {"RepairPreTestRefusal", [](Console& c) {
         DrawScreen(c, rs::kPreTestReport);
         PreTestFinding(c, rs::kPreTestWrongSector, rs::kMsDosFilesWhole, rs::kSectorUnknown);
         const TextView why = " DER BOOTSEKTOR WURDE NICHT ERNEUERT, SCHREIBFEHLER DER FESTPLATTE ??? "_t;
         DrawScreen(c, rs::kPreTestRefusal, &why);
         DrawScreen(c, rs::kPreTestAtStartKey);
     }, 0x6f8e7f6cf19cc34aull},
    {"RepairPreTestLeaving", [](Console& c) { PreTestFinding(c, rs::kPreTestFinding, rs::kMsDosFilesWhole, rs::kSectorRight); DrawScreen(c, rs::kPreTestLeavingKey); }, 0x76e99ee979989db6ull},
    {"PreInstallShortTest", [](Console& c) { DrawScreen(c, ps::kShortTest); }, 0xf93152cba9562ca7ull},
    {"PreInstallMissingFileList", [](Console& c) {
         DrawScreen(c, ps::kMissingFiles);
         DrawScreen(c, ps::kMissingListArea);
         c.SetWindow(5, 11, 74, 13);
         const TextView l[] = {"C:\\SYSTEME"_t, "EINBAUEN.EXE ERSTLAUF.EXE REPARIER.EXE ZWEIWELT.EXE RATGEBER.TXT NOTSTART.EXE ABCDEFGH.XYZ ABCDEFGH.XYZ ABCDEFGH.XYZ ABCDEFGH.XYZ"_t};
         DrawScreen(c, ps::kMissingList, l);
     }, 0x983dda541d44383full},
    {"PreInstallCopyStepNames", [](Console& c) { DrawScreen(c, ps::kStagingScreen); ShowCopyStep(c, 3, "A:\\EINBAUEN.EXE"_t, "C:\\SYSTEME\\EINBAUEN.EXE"_t); }, 0x196d0f2372f4ebaeull},
    {"PreInstallInstallBatWritten", [](Console& c) { DrawScreen(c, ps::kStagingScreen); ShowInstallBatWritten(c, 12); }, 0xad3855a65e2c8e65ull},
    {"PreInstallStagingDoneHeading", [](Console& c) { StagingClosed(c, "   >> BEIM ERZEUGEN DER 14 INSTALLATIONSDATEIEN KEIN FEHLER GEFUNDEN <<  "_t); DrawScreen(c, ps::kStagingDone); }, 0xe0b30e2a52ead99dull},
    {"PreInstallStagingFailedHeading", [](Console& c) { StagingClosed(c, "      >> ES WURDEN LEIDER NUR 2 INSTALLATIONSDATEIEN ERZEUGT.?  <<      "_t); DrawScreen(c, ps::kStagingFailed); }, 0xbde206ab13900a14ull},
    {"PreInstallMainClean", [](Console& c) { MainScreen(c, false, false); }, 0xeacc154dcf114ee2ull},
    {"PreInstallMainErrors", [](Console& c) { MainScreen(c, true, false); }, 0x64331ee22c161579ull},
    {"PreInstallMainWarnings", [](Console& c) { MainScreen(c, false, true); }, 0x302f18ae0de051f1ull},
    {"PreInstallMainErrorsAndWarnings", [](Console& c) { MainScreen(c, true, true); }, 0xbc0ca333755569f0ull},
    {"PreInstallMainF3Blanked", [](Console& c) { MainScreen(c, false, false); DrawScreen(c, ps::kF3LabelBlanked); }, 0x885abe74abdf2e29ull},
    {"PreInstallInformation", [](Console& c) { DrawScreen(c, ps::kInformationFrame); DrawScreen(c, ps::kInformation); }, 0x63ecb00ef9956847ull},
    {"PreInstallVersionNote", [](Console& c) { VersionNote(c, ps::kOnToGuide); }, 0xc613127b21fae648ull},
    {"PreInstallVersionNoteBlanked", [](Console& c) { VersionNote(c, ps::kOnToGuide); DrawScreen(c, ps::kKeyLineBlanked); }, 0x44dd5ed30bb2bf6eull},
    {"PreInstallVersionNoteAgain", [](Console& c) { VersionNote(c, ps::kOnToStartMenu); }, 0x983194d01b5d2a09ull},
    {"PreInstallSmartdrvWarningKeys", [](Console& c) { const TextView l = "   Der Eintrag SMARTDRV wurde in der CONFIG.SYS in Zeile 12 gefunden."_t; DrawScreen(c, ps::kSmartdrvWarning, &l); DrawScreen(c, ps::kSmartdrvKeys); }, 0x0a5e0c0a58943acdull},
    {"PreInstallDblspaceWarning", [](Console& c) {
         ShowTitleBar(c, kPreInstallerTitle);
         DrawDblspaceWarning(c, 7, {kDblspaceNotInstalled, kDblspaceHoldsZweiwelt, ps::kNoteAndEsc});
         DrawScreen(c, ps::kDblspaceKeys);
     }, 0xb67b0990c6e4b9c1ull},
    {"PreInstallProposalProgress", [](Console& c) { DrawScreen(c, ps::kProposal); ShowProposalProgress(c, 17, "C:\\CONFIG.NEU"_t); }, 0x529e595b8d46eaaeull},
};

TEST(ScreenTables, RemainingScreensDrawWhatTheirCodeDrew) {
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.name);
        sim::Pc pc;
        Console con(pc);
        table.draw(con);
        EXPECT_EQ(ScreenFingerprint(pc, con), table.fingerprint);
    }
}

// The test result with its findings, which the program writes as running text.
TEST(ScreenTables, TestResultDrawsWhatItsCodeDrew) {
    struct Findings {
        const char* name;
        bool dos, systeme, marker;
        uint8_t windows, dosMajor, errors;
        char earlierTarget;
        uint64_t fingerprint;
    };
    const Findings cases[] = {
        {"AllWell", true, true, false, kWindows3, 6, 0, 0, 0xe6bcef1275d68d62ull},
        {"Windows95OnC", false, false, true, kWindows95Tree, 7, 3, 'C', 0x88db3788869d5704ull},
        {"NoWindowsOnD", false, true, true, kNoWindows, 6, 1, 'D', 0x6af31c650308c8d4ull},
        {"EarlierInstallation", true, false, true, kWindows3, 6, 0, 0, 0x7e32cff6f2f96873ull},
    };
    for (const Findings& f : cases) {
        SCOPED_TRACE(f.name);
        sim::Pc pc;
        PreInstaller p(pc);
        p.dosPresent = f.dos;
        p.systemePresent = f.systeme;
        p.markerPresent = f.marker;
        p.windowsState = f.windows;
        p.dosMajor = f.dosMajor;
        p.errorCount = f.errors;
        p.earlierTarget = f.earlierTarget;
        p.dosVersion.Assign("6.22"_t);
        pc.SetKeys({kKeyEsc});
        EXPECT_FALSE(ShowTestResult(p));
        EXPECT_EQ(ScreenFingerprint(pc, p.con), f.fingerprint);
    }
}

// The status screen with its rows, as the saved data of each PC makes them.
TEST(ScreenTables, StatusScreenDrawsWhatItsCodeDrew) {
    struct Status {
        const char* profile;
        std::function<void(sim::Pc&)> change;
        uint64_t fingerprint;
    };
    const auto nothing = [](sim::Pc&) {};
    const Status cases[] = {
        {"plain", nothing, 0xfd29ac743dc0a6f0ull},
        {"prepared-c", nothing, 0x0178c0dfab5c89b0ull},
        {"prepared-c", [](sim::Pc& pc) { pc.WriteBootSector(sim::Windows95BootSector()); }, 0xa4e69d3ae172ac8bull},
        {"prepared-c", [](sim::Pc& pc) { pc.HostRemove("C:\\SYSTEME\\DOS-03"); }, 0x13cedd8d81f3c557ull},
        {"prepared-c", [](sim::Pc& pc) { pc.HostRemove(repairkit::kBootDos); }, 0xb0772763c1b55e07ull},
        {"complete-dos", [](sim::Pc& pc) { pc.HostRemove("C:\\SYSTEME\\W95-03"); }, 0xbb08e87aa1aae99full},
        {"complete-w95", nothing, 0x397083d3db2d061bull},
        {"complete-dos", nothing, 0x041e137b41d99f98ull},
        {"complete-dos", [](sim::Pc& pc) { pc.HostRemove("C:\\DOS-7"); }, 0xc9353c091a3ceb4eull},
        {"complete-dos", [](sim::Pc& pc) { pc.WriteBootSector(kit::SectorWithText("NOTHING")); }, 0x2fd35de53ffeddcbull},
    };
    for (const Status& c : cases) {
        SCOPED_TRACE(c.profile);
        sim::Pc pc = repairkit::Profile(c.profile);
        pc.HostMkdir("C:\\SYSTEME");
        c.change(pc);
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        uint64_t fingerprint = 0;
        sim::RunProgram(pc, [&](Machine& m) {
            Repair r(m);
            r.reportDirectory.Assign(kDirectory);
            DrawStatusScreen(r);
            fingerprint = ScreenFingerprint(pc, r.con);
        }, options);
        EXPECT_EQ(fingerprint, c.fingerprint);
    }
}

// The kit's screens both programs use, each run as a program: the end screen ends it, the
// help viewer waits for ESC.
TEST(ScreenTables, KitScreensDrawWhatTheirCodeDrew) {
    struct Kit {
        const char* name;
        void (*draw)(Machine& m, Console& c);
        uint64_t fingerprint;
    };
    const Kit cases[] = {
        {"TitleBar", [](Machine&, Console& c) { c.SetWindow(3, 4, 50, 20); ShowTitleBar(c, kPreInstallerTitle); }, 0x05d3247936584df8ull},
        {"TitleBox", [](Machine&, Console& c) { c.SetWindow(3, 4, 50, 20); c.SetTextColor(kCyan); DrawTitleBox(c, kRepairTitle); }, 0xe1a0c5e88e3ed2b4ull},
        {"DblspaceWarning", [](Machine&, Console& c) {
             ShowTitleBar(c, kRepairTitle);
             DrawDblspaceWarning(c, 123, {kDblspaceNotInstalled, kDblspaceHoldsZweiwelt, kDblspaceMustStop});
         }, 0x1a07ca8a09916ccbull},
        {"EndScreen", [](Machine& m, Console& c) {
             c.SetWindow(20, 10, 40, 15);
             c.SetTextColor(30);
             ShowEndScreen(m, c, kRepairEndTitle);
         }, 0x572de79989b4057aull},
        {"CancelToEndScreen", [](Machine& m, Console& c) {
             c.SetBackground(kBlue);
             c.ClearWindow();
             CancelToEndScreen(m, c, kPreInstallerEndTitle);
         }, 0xad78173080dea085ull},
        {"HelpViewer", [](Machine& m, Console& c) { c.SetTextColor(kCyan); ShowHelpText(m, c, 3); }, 0xcc21543e744c047aull},
        {"HelpFileMissing", [](Machine& m, Console& c) { (void)ShowTextFile(m, c, "FEHLT.TXT"_t, 1); }, 0x10d2350fe8602aa4ull},
    };
    for (const Kit& k : cases) {
        SCOPED_TRACE(k.name);
        sim::Pc pc;
        std::string help;
        for (int n = 1; n <= 30; ++n) help += "Zeile " + std::to_string(n) + "\r\n";
        pc.HostWriteFile("C:\\SYSTEME\\RATGEBER.TXT", help);
        sim::RunOptions options;
        options.cwd = "C:\\SYSTEME";
        options.keys = {kKeyEsc};
        Console con(pc);
        sim::RunProgram(pc, [&](Machine& m) { k.draw(m, con); }, options);
        EXPECT_EQ(ScreenFingerprint(pc, con), k.fingerprint);
    }
}

}  // namespace more

}  // namespace
