// Every screen table drawn once on a fresh simulated PC and held against the fingerprint of
// what the screen code the table replaced drew there: the cells' 4000 bytes, the attribute,
// the window and the cursor. A table that changes one byte of a screen fails here by name.
#include <gtest/gtest.h>

#include "floppy/first_run_screens.h"
#include "tests/screen_fingerprint.h"

namespace {

using namespace zw;

struct TableCase {
    const char* name;
    void (*draw)(Console& con);
    uint64_t fingerprint;
};

namespace fr = first_run_screens;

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
