// pcsim set: machine settings of a PC folder as KEY=VALUE, the lines of its settings file.
// All are checked before any is kept.
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {

int CommandSet(const Args& args) {
    if (args.size() < 2) return Usage(kSetSynopsis);
    std::optional<sim::Pc> pc = OpenPcFolder(args[0]);
    if (!pc) return kBadArguments;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view setting = args[i];
        const size_t eq = setting.find('=');
        if (eq == std::string_view::npos) return BadArguments(args[i] + " is not KEY=VALUE");
        std::string error;
        if (!pc->ApplySetting(setting.substr(0, eq), setting.substr(eq + 1), error))
            return BadArguments("cannot set " + args[i] + ": " + error);
    }
    return SavePcFolder(*pc, args[0]) ? kOk : kFailed;
}

}  // namespace pcsim
