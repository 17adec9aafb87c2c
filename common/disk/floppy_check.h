// Whether a diskette is in drive A:, found by making its root the current directory there.
#pragma once

#include "platform/machine.h"

namespace zw {

// Changes the current directory of drive A: to its root; true when that worked, which only
// a diskette in the drive allows. An empty drive is an ordinary failure, never a question
// from MS-DOS. The caller puts its own current directory back.
bool DisketteInDriveA(Machine& pc);

}  // namespace zw
