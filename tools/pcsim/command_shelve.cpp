// pcsim shelve: a diskette made from a host folder or a diskette image laid on the PC's shelf
// under a name, so a key script's DISK-IN:NAME or play's Ctrl-E can put it into A:. The
// diskette in A:, if any, stays there as it was.
#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "tools/pcsim/commands.h"
#include "tools/pcsim/diskette_import.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {
namespace {

namespace fs = std::filesystem;

bool OnShelf(const sim::Pc& pc, const std::string& name) {
    const std::vector<std::string> names = pc.ShelfNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A name to park the diskette in A: under meanwhile, taken by nothing and not the new one's.
std::string ParkingName(const sim::Pc& pc, const std::string& wanted) {
    for (unsigned n = 1;; ++n) {
        const std::string name = "DISK" + std::to_string(n);
        if (name != wanted && !OnShelf(pc, name)) return name;
    }
}

}  // namespace

int CommandShelve(const Args& args) {
    if (args.size() != 3) return Usage(kShelveSynopsis);
    const std::string& name = args[1];
    // An empty name would let the diskette go out under the next free DISKn.
    if (!sim::IsShelfName(name) || name == "EMPTY")
        return BadArguments("not a shelf name: '" + name +
                            "' (1 to 8 of A-Z, 0-9, - and _; EMPTY is taken)");
    const fs::path source = args[2];
    std::error_code ec;
    const bool folder = fs::is_directory(source, ec);
    if (!folder && !fs::is_regular_file(source, ec))
        return BadArguments("cannot read " + source.string() + " (a folder or a diskette image)");
    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(args[0], &failure);
    if (!pc) return failure;
    if (OnShelf(*pc, name)) return BadArguments("the shelf already holds a diskette " + name);
    sim::Settings& settings = pc->settings();
    const bool driveFull = settings.diskette != sim::Diskette::None;
    if (driveFull && settings.disketteName == name)
        return BadArguments("the diskette " + name + " is in drive A:");

    // Nothing is saved unless every step worked, so a refusal leaves the folder as it was.
    try {
        const std::string cameInAs = settings.disketteName;
        const std::string parked = driveFull ? pc->TakeDisketteOut(ParkingName(*pc, name)) : "";
        pc->PutDisketteIn("EMPTY");
        const std::string error =
            folder ? ImportDisketteFolder(*pc, source) : ImportDisketteImage(*pc, source);
        if (!error.empty()) return BadArguments(error);
        pc->TakeDisketteOut(name);
        if (driveFull) {
            pc->PutDisketteIn(parked);
            settings.disketteName = cameInAs;
        }
    } catch (const std::invalid_argument& e) {
        return BadArguments(e.what());
    }
    return SavePcFolder(*pc, args[0]) ? kOk : kFailed;
}

}  // namespace pcsim
