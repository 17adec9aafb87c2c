// The floppy request screen: the same texts stand around the floppy test.
#include "floppy/floppy_request.h"

#include "common/disk/rescue_floppy_check.h"
#include "common/rescue_floppy_test.h"
#include "common/screen/key_wait.h"
#include "common/types.h"
#include "floppy/abort_confirmation.h"
#include "floppy/first_run_screens.h"

namespace zw {

namespace {

void DrawRequestTexts(Console& con) { DrawScreen(con, first_run_screens::kRequestTexts); }

constexpr FloppyTestLook kFirstRunFloppyTest{DrawRequestTexts, true, &kLabelEscCancelCyan};

void DrawRequestScreen(FirstRun& f) {
    if (f.versionCode == kVersionCodeMsDos) {
        DrawRequestTexts(f.con);
        DrawScreen(f.con, first_run_screens::kRequestKeys);
    } else {
        DrawScreen(f.con, first_run_screens::kRequestRefused);
    }
}

}  // namespace

void RequestNewFloppy(FirstRun& f) {
    for (;;) {
        DrawRequestScreen(f);
        const uint8_t key = f.versionCode == kVersionCodeMsDos
                                ? WaitForKey(f.con, kKeyEnter, kKeyEsc)
                                : WaitForKey(f.con, kKeyEsc);
        if (key == kKeyEsc) {
            ConfirmAbort(f);
            continue;
        }
        // A problem screen's ESC asks the same question, then the test runs again.
        for (;;) {
            uint8_t state = kNewFloppyMode;
            TestRescueFloppy(f.pc, f.con, state, kFirstRunFloppyTest);
            if (state == 0) return;
            ConfirmAbort(f);
        }
    }
}

}  // namespace zw
