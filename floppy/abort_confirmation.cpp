// The abort confirmation and the closing screen of a confirmed abort.
#include "floppy/abort_confirmation.h"

#include "common/screen/cursor.h"
#include "common/screen/end_screen.h"
#include "common/screen/key_wait.h"
#include "common/types.h"
#include "floppy/first_run_screens.h"

namespace zw {

namespace {

[[noreturn]] void EndAborted(FirstRun& f) {
    Console& con = f.con;
    DrawScreen(con, first_run_screens::kAborted);
    DrawEndScreenBox(con, 6);
    con.GotoXY(1, 11);
    CursorOn(con);
    EndProgram(f.pc, kFirstRunAborted);
}

}  // namespace

void ConfirmAbort(FirstRun& f) {
    Console& con = f.con;
    DrawScreen(con, first_run_screens::kAbortConfirmation);
    // The End key's scan code is also the letter O.
    if (WaitForKey(con, kKeySpace, kKeyEnd) == kKeyEnd) EndAborted(f);
    DrawScreen(con, first_run_screens::kAbortWithdrawn);
}

}  // namespace zw
