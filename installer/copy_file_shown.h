// The installer's copy of one file, shown in the progress frame: its number and attributes,
// source and target, and after it whether the target is there.
#pragma once

#include <stdint.h>

#include "common/disk/block_copy.h"
#include "common/screen/console.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Shows the file and copies source to target in whole blocks, then gives the target the
// source's attributes. A missing source is shown and not copied. The source's attributes
// are never changed, so nothing that ends the copy half way can take them from it. known
// holds what the caller's search found (BlockCopy).
void CopyFileShown(Machine& pc, Console& con, TextView attributeText, TextView source,
                   TextView target, uint8_t number, uint8_t attributes,
                   const CopyKnown* known = nullptr);

// " OK..." where the cursor stands when target exists; else " FEHLER.!" and one more error.
// found: the caller's own look has found it already, so no search by its name is needed.
void ShowCopyResult(Machine& pc, Console& con, uint8_t& errors, TextView target, bool found = false);

}  // namespace zw
