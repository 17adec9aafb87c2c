// What a program does with the result of saving the live boot sector: the error byte, or the
// line that says the system was not recognised.
#pragma once

#include <stdint.h>

#include "common/screen/console.h"
#include "common/types.h"

namespace zw {

// Takes result into error; for a system not recognised error stays as it was and the line
// "Dieses Betriebssytem wurde nicht erkannt." is written at the cursor.
void TakeSaveResult(Console& con, BootFileResult result, uint8_t& error);

}  // namespace zw
