// The file routines of the renewal and the uninstall: each copy and delete is counted and
// named on the progress line of row 13, so the user sees which file the action is at.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "repair/repair.h"

namespace zw {

// Row 13 from column 5: " Bearbeite die Datei " in blue on cyan, blanks to column 75.
void ShowProgressLineStart(Console& con);

// Copies source to target when a plain file source exists (as opening it says when the search
// fails), adds 1 to count and names the target on the progress line; source and copy end with
// the source's attributes. An I/O error creating or writing the target ends the program with
// its number.
void CountedCopy(Repair& r, TextView source, TextView target, int16_t& count);

// Deletes path when it exists, adding 1 to count and naming it; every error is ignored.
void CountedDelete(Repair& r, TextView path, int16_t& count);

// One rename whose error is ignored: a missing source or an existing target leaves both.
void RenameIgnoringErrors(Machine& pc, TextView from, TextView to);

// "dir\name" into out.
void JoinPath(TextView directory, const char* name, Text& out);

}  // namespace zw
