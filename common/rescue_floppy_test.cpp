// The floppy test: the frame, the notice while A: is checked, the outcome box, each try.
#include "common/rescue_floppy_test.h"

#include "common/disk/dos_path.h"
#include "common/screen/floppy_test_screens.h"
#include "common/screen/key_wait.h"
#include "common/types.h"

namespace zw {

namespace {

namespace fs = floppy_test_screens;

void DrawTestScreen(Console& con, const FloppyTestLook& look) {
    look.drawFrame(con);
    DrawScreen(con, fs::kTestNotice);
    if (look.escLabel)
        DrawKeyLabel(con, *look.escLabel);
    else
        DrawScreen(con, fs::kEscBox);
}

void ShowOutcomeBox(Console& con, uint8_t outcome, uint16_t usedKb, const FloppyTestLook& look) {
    DrawScreen(con, fs::kOutcomeBox);
    Text amount;
    TextView line;
    switch (outcome) {
    case kFloppyNone:
        line = look.firstRunSpelling ? fs::kInsertNewFirstRun : fs::kInsertNew;
        DrawScreen(con, fs::kNoDiskette, &line);
        break;
    case kFloppyNotRescue: DrawScreen(con, fs::kNotRescue); break;
    case kFloppyNotEmpty:
        amount.Assign("  Auf dieser Diskette sind schon "_t);
        amount.AppendDecimal(usedKb, 4);
        amount.AppendTruncating(" KB Daten gespeichert.!"_t);
        line = amount;
        DrawScreen(con, fs::kNotEmpty, &line);
        break;
    default:
        line = outcome == kFloppyFull ? fs::kFull : fs::kWriteProtected;
        DrawScreen(con, fs::kNotWritable, &line);
        break;
    }
    DrawScreen(con, fs::kOutcomeRule);
}

}  // namespace

void DrawInstallerFloppyFrame(Console& con) { DrawScreen(con, fs::kInstallerFrame); }

void TestRescueFloppy(Machine& pc, Console& con, uint8_t& state, const FloppyTestLook& look) {
    const uint8_t mode = state;
    for (;;) {
        // The test enters A:\ and A:\SYSTEME; the current drive and A:'s own directory go
        // back as they were.
        Text remembered;
        CurrentDirectory(pc, remembered);
        const RememberedDirectory onA(pc, kDriveA);
        DrawTestScreen(con, look);
        uint16_t usedKb = 0;
        const uint8_t outcome = CheckDriveA(pc, mode, usedKb);
        if (outcome < 100) {
            onA.PutBack(pc);
            (void)EnterDirectory(pc, remembered);
            state = 0;
            return;
        }
        state = outcome;
        ShowOutcomeBox(con, outcome, usedKb, look);
        onA.PutBack(pc);
        const uint8_t key = WaitForKey(con, kKeySpace, kKeyEsc);
        (void)EnterDirectory(pc, remembered);
        if (key == kKeyEsc) {
            state = 100;
            return;
        }
    }
}

void RequireRescueFloppy(Machine& pc, Console& con) {
    for (;;) {
        uint8_t state = kRescueFloppyMode;
        TestRescueFloppy(pc, con, state);
        if (state == 0) return;
        ShowFloppyAbortScreen(con);
    }
}

void ShowFloppyAbortScreen(Console& con) {
    DrawScreen(con, floppy_test_screens::kInstallerAbort);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
