// pcsim new: a PC folder made from one of the ready-made profiles.
#include <filesystem>

#include "simulation/profiles/profiles.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {
namespace {

namespace fs = std::filesystem;

std::string ProfileList() {
    std::string list;
    for (std::string_view name : sim::ProfileNames()) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

// Whether the folder holds nothing but the lock file.
bool HoldsNothing(const std::string& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename() != "pc.lock") return false;
    return !ec;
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
    const auto taken = [&] {
        return fs::exists(folder, ec) && (!fs::is_directory(folder, ec) || !HoldsNothing(folder));
    };
    if (taken()) return BadArguments(folder + " exists and is not an empty folder");
    sim::Pc pc;
    if (!sim::MakeProfile(profile, pc))
        return BadArguments("unknown profile " + profile + " (" + ProfileList() + ")");

    const bool made = !fs::exists(folder, ec);
    fs::create_directories(folder, ec);
    if (ec) return BadArguments("cannot make " + folder + ": " + ec.message());
    // Looked at again under the lock: of two new on one folder at once, the second finds the
    // first one's PC.
    if (!LockPcFolder(folder)) return kFailed;
    if (!HoldsNothing(folder)) return BadArguments(folder + " exists and is not an empty folder");
    if (SavePcFolder(pc, folder)) return kOk;
    // A save that failed left nothing of the PC; what new made for it goes too.
    if (made) fs::remove_all(folder, ec);
    else fs::remove(fs::path(folder) / "pc.lock", ec);
    return kFailed;
}

}  // namespace pcsim
