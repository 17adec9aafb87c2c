// C:\SYSTEME\INSTALL.BAT: ERSTLAUF while the rescue floppy's marker is missing, then EINBAUEN
// unless ERSTLAUF ended with its confirmed abort (106).
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

inline constexpr uint8_t kInstallBatLineCount = 10;
// IF ERRORLEVEL n holds for every exit status of n and more: 107 and more, and 105, go on to
// EINBAUEN like every other status below 106; exactly 106 ends the batch file.
inline constexpr TextView kInstallBatLines[kInstallBatLineCount] = {
    "@ECHO OFF"_t,
    "IF NOT EXIST C:\\SYSTEME\\NOTKENN.DAT ERSTLAUF D D"_t,
    "IF ERRORLEVEL 107 GOTO OK"_t,
    "IF ERRORLEVEL 106 GOTO ENDE"_t,
    "IF ERRORLEVEL 105 GOTO OK"_t,
    "GOTO OK"_t,
    ":OK"_t,
    "EINBAUEN D D"_t,
    ":ENDE"_t,
    "CLS"_t,
};

// Written whole beside it and renamed into place, an earlier one of any attributes replaced;
// archive only afterwards. When it cannot be created nothing is written; a write that fails
// ends the program with the MS-DOS error number.
void WriteInstallBat(Machine& pc);

}  // namespace zw
