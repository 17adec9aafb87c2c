// The drive overview. Until it is built F2 comes straight back to the menu.
#include "switcher/drive_overview.h"

namespace zw {

void ShowDriveOverview(Switcher&) {}

}  // namespace zw
