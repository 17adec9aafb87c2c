// The installation's substitutes set aside, the parked files back, the substitutes erased.
#include "installer/start_files.h"

#include "common/disk/catalogue.h"
#include "common/disk/file_ops.h"
#include "common/start_file_moves.h"

namespace zw {

void RestoreStartFiles(Machine& pc, Console& con) {
    static constexpr FileMove kMoves[] = {{kConfigSysZ, kSubstituteConfigZ},
                                          {kAutoexecBatZ, kSubstituteAutoexecZ},
                                          {kConfigZwoZ, kConfigSysZ},
                                          {kAutoexecZwoZ, kAutoexecBatZ}};
    MoveAllOrEnd(pc, con, kMoves);
    const TextView substitutes[] = {kSubstituteConfig, kSubstituteAutoexec};
    for (TextView substitute : substitutes)
        if (!Delete(pc, substitute)) con.Write("[FE]"_t);
}

}  // namespace zw
