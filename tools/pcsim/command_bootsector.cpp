// pcsim bootsector: the partition boot sector of hd0 (cylinder 0, head 1, sector 1) to and
// from a host file of exactly 512 bytes.
#include <algorithm>

#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {

int CommandBootsector(const Args& args) {
    if (args.size() != 3 || (args[1] != "--read" && args[1] != "--write"))
        return Usage(kBootsectorSynopsis);
    const std::string& folder = args[0];
    const std::string& file = args[2];

    std::string bytes;
    if (args[1] == "--write") {
        if (!ReadHostFile(file, bytes)) return BadArguments("cannot read " + file);
        if (bytes.size() != 512)
            return BadArguments(file + " has " + std::to_string(bytes.size()) +
                                " bytes; a boot sector has 512");
    }
    int failure = kBadArguments;
    std::optional<sim::Pc> pc = OpenPcFolder(folder, &failure);
    if (!pc) return failure;

    if (args[1] == "--read") {
        const std::array<uint8_t, 512> sector = pc->ReadBootSector();
        return WriteHostFile(file, std::string(sector.begin(), sector.end())) ? kOk : kFailed;
    }
    std::array<uint8_t, 512> sector;
    std::copy(bytes.begin(), bytes.end(), sector.begin());
    pc->WriteBootSector(sector);
    return SavePcFolder(*pc, folder) ? kOk : kFailed;
}

}  // namespace pcsim
