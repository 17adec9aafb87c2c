// The text mode word from the video mode and the row count of the BIOS data area.
#include "common/screen/text_mode.h"

namespace zw {

uint16_t TextModeWord(Machine& pc) {
    const uint8_t mode = pc.ReadVideoMode();
    // A BIOS before the EGA leaves the row byte 0: 25 rows.
    const bool moreRows = pc.ReadLastTextRow() > 24;
    return static_cast<uint16_t>(mode | (moreRows ? 0x100 : 0));
}

}  // namespace zw
