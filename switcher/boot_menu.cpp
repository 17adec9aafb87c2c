// The boot menu. Until the menu is built the start keeps the active system.
#include "switcher/boot_menu.h"

namespace zw {

SystemCode ShowBootMenu(Switcher& s) { return s.currentSystem; }

}  // namespace zw
