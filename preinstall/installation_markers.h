// What the markers in C:\SYSTEME tell the pre-installer about an earlier installation: how
// far it came and on which drive Windows 95 was to go. Reads nothing but their existence.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw {

// 3, 2 or 1 for the first of NOTKENN.003, .002, .001 that exists, else 0.
uint8_t MarkerLevel(Machine& pc);

// 'D' with NOTKENN.DDD, else 'C' with NOTKENN.CCC, else 0.
char EarlierTargetDrive(Machine& pc);

}  // namespace zw
