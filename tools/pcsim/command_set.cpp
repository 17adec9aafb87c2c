// pcsim set: machine settings of a PC folder as KEY=VALUE, in the keys of its settings file
// (platform/sim/FOLDER-FORMAT.md) or their short forms. All are checked before any is kept.
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {
namespace {

struct Setting {
    std::string key, value;
};

// The short forms: dos=6.22, ctrlbreak=on, free.C=150000000, cdrom=E:2 (two letters from E).
Setting InFileKeys(std::string key, std::string value) {
    if (key == "dos") key = "dos-version";
    else if (key == "ctrlbreak") key = "ctrl-break";
    else if (key == "ramdrive") key = "ram-drive";
    else if (key == "videomode") key = "video-mode";
    else if (key.starts_with("free.") && key.size() == 6) key = "drive." + key.substr(5) + ".free";
    if (key == "cdrom" && value.size() >= 3 && value[1] == ':') {
        const int count = std::atoi(value.c_str() + 2);
        std::string letters;
        for (int i = 0; i < count && value[0] + i <= 'Z'; ++i)
            letters += static_cast<char>(value[0] + i);
        value = letters;
    }
    return {key, value};
}

}  // namespace

int CommandSet(const Args& args) {
    if (args.size() < 2) return Usage(kSetSynopsis);
    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(args[0], &failure);
    if (!pc) return failure;
    for (size_t i = 1; i < args.size(); ++i) {
        const size_t eq = args[i].find('=');
        if (eq == std::string::npos) return BadArguments(args[i] + " is not KEY=VALUE");
        const Setting setting = InFileKeys(args[i].substr(0, eq), args[i].substr(eq + 1));
        std::string error;
        if (!pc->ApplySetting(setting.key, setting.value, error))
            return BadArguments("cannot set " + args[i] + ": " + error);
    }
    return SavePcFolder(*pc, args[0]) ? kOk : kFailed;
}

}  // namespace pcsim
