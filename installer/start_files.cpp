// The installation's substitutes set aside, the parked files back, the substitutes erased.
#include "installer/start_files.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

void RestoreStartFiles(Machine& pc, Console& con) {
    const TextView moves[][2] = {{kConfigSys, kSubstituteConfig},
                                 {kAutoexecBat, kSubstituteAutoexec},
                                 {kConfigZwo, kConfigSys},
                                 {kAutoexecZwo, kAutoexecBat}};
    for (const auto& move : moves)
        if (!pc.RenameFile(Asciiz(move[0]), Asciiz(move[1])).ok()) con.Write("[F]"_t);
    const TextView substitutes[] = {kSubstituteConfig, kSubstituteAutoexec};
    for (TextView substitute : substitutes)
        if (!Delete(pc, substitute)) con.Write("[FE]"_t);
}

}  // namespace zw
