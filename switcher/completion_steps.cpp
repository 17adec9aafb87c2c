// Completing the saved data: the active system's backups, the parked files from their
// backups, and the save to the rescue floppy, each on the progress screen.
#include "switcher/completion_steps.h"

#include "common/disk/boot_sector_files.h"
#include "common/disk/catalogue.h"
#include "common/disk/completeness.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/marker_files.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/system_recognition.h"
#include "common/rescue_floppy_test.h"
#include "common/screen/copy_progress.h"
#include "common/screen/key_wait.h"
#include "switcher/start_check_screens.h"

namespace zw {

namespace {

namespace cs = start_check_screens;

constexpr uint8_t kFileRow = 10;

void DrawProgressFrame(Console& con, const TextView* texts) { DrawScreen(con, cs::kProgressFrame, texts); }

void ShowProgressScreen(Switcher& s) {
    DrawProgressFrame(s.con, s.currentSystem == kSystemMsDos ? cs::kCompletingAll : cs::kCompletingWindows95);
}

// The copy gives the target the source's attributes; a missing source shows " 00." and is
// skipped. A target that exists is replaced only by a whole copy.
void Copy(Switcher& s, TextView source, TextView target) {
    CopyLine line(s.con, kFileRow, target);
    Dta found;
    if (!Found(s.pc, source, found)) {
        line.Missing();
        return;
    }
    ReplaceByCopy(s.pc, found.attribute, &found, source, target, &line);
    line.Done();
}

void Reserve(TextView file, Text& out) { ReserveMarkerOf(file, out); }

// The same name under C:\ instead of C:\SYSTEME\ (or A:\SYSTEME\ instead of C:\SYSTEME\).
void InRoot(TextView backup, Text& out) {
    out.Assign(kRootC);
    for (uint8_t i = kDirSystemeC.size() + 1; i < backup.size(); ++i) out.AppendTruncating(backup[i]);
}
void OnFloppy(TextView backup, Text& out) {
    out.Assign(backup);
    out.chars[0] = 'A';
}

void DrawSwitcherFloppyFrame(Console& con) { DrawProgressFrame(con, cs::kSavingToFloppy); }
constexpr FloppyTestLook kSwitcherFloppyTest{DrawSwitcherFloppyFrame, false};

// After ESC in the floppy test: true when the user gives up with the END key.
bool ConfirmFloppyAbort(Console& con) {
    DrawScreen(con, cs::kFloppyAbortQuestion);
    // The END key's scan code is also the letter O.
    const uint8_t key = WaitForKey(con, kKeySpace, kKeyEnd);
    if (key == kKeySpace) return false;
    DrawProgressFrame(con, cs::kFloppySaveAborted);
    return true;
}

}  // namespace

void CompleteActiveBackups(Switcher& s) {
    ShowProgressScreen(s);
    Text reserve, rootReserve;
    if (s.currentSystem == kSystemMsDos) {
        for (uint8_t i = 2; i < kDosSlotCount; ++i) {
            const Slot& slot = kDosSet[i];
            if (slot.optional && !Exists(s.pc, slot.live)) {
                Reserve(slot.backup, reserve);
                WriteReserveMarker(s.pc, reserve);
                continue;
            }
            Copy(s, slot.live, slot.backup);
        }
    } else {
        const BootFileResult saved = SaveLiveBootSector(s.pc, s.sector, kSwitcherSystemTexts);
        if (saved != kBootFileOk) s.status = saved;
        for (const Slot& slot : kW95Set) {
            if (slot.optional && !Exists(s.pc, slot.live)) {
                Reserve(slot.backup, reserve);
                WriteReserveMarker(s.pc, reserve);
                InRoot(reserve, rootReserve);
                WriteReserveMarker(s.pc, rootReserve);
                continue;
            }
            Copy(s, slot.live, slot.backup);
        }
        WriteMarkerFile(s.pc, kDriveNameC, kMarkerSuffix003, MarkerWriter::kSwitcher);
    }
    (void)ChangeDirectory(s.pc, kRootC);
}

void RestoreParkedFiles(Switcher& s) {
    ShowProgressScreen(s);
    Text reserve, target;
    const bool dos = s.currentSystem == kSystemMsDos;
    const Slot* set = dos ? kW95Set : kDosSet;
    const uint8_t count = dos ? kW95SlotCount : kDosSlotCount;
    for (uint8_t i = 0; i < count; ++i) Copy(s, set[i].backup, set[i].parked);
    for (uint8_t i = 0; i < count; ++i) {
        if (!set[i].optional) continue;
        Reserve(set[i].backup, reserve);
        InRoot(reserve, target);
        Copy(s, reserve, target);
    }
    (void)ChangeDirectory(s.pc, kRootC);
}

void SaveAllToRescueFloppy(Switcher& s) {
    ShowProgressScreen(s);
    s.status = kRescueFloppyMode;
    for (;;) {
        uint8_t state = kRescueFloppyMode;
        TestRescueFloppy(s.pc, s.con, state, kSwitcherFloppyTest);
        if (state == 0) {
            s.status = 0;
            break;
        }
        if (ConfirmFloppyAbort(s.con)) break;
    }
    if (s.status == 0) {
        ShowProgressScreen(s);
            Text floppy, reserve;
        auto save = [&](TextView backup) {
            OnFloppy(backup, floppy);
            Copy(s, backup, floppy);
        };
        save(kBootDosC);
        for (const Slot& slot : kDosSet) save(slot.backup);
        for (const Slot& slot : kDosSet)
            if (slot.optional) {
                Reserve(slot.backup, reserve);
                save(reserve);
            }
        save(kBootW95C);
        for (const Slot& slot : kW95Set) save(slot.backup);
        for (const Slot& slot : kW95Set)
            if (slot.optional) {
                Reserve(slot.backup, reserve);
                save(reserve);
            }
        save(kMarkerBoot4);
        // C:\SYSTEME\NOTKENN.003 says the floppy is complete, so it is written last: a cut
        // before it leaves the save to be done again at the next start.
        save(kMarkerTestDos);
        WriteMarkerFile(s.pc, kDirSystemeA, kMarkerSuffix003, MarkerWriter::kSwitcher);
        WriteMarkerFile(s.pc, kDirSystemeC, kMarkerSuffix003, MarkerWriter::kSwitcher);
        // The switch marker goes as it stands: a read-only one is left to the start check.
        DeleteAsItStands(s.pc, kMarkerSwitch);
    }
    (void)ChangeDirectory(s.pc, kRootC);
}

}  // namespace zw
