// Each program's per-file copy, as the benchmarks time and count it on the same files: every
// file of C:\DOS into C:\ZWCOPY (made here), one after the other in the order the directory
// search gives, each by the copy of one kind, without the screen around it:
//   TREE     EINBAUEN's tree copy: the copy with the search's entry into a directory just
//            made through the one buffer it holds, the source's attributes given, the look
//            for the target (its " OK...") through the search that follows the copies
//   REPLACE  the switcher's completion backups and floppy save, REPARIER's F5: a search for
//            the source, then the copy that replaces a file which may exist
//   FLOPPY   ERSTLAUF's floppy: a search for the source, the copy leaving the source's
//            attributes, those attributes given, the look for the target with its length
//            only when no copy was made
//   STAGING  ANLAUFEN's staging: the staging's own step, through its scratch file
// Built into COPIES.EXE and into bench-copies-calls on the simulated PC.
#pragma once

#include <stdint.h>

#include "platform/machine.h"

namespace zw::bench_copies {

enum class Kind : uint8_t { kTree, kReplace, kFloppy, kStaging, kNone };

// The kind a command tail names (blanks before it), kNone for any other.
Kind KindNamed(const char* tail, uint8_t length);

// Every file of C:\DOS copied into C:\ZWCOPY by the copy of kind.
void CopyEveryFile(Machine& pc, Kind kind);

}  // namespace zw::bench_copies
