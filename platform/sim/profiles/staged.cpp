// C:\SYSTEME as the staging leaves it: every installation file under the name the later
// programs expect, and INSTALL.BAT's ten lines as the pre-installer writes them. The programs
// are small synthetic ones that end with status 0; the simulated PC runs the system's own
// programs by name.
#include "platform/sim/profiles/staged.h"

#include <string>

#include "platform/sim/profiles/profile_files.h"
#include "preinstall/install_bat.h"

namespace sim {

void StageInstallation(Pc& pc) {
    const std::string systeme = "C:\\SYSTEME\\";
    for (const char* program : {"ERSTLAUF.EXE", "REPARIER.DAT", "EINBAUEN.EXE", "ZWEIWELT.DAT",
                                "LESEN.EXE"})
        pc.HostWriteFile(systeme + program, SyntheticProgram(program));
    for (const char* text : {"VORWORT.TXT", "RATGEBER.TXT"})
        pc.HostWriteFile(systeme + text, SyntheticBytes(text));
    std::string installBat;
    for (zw::TextView line : zw::kInstallBatLines) installBat += std::string(line.data(), line.size()) + "\r\n";
    pc.HostWriteFile(systeme + "INSTALL.BAT", installBat);
}

}  // namespace sim
