#include "tools/pcsim/windows95_removal.h"

#include "simulation/boot/system_boot.h"

namespace pcsim {

namespace {

std::string CommandDirectory(char drive) { return std::string(1, drive) + ":\\WIN-95\\COMMAND"; }

}  // namespace

std::string RemovalRefusal(const sim::Pc& pc, char drive) {
    for (const char* loader : {"C:\\IO.SYS", "C:\\MSDOS.SYS"}) {
        const std::optional<std::string> bytes = pc.HostReadFile(loader);
        const std::string system = bytes ? LoaderSystem(*bytes) : "";
        if (system == "MS-DOS 6.22") continue;
        if (!system.empty()) return system + " is the active system; switch to MS-DOS first";
        return std::string(loader) + " is not MS-DOS's; Windows 95 is taken out over an active MS-DOS";
    }
    const std::string win95 = std::string(1, drive) + ":\\WIN-95";
    if (pc.HostList(CommandDirectory(drive)).empty()) return "Windows 95 is not set up in " + win95;
    return "";
}

void RemoveWindows95(sim::Pc& pc, char drive) { pc.HostRemove(CommandDirectory(drive)); }

}  // namespace pcsim
