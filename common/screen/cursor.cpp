// Cursor shapes through int 10h/01h.
#include "common/screen/cursor.h"

namespace zw {

void CursorOn(Console& con) { con.SetCursorShape(0x0304); }   // scan lines 3 to 4
void CursorOff(Console& con) { con.SetCursorShape(0x0900); }  // start below end: hidden

}  // namespace zw
