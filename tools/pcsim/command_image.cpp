// pcsim image: a diskette of the shelf, or the one in A:, written as a 1.44 MB diskette image
// (the counterpart of shelve), to be booted or read in another emulator or put on a real
// diskette. The PC folder stays as it was.
#include <algorithm>
#include <iostream>
#include <stdexcept>

#include "tools/pcsim/commands.h"
#include "tools/pcsim/diskette_export.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {

int CommandImage(const Args& args) {
    if (args.size() != 3) return Usage(kImageSynopsis);
    const std::string& name = args[1];
    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(args[0], &failure);
    if (!pc) return failure;
    const bool driveA = name == "A:" || name == "a:";
    const bool inDrive = pc->settings().diskette != sim::Diskette::None;
    try {
        if (driveA) {
            if (!inDrive) return BadArguments("drive A: is empty");
        } else {
            const std::vector<std::string> names = pc->ShelfNames();
            if (std::find(names.begin(), names.end(), name) == names.end())
                return BadArguments("the shelf holds no diskette " + name);
            // Only this copy of the PC changes, never saved: the diskette in A: makes room.
            if (inDrive) pc->TakeDisketteOut();
            pc->PutDisketteIn(name);
        }
    } catch (const std::invalid_argument& e) {
        return BadArguments(e.what());
    }
    const std::string error = ExportDisketteImage(*pc, args[2]);
    if (error.empty()) return kOk;
    std::cerr << "pcsim: " << error << '\n';
    return kFailed;
}

}  // namespace pcsim
