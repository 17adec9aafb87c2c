// C:\SYSTEME as the staging leaves it: every installation file under the name the later
// programs expect, and INSTALL.BAT's ten lines, written out here by hand so that the
// pre-installer's own are checked against them. The programs are small synthetic ones that
// end with status 0 (the simulated PC runs the system's own programs by name); the help text
// is the delivered one, which the installers' help screens open.
#include "simulation/profiles/staged.h"

#include <string>

#include "simulation/profiles/help_text.h"
#include "simulation/profiles/profile_files.h"

namespace sim {

void StageInstallation(Pc& pc) {
    const std::string systeme = "C:\\SYSTEME\\";
    for (const char* program : {"ERSTLAUF.EXE", "REPARIER.DAT", "EINBAUEN.EXE", "ZWEIWELT.DAT",
                                "LESEN.EXE"})
        pc.HostWriteFile(systeme + program, SyntheticProgram(program));
    pc.HostWriteFile(systeme + "VORWORT.TXT", SyntheticBytes("VORWORT.TXT"));
    pc.HostWriteFile(systeme + "RATGEBER.TXT", HelpText());
    pc.HostWriteFile(systeme + "INSTALL.BAT",
                     "@ECHO OFF\r\n"
                     "IF NOT EXIST C:\\SYSTEME\\NOTKENN.DAT ERSTLAUF D D\r\n"
                     "IF ERRORLEVEL 107 GOTO OK\r\n"
                     "IF ERRORLEVEL 106 GOTO ENDE\r\n"
                     "IF ERRORLEVEL 105 GOTO OK\r\n"
                     "GOTO OK\r\n"
                     ":OK\r\n"
                     "EINBAUEN D D\r\n"
                     ":ENDE\r\n"
                     "CLS\r\n");
}

}  // namespace sim
