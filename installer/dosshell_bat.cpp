#include "installer/dosshell_bat.h"

#include "common/disk/catalogue.h"
#include "common/disk/file_ops.h"
#include "installer/batch_file.h"

namespace zw {

void WriteDosshellBat(Installer& in) {
    Text path;
    path.Assign(in.drive);
    path.AppendTruncating(kJoined<kTreeDos7, kBackslash, kDosshellBatName>);
    if (!Exists(in.pc, path)) return;
    Text driveLine;
    driveLine.Assign("@"_t);
    driveLine.AppendTruncating(in.drive);
    const TextView lines[] = {
        driveLine,
        "@CD\\"_t,
        "@CD DOS-7"_t,
        "@SHELLB DOSSHELL"_t,
        "@IF ERRORLEVEL 255 GOTO END"_t,
        ":COMMON"_t,
        "@BREAK=OFF"_t,
        "@SHELLC /TRAN/COLOR/DOS/MENU/MUL/SND/MEU:SHELL.MEU/CLR:SHELL.CLR/PROMPT/MAINT/EXIT/SWAP/DATE"_t,
        ":END"_t,
        "@BREAK=ON"_t,
    };
    WriteBatchFile(in.pc, path, lines, sizeof lines / sizeof lines[0]);
}

}  // namespace zw
