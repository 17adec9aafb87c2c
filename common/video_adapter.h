// The kind of video adapter as six characters, from the display combination code.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// "VGA   ", "MCGA  " ...; the empty text when the BIOS does not know the query.
TextView VideoAdapterText(Machine& pc);

}  // namespace zw
