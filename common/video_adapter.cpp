// The active display of int 10h/1Ah mapped to its name.
#include "common/video_adapter.h"

namespace zw {

TextView VideoAdapterText(Machine& pc) {
    const Regs r = pc.GetDisplayCombination();
    if ((r.ax & 0xFF) != 0x1A) return TextView();
    switch (r.bx & 0xFF) {
        case 0: return "keine?"_t;
        case 1: return "MDA   "_t;
        case 2: return "CGA   "_t;
        case 4: return "EGA   "_t;
        case 5: return "EGa   "_t;
        case 6: return "PGA   "_t;
        case 7: return "SW-VGA"_t;
        case 8: return "VGA   "_t;
        case 10: case 11: case 12: return "MCGA  "_t;
        default: return "???   "_t;
    }
}

}  // namespace zw
