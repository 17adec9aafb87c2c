// What Windows 95's set-up does to a PC that the installer has prepared, in synthetic bytes:
// its boot sector and start files, the MS-DOS files kept under *.DOS names, the COMMAND
// directory in the WIN-95 tree. The switcher completes its data from there.
#pragma once

#include <string>

#include "platform/sim/pc.h"

namespace pcsim {

struct Windows95Setup {
    char drive = 'C';         // the drive of the WIN-95 tree set up into
    bool dblspace = true;     // which of its optional boot files it leaves in C:\ (a Windows
    bool drvspace = true;     // 95 without them has reserve markers in their place once the
    bool scandiskLog = true;  // switcher has saved it)
};

// The drive the installer prepared, from its marker C:\SYSTEME\NOTKENN.CCC or .DDD; 0 and
// why in error when there is none or both.
char PreparedDrive(const sim::Pc& pc, std::string& error);
// Why the set-up cannot run into drive's tree; "" when it can: the DOS-7 and WIN-95 trees
// there, Windows 95 not set up in it yet, MS-DOS the active system.
std::string SetupRefusal(const sim::Pc& pc, char drive);
// Sets Windows 95 up; the PC must have passed SetupRefusal.
void SetUpWindows95(sim::Pc& pc, const Windows95Setup& setup);

}  // namespace pcsim
