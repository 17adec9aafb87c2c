// The renames of a start-file set and their way back.
#include "common/start_file_moves.h"

#include "common/disk/file_ops.h"

namespace zw {

void MoveAllOrEnd(Machine& pc, Console& con, const FileMove* moves, uint8_t count, uint8_t markColour) {
    uint8_t made = 0;  // bit i: move i was made
    for (uint8_t i = 0; i < count; ++i) {
        const DosResult moved = pc.RenameFile(moves[i].source, moves[i].target);
        if (moved.ok()) {
            made = static_cast<uint8_t>(made | 1u << i);
            continue;
        }
        if (markColour != 0) con.SetTextColor(markColour);
        con.Write("[F]"_t);
        if (moved.error() == kErrFileNotFound) continue;
        while (i-- > 0)
            if (made & 1u << i) (void)pc.RenameFile(moves[i].target, moves[i].source);
        EndWithIoError(pc, moved.error());
    }
}

}  // namespace zw
