// Delete and rename inside one section no Ctrl-Break can split, the buffers written first.
#include "common/disk/replace_by_scratch.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/scratch_guard.h"

namespace zw {

void ScratchBeside(TextView target, Text& scratch) {
    scratch.Assign(target);
    while (scratch.length > 0 && scratch[static_cast<uint8_t>(scratch.length - 1)] != '\\') --scratch.length;
    scratch.AppendTruncating(kReplaceScratchName);
}

bool ReplaceByScratch(Machine& pc, TextView scratch, TextView target, uint8_t attributes) {
    // A rename cannot cross drives: the new text goes beside the target first. Until the
    // target is touched, both scratch files are only ours.
    const bool otherDrive = scratch[0] != target[0];
    Text beside;
    if (otherDrive) {
        ScratchBeside(target, beside);
        (void)Delete(pc, beside);
        const ScratchGuard guardScratch(scratch), guardBeside(beside);
        (void)BlockCopy(pc, scratch, beside);
    }
    const TextView moved = otherDrive ? beside.view() : scratch;
    pc.FlushBuffers();
    pc.EnterUnbreakableSection();
    (void)Delete(pc, target);
    // The scratch file goes only once its copy is made: it may hold the only whole text.
    const bool renamed = pc.RenameFile(Asciiz(moved), Asciiz(target)).ok();
    if (!renamed && BlockCopy(pc, moved, target)) {
        GiveAttributesBack(pc, target, attributes);
        (void)Delete(pc, moved);
    }
    pc.FlushBuffers();
    pc.LeaveUnbreakableSection();
    if (otherDrive) (void)Delete(pc, scratch);
    return renamed;
}

void ReplaceByCopy(Machine& pc, uint8_t attributes, const Dta* found, TextView source, TextView target,
                   CopyProgress* progress) {
    Text scratch;
    ScratchBeside(target, scratch);
    CopyKnown known;
    known.source = found;
    (void)Delete(pc, scratch);
    known.targetCleared = true;
    {
        const ScratchGuard guard(scratch);
        (void)BlockCopy(pc, source, scratch, progress, SourceAttributes::kLeave, &known);
        GiveAttributesBack(pc, scratch, attributes);
    }
    (void)ReplaceByScratch(pc, scratch, target, attributes);
}

}  // namespace zw
