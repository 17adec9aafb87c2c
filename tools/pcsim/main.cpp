// pcsim: the simulated PC's command line. Picks the command by its name.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string_view>

#include "platform/sim/host_files.h"
#include "tools/pcsim/commands.h"

namespace {

struct Command {
    std::string_view name;
    std::string_view synopsis;
    int (*run)(const pcsim::Args&);
};

const Command kCommands[] = {
    {"new", pcsim::kNewSynopsis, &pcsim::CommandNew},
    {"run", pcsim::kRunSynopsis, &pcsim::CommandRun},
    {"play", pcsim::kPlaySynopsis, &pcsim::CommandPlay},
    {"boot", pcsim::kBootSynopsis, &pcsim::CommandBoot},
    {"ls", pcsim::kLsSynopsis, &pcsim::CommandLs},
    {"cat", pcsim::kCatSynopsis, &pcsim::CommandCat},
    {"put", pcsim::kPutSynopsis, &pcsim::CommandPut},
    {"rm", pcsim::kRmSynopsis, &pcsim::CommandRm},
    {"mkdir", pcsim::kMkdirSynopsis, &pcsim::CommandMkdir},
    {"attrib", pcsim::kAttribSynopsis, &pcsim::CommandAttrib},
    {"bootsector", pcsim::kBootsectorSynopsis, &pcsim::CommandBootsector},
    {"shelve", pcsim::kShelveSynopsis, &pcsim::CommandShelve},
    {"disk-in", pcsim::kDiskInSynopsis, &pcsim::CommandDiskIn},
    {"disk-out", pcsim::kDiskOutSynopsis, &pcsim::CommandDiskOut},
    {"image", pcsim::kImageSynopsis, &pcsim::CommandImage},
    {"set", pcsim::kSetSynopsis, &pcsim::CommandSet},
    {"win95-setup", pcsim::kWin95SetupSynopsis, &pcsim::CommandWin95Setup},
    {"win95-remove", pcsim::kWin95RemoveSynopsis, &pcsim::CommandWin95Remove},
};

int PrintUsage(std::ostream& out) {
    out << "usage:\n";
    for (const Command& command : kCommands) out << "  pcsim " << command.synopsis << '\n';
    return pcsim::kBadArguments;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return PrintUsage(std::cerr);
    // For the tests' kill sweeps: SIGKILL right before the nth write to the PC folder.
    if (const char* kill = std::getenv("PCSIM_TEST_KILL_AT"))
        sim::KillAtHostWrite(static_cast<unsigned>(std::strtoul(kill, nullptr, 10)));
    const std::string_view name = argv[1];
    if (name == "help" || name == "--help" || name == "-h") {
        PrintUsage(std::cout);
        return pcsim::kOk;
    }
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        try {
            return command.run(pcsim::Args(argv + 2, argv + argc));
        } catch (const std::exception& e) {
            std::cerr << "pcsim: " << name << " failed: " << e.what() << '\n';
            return pcsim::kFailed;
        }
    }
    std::cerr << "pcsim: unknown command " << name << '\n';
    return PrintUsage(std::cerr);
}
