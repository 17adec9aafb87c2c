// The progress frame is drawn over the whole work area, so each stage starts on a clean one.
#include "installer/progress_frame.h"

#include "installer/installer_screens.h"

namespace zw {

void DrawProgressFrame(Console& con, TextView heading, TextView notice) {
    const TextView slots[] = {heading, notice};
    DrawScreen(con, installer_screens::kProgressFrame, slots);
    con.SetWindow(4, 8, 76, 20);
}

}  // namespace zw
