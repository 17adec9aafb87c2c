// Cursor shapes through int 10h/01h.
#include "common/screen/cursor.h"

namespace zw {

void CursorOn(Console& con) { con.SetCursorShape(kCursorShown); }
void CursorOff(Console& con) { con.SetCursorShape(kCursorHidden); }

}  // namespace zw
