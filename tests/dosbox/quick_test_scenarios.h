// The pre-installer's rows of the conformance table: ANLAUFEN.EXE's quick machine test on
// the plain PC and its variations, up to the main screen's ESC or the information screens'
// ESC, on the simulated PC, in DOSBox and on FreeDOS in QEMU. No row goes on to the staging.
#pragma once

#include "tests/dosbox/conformance_scenarios.h"
#include "tests/dosbox/installer_scenarios.h"

namespace dosbox_test {

inline void SmartdrvInConfig(sim::Pc& pc) {
    pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\nDEVICE=C:\\DOS\\SMARTDRV.EXE /DOUBLE_BUFFER\r\n");
}

// QEMU's C: and D: have what their FAT images have free, far above 120 MB: there the check
// passes and the main screen waits, which ESC ends through the same end screen.
constexpr OnEngine kQemuFreeSpacePasses{
    Compare::OwnFreeSpace, "QEMU's drives have their FAT images' free space, so the check passes "
                           "and the main screen waits; outcome and disk the same"};
constexpr OnEngine kQemuFreeSpaceEsc{
    Compare::All, "same end screen, outcome and disk, reached there from the main screen: its "
                  "drives have their FAT images' free space"};

inline const Scenario kQuickTestScenarios[] = {
    // The main screen and the test result on the plain PC, and with a Windows 95 tree in
    // C:\WINDOWS (an error: no ENTER, the F2 label blinking).
    {.name = "QuickTestMainScreen", .profile = "plain", .command = "ANLAUFEN"},
    {.name = "QuickTestResult", .profile = "plain", .keys = "F2", .command = "ANLAUFEN"},
    {.name = "QuickTestWindows95Tree", .profile = "plain", .prepare = Windows95OverWindows,
     .command = "ANLAUFEN"},
    {.name = "QuickTestWindows95TreeResult", .profile = "plain", .prepare = Windows95OverWindows,
     .keys = "F2", .command = "ANLAUFEN"},
    // Too little room on C: and D: for a first installation, and ESC there.
    {.name = "QuickTestFreeSpace", .profile = "plain", .prepare = LittleFreeSpace,
     .qemu = kQemuFreeSpacePasses, .command = "ANLAUFEN"},
    {.name = "QuickTestFreeSpaceEsc", .profile = "plain", .prepare = LittleFreeSpace, .keys = "ESC",
     .qemu = kQemuFreeSpaceEsc, .command = "ANLAUFEN"},
    // The CONFIG.SYS warnings, and the main screen with the warning box after ESC.
    {.name = "QuickTestDblspace", .profile = "plain", .prepare = DblspaceInConfig, .command = "ANLAUFEN"},
    {.name = "QuickTestSmartdrv", .profile = "plain", .prepare = SmartdrvInConfig, .command = "ANLAUFEN"},
    {.name = "QuickTestWarningBox", .profile = "plain", .prepare = SmartdrvInConfig, .keys = "ESC",
     .command = "ANLAUFEN"},
    // The information screens: the note on the version, and ESC there (status 100).
    {.name = "QuickTestInformation", .profile = "plain", .keys = "F3 SPACE", .command = "ANLAUFEN"},
    {.name = "QuickTestInformationEsc", .profile = "plain", .keys = "F3 SPACE ESC", .command = "ANLAUFEN"},
    {.name = "QuickTestEsc", .profile = "plain", .keys = "ESC", .command = "ANLAUFEN"},
};

// Started from a write-protected diskette in A:: the start-drive screen as it waits, and
// Space testing again. QEMU only: DOSBox has no write-protected diskette.
inline void ProtectedEmptyIn(sim::Pc& pc) {
    pc.PutDisketteIn("EMPTY");
    std::string error;
    pc.ApplySetting("diskette", "write-protected", error);
}

inline const Scenario kQuickTestQemuOnlyScenarios[] = {
    {.name = "QuickTestWriteProtectedStart", .profile = "plain", .prepare = ProtectedEmptyIn, .cwd = "A:\\",
     .command = "ANLAUFEN"},
    {.name = "QuickTestWriteProtectedSpace", .profile = "plain", .prepare = ProtectedEmptyIn, .cwd = "A:\\",
     .keys = "SPACE", .command = "ANLAUFEN"},
};

}  // namespace dosbox_test
