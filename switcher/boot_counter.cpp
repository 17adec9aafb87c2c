// The first four Windows 95 starts, counted with the markers W1 to W4 in C:\SYSTEME, and the
// check of Windows 95's copies of the MS-DOS start files.
#include "switcher/boot_counter.h"

#include "common/disk/catalogue.h"
#include "common/disk/completeness.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/text_file.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "switcher/closing_screens.h"
#include "switcher/start_check_screens.h"

namespace zw {

namespace {

constexpr TextView kCounterMarkers[4] = {kMarkerBoot1, kMarkerBoot2, kMarkerBoot3, kMarkerBoot4};

}  // namespace

void CountWindows95Start(Switcher& s) {
    uint8_t found = 0;
    for (uint8_t n = 4; n >= 1 && found == 0; --n)
        if (Exists(s.pc, kCounterMarkers[n - 1])) found = n;
    s.bootCounter = found;
    if (found < 4) {
        // The next marker is written before the present one goes: a cut in between leaves
        // the higher count, never none.
        WriteTextFile(s.pc, kCounterMarkers[found], kBootCounterLine);
        if (found > 0) {
            SetAttributesQuietly(s.pc, kCounterMarkers[found - 1], 32);
            (void)Delete(s.pc, kCounterMarkers[found - 1]);
        }
        if (found == 0 && CountWin95DosFilesPresent(s.pc) == 5)
            WriteTextFile(s.pc, kMarkerTestDos, kTestDosLine);
    }
    (void)ChangeDirectory(s.pc, kRootC);
}

void CheckWin95DosFiles(Switcher& s, StartCheckPass& pass) {
    if (pass.dosFilesPresent >= 5) return;
    const bool testDos = Exists(s.pc, kMarkerTestDos);
    Console& con = s.con;
    static constexpr TextView kFiles[5] = {kConfigDos, kAutoexecDos, kCommandDos, kIoDos, kMsdosDos};
    Text missing;
    for (uint8_t i = 0; i < 5; ++i) {
        if (Exists(s.pc, kFiles[i])) continue;
        missing.AppendTruncating(kFiles[i]);
        if (i < 4) missing.AppendTruncating("  "_t);
    }
    const TextView* advice = testDos ? start_check_screens::kDosFilesDeleted : start_check_screens::kDosFilesNotMade;
    const TextView lines[] = {missing, advice[0], advice[1]};
    DrawScreen(con, start_check_screens::kMissingDosFiles, lines);
    DrawKeyLabel(con, s.startMode == kBootMode ? kLabelSpaceContinueStart : kLabelEscCancel);
    if (WaitForKey(con, kKeyEsc, kKeySpace, 'l') != 'l') ShowStayScreen(s);
}

}  // namespace zw
