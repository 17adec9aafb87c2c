// The status screen's window: the rule, the screen's heading with the directory, the labels.
#include "repair/status_frame.h"

#include "repair/repair_screens.h"

namespace zw {

void DrawStatusFrame(Console& con, const ScreenEntry (&heading)[2], TextView directory) {
    namespace rs = repair_screens;
    DrawScreen(con, rs::kStatusFrame);
    DrawScreen(con, heading, &directory);
    DrawScreen(con, rs::kStatusLabels);
}

}  // namespace zw
