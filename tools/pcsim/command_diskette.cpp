// pcsim disk-in and disk-out: a diskette put into drive A: or taken out while the PC is off,
// as the key script's DISK-IN:NAME and DISK-OUT do while it runs; so the next boot starts
// from that diskette, or from the hard disk.
#include <stdexcept>

#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {
namespace {

int ChangeDiskette(const std::string& folder, const std::string& name, bool in) {
    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(folder, &failure);
    if (!pc) return failure;
    try {
        if (in) pc->PutDisketteIn(name);
        else pc->TakeDisketteOut(name);
    } catch (const std::invalid_argument& e) {
        return BadArguments(folder + ": " + e.what());
    }
    return SavePcFolder(*pc, folder) ? kOk : kFailed;
}

}  // namespace

int CommandDiskIn(const Args& args) {
    if (args.size() != 2) return Usage(kDiskInSynopsis);
    return ChangeDiskette(args[0], args[1], true);
}

int CommandDiskOut(const Args& args) {
    if (args.empty() || args.size() > 2) return Usage(kDiskOutSynopsis);
    return ChangeDiskette(args[0], args.size() == 2 ? args[1] : "", false);
}

}  // namespace pcsim
