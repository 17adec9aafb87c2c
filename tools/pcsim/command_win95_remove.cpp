// pcsim win95-remove: Windows 95 taken out of the WIN-95 tree of a PC folder again, the
// counterpart of win95-setup. All checks come before the change, so a refused removal leaves
// the folder as it was.
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"
#include "tools/pcsim/windows95_removal.h"
#include "tools/pcsim/windows95_setup.h"

namespace pcsim {

int CommandWin95Remove(const Args& args) {
    std::string folder, drive;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--drive" && i + 1 < args.size()) drive = args[++i];
        else if (folder.empty() && !args[i].starts_with("--")) folder = args[i];
        else return Usage(kWin95RemoveSynopsis);
    }
    if (folder.empty()) return Usage(kWin95RemoveSynopsis);
    if (!drive.empty() && drive != "C" && drive != "D" && drive != "c" && drive != "d")
        return BadArguments("--drive takes C or D, not " + drive);

    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(folder, &failure);
    if (!pc) return failure;
    std::string error;
    const char letter = drive.empty() ? PreparedDrive(*pc, error) : static_cast<char>(drive[0] & ~0x20);
    if (!letter) return BadArguments(folder + ": " + error);
    error = RemovalRefusal(*pc, letter);
    if (!error.empty()) return BadArguments(folder + ": " + error);

    RemoveWindows95(*pc, letter);
    return SavePcFolder(*pc, folder) ? kOk : kFailed;
}

}  // namespace pcsim
