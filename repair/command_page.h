// The end from the rescue floppy: a page of repairs to type at the MS-DOS prompt, whose
// prompt then stands in the box drawn for it.
#pragma once

#include "repair/repair.h"

namespace zw {

// Draws the page, leaves the cursor in the box and ends with status 101; the screen stays.
[[noreturn]] void ShowCommandPage(Repair& r);

}  // namespace zw
