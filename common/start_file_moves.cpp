// The renames of a start-file set and their way back.
#include "common/start_file_moves.h"

#include "common/disk/file_ops.h"

namespace zw {

void MoveAllOrEnd(Machine& pc, Console& con, const FileMove (&moves)[kStartFileMoves]) {
    bool made[kStartFileMoves] = {};
    for (uint8_t i = 0; i < kStartFileMoves; ++i) {
        const DosResult moved = pc.RenameFile(moves[i].source, moves[i].target);
        made[i] = moved.ok();
        if (made[i]) continue;
        con.SetTextColor(12);
        con.Write("[F]"_t);
        if (moved.error() == kErrFileNotFound) continue;
        while (i-- > 0)
            if (made[i]) (void)pc.RenameFile(moves[i].target, moves[i].source);
        EndWithIoError(pc, moved.error());
    }
}

}  // namespace zw
