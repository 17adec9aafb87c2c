// The simulated Windows 95 set-up. It works like the upgrade over MS-DOS: the old system's
// start and loader files stay in C:\ under *.DOS names, DBLSPACE.BIN and WINA20.386 of MS-DOS
// give way (the installer has parked copies of both), and Windows 95's files take the live
// names. Its boot sector carries drive C:'s parameter block, as every sector of the PC does.
#include "tools/pcsim/windows95_setup.h"

#include "common/disk/catalogue.h"
#include "simulation/profiles/profile_files.h"
#include "simulation/profiles/profiles.h"
#include "simulation/boot/system_boot.h"

namespace pcsim {
namespace {

using namespace zw;

constexpr uint8_t kBootFile = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

std::string Str(TextView text) { return std::string(text.data(), text.size()); }

bool IsDirectory(const sim::Pc& pc, const std::string& path) {
    const std::optional<uint8_t> attributes = pc.HostAttributes(path);
    return attributes && (*attributes & kAttrDirectory);
}

}  // namespace

char PreparedDrive(const sim::Pc& pc, std::string& error) {
    const bool onC = pc.HostAttributes("C:\\SYSTEME\\NOTKENN.CCC").has_value();
    const bool onD = pc.HostAttributes("C:\\SYSTEME\\NOTKENN.DDD").has_value();
    if (onC != onD) return onC ? 'C' : 'D';
    error = onC ? "both C:\\SYSTEME\\NOTKENN.CCC and NOTKENN.DDD are there; give --drive C|D"
                : "not prepared for Windows 95: no C:\\SYSTEME\\NOTKENN.CCC or NOTKENN.DDD";
    return 0;
}

std::string SetupRefusal(const sim::Pc& pc, char drive) {
    const std::string root = std::string(1, drive) + ":\\";
    for (const char* tree : {"DOS-7", "WIN-95"})
        if (!IsDirectory(pc, root + tree)) return "not prepared for Windows 95: no " + root + tree;
    if (!pc.HostList(root + "WIN-95\\COMMAND").empty())
        return "Windows 95 is set up in " + root + "WIN-95 already";
    for (const char* loader : {"C:\\IO.SYS", "C:\\MSDOS.SYS"}) {
        const std::optional<std::string> bytes = pc.HostReadFile(loader);
        if (!bytes || LoaderSystem(*bytes) != "MS-DOS 6.22")
            return std::string(loader) + " is not MS-DOS's; the set-up runs over an active MS-DOS";
    }
    return "";
}

void SetUpWindows95(sim::Pc& pc, const Windows95Setup& setup) {
    const std::string win95 = std::string(1, setup.drive) + ":\\WIN-95";
    for (const sim::ProfileFile& file : sim::Windows95CommandFiles())
        pc.HostWriteFile(win95 + "\\COMMAND\\" + file.name, file.bytes, file.attributes);

    // The MS-DOS files it keeps: the start files copied, the system files renamed.
    const auto keep = [&](TextView from, TextView to, bool rename) {
        const std::string source = Str(from);
        pc.HostWriteFile(Str(to), *pc.HostReadFile(source), *pc.HostAttributes(source));
        if (rename) pc.HostRemove(source);
    };
    keep(kDosSet[0].live, kConfigDos, false);
    keep(kDosSet[1].live, kAutoexecDos, false);
    keep(kDosSet[2].live, kCommandDos, true);
    keep(kDosSet[3].live, kMsdosDos, true);
    keep(kDosSet[4].live, kIoDos, true);
    pc.HostRemove(Str(kDosSet[5].live));
    pc.HostRemove(Str(kDosSet[6].live));

    pc.HostWriteFile(Str(kW95Set[0].live), sim::Windows95ConfigSys(win95));
    pc.HostWriteFile(Str(kW95Set[1].live), sim::Windows95AutoexecBat(win95, sim::CallLine::Kept));
    pc.HostWriteFile(Str(kW95Set[2].live), sim::SyntheticBytes("Windows 95 COMMAND.COM"));
    pc.HostWriteFile(Str(kW95Set[3].live), sim::Windows95MsdosSys(win95), kBootFile);
    pc.HostWriteFile(Str(kW95Set[4].live), sim::SyntheticBytes("Windows 95 IO.SYS"), kBootFile);
    if (setup.dblspace)
        pc.HostWriteFile(Str(kW95Set[5].live), sim::SyntheticBytes("Windows 95 DBLSPACE.BIN"), kBootFile);
    if (setup.drvspace)
        pc.HostWriteFile(Str(kW95Set[6].live), sim::SyntheticBytes("Windows 95 DRVSPACE.BIN"), kBootFile);
    if (setup.scandiskLog)
        pc.HostWriteFile(Str(kW95Set[7].live),
                         "synthetic SCANDISK.LOG of the simulated PC: drive C: checked, no errors\r\n");

    pc.WriteBootSector(sim::Windows95BootSector(*pc.HostGeometry('C')));
}

}  // namespace pcsim
