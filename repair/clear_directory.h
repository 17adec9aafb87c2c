// Emptying one directory of its plain files and removing it; subdirectories are not entered,
// so a directory that holds one stays.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// path is a directory below a drive's root ("C:\RECYCLED"). Every error is ignored; a drive
// or directory that does not exist is passed over.
void ClearDirectory(Machine& pc, TextView path);

// Deletes the plain files directly in the directory (attributes 32 first), errors ignored.
void DeletePlainFiles(Machine& pc, TextView directory);

}  // namespace zw
