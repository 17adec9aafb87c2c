// State screens. Until they are built they find nothing to do.
#include "switcher/state_screens.h"

namespace zw {

uint8_t ShowDosStateScreen(Switcher&, StartCheckPass&) { return 0; }
uint8_t ShowW95StateScreen(Switcher&, StartCheckPass&) { return 0; }

}  // namespace zw
