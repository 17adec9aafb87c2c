// The notice box: two cleared windows, the outer cyan, the inner blue.
#include "common/screen/notice_box.h"

#include "common/screen/palette.h"

namespace zw {

void OpenNoticeBox(Console& con) {
    con.SetWindow(16, 9, 64, 13);
    con.SetBackground(kCyan);
    con.ClearWindow();
    con.SetWindow(18, 10, 62, 12);
    con.SetBackground(kBlue);
    con.ClearWindow();
}

}  // namespace zw
