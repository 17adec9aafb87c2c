// A file rewritten through a scratch file without ever being cut.
#pragma once

#include "common/disk/block_copy.h"
#include "common/disk/catalogue.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// The name kReplaceScratchName in the directory of target.
void ScratchBeside(TextView target, Text& scratch);

// The finished scratch file takes the target's place by two directory changes, never by
// writing the live file over: a cut leaves either the old target whole, or the new text whole
// in the scratch file or in the target. A scratch file on another drive is first copied
// beside the target and removed afterwards; should the move be refused, the scratch file is
// copied over instead. The target ends with the scratch file's attributes, which are
// attributes (32 for a scratch file as its create left it). True when the move put it there;
// false says nothing about what the target is.
bool ReplaceByScratch(Machine& pc, TextView scratch, TextView target,
                      uint8_t attributes = kAttrArchive);

// The copy that replaces a file which may exist: source copied to the scratch file beside
// target (one left over from a cut is cleared first), the whole copy given the source's
// attributes there, then put in the target's place by ReplaceByScratch. A cut leaves the old
// target, no target, or the new one, never a part of it. found is the source's entry from
// the caller's search, or null when that search failed and the length is the open file's;
// the source is read as it stands and keeps its attributes. progress is told of every block.
void ReplaceByCopy(Machine& pc, uint8_t attributes, const Dta* found, TextView source, TextView target,
                   CopyProgress* progress = nullptr);

}  // namespace zw
