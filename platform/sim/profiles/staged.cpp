// C:\SYSTEME as the staging leaves it: every installation file under the name the later
// programs expect, and INSTALL.BAT's ten lines as the pre-installer writes them. The programs
// are small synthetic ones that end with status 0 (the simulated PC runs the system's own
// programs by name); the help text is the one the medium delivers.
#include "platform/sim/profiles/staged.h"

#include <string>

#include "platform/sim/profiles/help_text.h"
#include "platform/sim/profiles/profile_files.h"
#include "preinstall/install_bat.h"

namespace sim {

void StageInstallation(Pc& pc) {
    const std::string systeme = "C:\\SYSTEME\\";
    for (const char* program : {"ERSTLAUF.EXE", "REPARIER.DAT", "EINBAUEN.EXE", "ZWEIWELT.DAT",
                                "LESEN.EXE"})
        pc.HostWriteFile(systeme + program, SyntheticProgram(program));
    pc.HostWriteFile(systeme + "VORWORT.TXT", SyntheticBytes("VORWORT.TXT"));
    pc.HostWriteFile(systeme + "RATGEBER.TXT", HelpText());
    std::string installBat;
    for (zw::TextView line : zw::kInstallBatLines) installBat += std::string(line.data(), line.size()) + "\r\n";
    pc.HostWriteFile(systeme + "INSTALL.BAT", installBat);
}

}  // namespace sim
