// pcsim new: a PC folder made from one of the ready-made profiles.
#include <filesystem>

#include "platform/sim/profiles/profiles.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {
namespace {

std::string ProfileList() {
    std::string list;
    for (std::string_view name : sim::ProfileNames()) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace

int CommandNew(const Args& args) {
    std::string folder;
    std::string profile = "plain";
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--profile" && i + 1 < args.size()) {
            profile = args[++i];
        } else if (folder.empty() && !args[i].starts_with("--")) {
            folder = args[i];
        } else {
            return Usage(kNewSynopsis);
        }
    }
    if (folder.empty()) return Usage(kNewSynopsis);

    std::error_code ec;
    if (std::filesystem::exists(folder, ec) &&
        (!std::filesystem::is_directory(folder, ec) || !std::filesystem::is_empty(folder, ec)))
        return BadArguments(folder + " exists and is not an empty folder");

    sim::Pc pc;
    if (!sim::MakeProfile(profile, pc))
        return BadArguments("unknown profile " + profile + " (" + ProfileList() + ")");

    std::filesystem::create_directories(folder, ec);
    if (ec) return BadArguments("cannot make " + folder + ": " + ec.message());
    return SavePcFolder(pc, folder) ? kOk : kFailed;
}

}  // namespace pcsim
