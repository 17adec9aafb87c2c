// pcsim win95-setup: Windows 95 set up into the WIN-95 tree of a prepared PC folder. All
// checks come before the first change, so a refused set-up leaves the folder as it was.
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"
#include "tools/pcsim/windows95_setup.h"

namespace pcsim {

int CommandWin95Setup(const Args& args) {
    std::string folder, drive;
    Windows95Setup setup;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--drive" && i + 1 < args.size()) drive = args[++i];
        else if (args[i] == "--no-dblspace") setup.dblspace = false;
        else if (args[i] == "--no-drvspace") setup.drvspace = false;
        else if (args[i] == "--no-scandisk-log") setup.scandiskLog = false;
        else if (folder.empty() && !args[i].starts_with("--")) folder = args[i];
        else return Usage(kWin95SetupSynopsis);
    }
    if (folder.empty()) return Usage(kWin95SetupSynopsis);
    if (!drive.empty() && drive != "C" && drive != "D" && drive != "c" && drive != "d")
        return BadArguments("--drive takes C or D, not " + drive);

    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(folder, &failure);
    if (!pc) return failure;
    std::string error;
    setup.drive = drive.empty() ? PreparedDrive(*pc, error) : static_cast<char>(drive[0] & ~0x20);
    if (!setup.drive) return BadArguments(folder + ": " + error);
    error = SetupRefusal(*pc, setup.drive);
    if (!error.empty()) return BadArguments(folder + ": " + error);

    SetUpWindows95(*pc, setup);
    return SavePcFolder(*pc, folder) ? kOk : kFailed;
}

}  // namespace pcsim
