// Delete and rename inside one section no Ctrl-Break can split, the buffers written first.
#include "common/disk/replace_by_scratch.h"

#include "common/disk/block_copy.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

void ReplaceByScratch(Machine& pc, TextView scratch, TextView target) {
    pc.FlushBuffers();
    pc.EnterUnbreakableSection();
    (void)Delete(pc, target);
    if (!pc.RenameFile(Asciiz(scratch), Asciiz(target)).ok()) {
        (void)BlockCopy(pc, scratch, target);
        (void)Delete(pc, scratch);
    }
    pc.FlushBuffers();
    pc.LeaveUnbreakableSection();
}

}  // namespace zw
