// The marker files NOTKENN.<suffix>: their existence tells the next program how far the
// installation has come; nobody reads their text. And the reserve marker that stands in for
// an optional boot file that does not exist.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Whose writer: they differ in which predecessor they erase and in the third line.
enum class MarkerWriter : uint8_t {
    kInstaller,  // erases the predecessor wherever it writes
    kSwitcher,   // erases the predecessor only in C:\SYSTEME
    kFirstRun,   // names C:\SYSTEME in the third line; knows the level lines of 001 and DAT only
};

// directory is "C:\SYSTEME", "A:\SYSTEME" or "C:" (no closing backslash), suffix three
// characters. Writing 002 erases NOTKENN.001 first, 003 erases NOTKENN.002 (by the writer's
// rule). The marker ends read-only + archive. A create that fails is ignored; a write that
// fails ends the program.
void WriteMarkerFile(Machine& pc, TextView directory, TextView suffix,
                     MarkerWriter writer = MarkerWriter::kInstaller);

// The reserve marker at path, created anew without touching its attributes.
void WriteReserveMarker(Machine& pc, TextView path);

}  // namespace zw
