// Counted copy, counted delete and the rename that ignores its error.
#include "repair/counted_files.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "repair/repair_screens.h"

namespace zw {

namespace {

uint8_t AttributesOrEnd(Machine& pc, TextView path) {
    const DosResult r = pc.GetAttributes(Asciiz(path));
    if (!r.ok()) EndWithIoError(pc, r.error());
    return static_cast<uint8_t>(r.ax);
}

// The count from column (26 for a copy, 27 for a delete, whose column 26 stays blank), the
// path from column 31 over 45 blanked places.
void ShowProgress(Console& con, int16_t count, uint8_t countColumn, TextView path) {
    Text number;
    if (countColumn > 26) number.AppendTruncating(' ');
    number.AppendDecimal(static_cast<uint16_t>(count), 3);
    const TextView slots[] = {number, path};
    DrawScreen(con, repair_screens::kProgress, slots);
}

}  // namespace

void ShowProgressLineStart(Console& con) { DrawScreen(con, repair_screens::kProgressLine); }

void CountedCopy(Repair& r, TextView source, TextView target, int16_t& count) {
    // A search that fails is no answer: the source is missing only when opening it says so,
    // and its attributes then come from asking for them.
    Dta found;
    const bool searched = Found(r.pc, source, found);
    if (searched ? !IsFileEntry(found) : !PresentOnOpen(r.pc, source)) return;
    uint8_t attributes = found.attribute;
    if (!searched) attributes = AttributesOrEnd(r.pc, source);
    ++count;
    ShowProgress(r.con, count, 26, target);
    // The source is read as it stands, so a cut inside the copy never leaves a backup with
    // its read-only, hidden and system bits taken away. The copy goes beside the target and
    // takes its place only whole: a copy that fails leaves the live file as it was.
    ReplaceByCopy(r.pc, attributes, searched ? &found : nullptr, source, target);
}

void CountedDelete(Repair& r, TextView path, int16_t& count) {
    if (!Exists(r.pc, path)) return;
    ++count;
    ShowProgress(r.con, count, 27, path);
    (void)Delete(r.pc, path);
}

void RenameIgnoringErrors(Machine& pc, TextView from, TextView to) {
    (void)pc.RenameFile(Asciiz(from), Asciiz(to));
}

void JoinPath(TextView directory, const char* name, Text& out) {
    out.Assign(directory);
    out.AppendTruncating('\\');
    out.AppendTruncating(name);
}

}  // namespace zw
