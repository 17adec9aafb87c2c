// bench-switch-calls: the MS-DOS and BIOS calls of one switch on the simulated PC, both ways,
// against the least a switch needs: fifteen renames each with its existence check, the switch
// marker (create, write, close) and one sector write. Run by hand:
//   build/tools/bench-switch-calls [BUILD_DIR]
// BUILD_DIR (default build, from the clone's top folder) is taken as by every benchmark; the
// simulated PC is linked in, so nothing else is read from there. Prints the ratios; a switch
// that does not end in the restart ends the benchmark with one line.
#include <cstdio>
#include <string>

#include "common/disk/system_recognition.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/switch_engine.h"
#include "switcher/switcher.h"
#include "tools/bench/bench_kit.h"

namespace {

using sim::Service;

constexpr unsigned kLeastDos = 15 * 2 + 3;
constexpr unsigned kLeastBios = 1;

bool IsBios(Service s) {
    return s == Service::BiosDisk || s == Service::SetCursorShape ||
           s == Service::SetCursorPosition || s == Service::GetDisplayCombination;
}

const char* Name(Service s) {
    static const char* const names[] = {
        "GetCurrentDrive", "SetCurrentDrive", "GetCurrentDirectory", "ChangeDirectory",
        "MakeDirectory", "RemoveDirectory", "FindFirst", "FindNext", "GetDiskFreeData",
        "GetAttributes", "SetAttributes", "CreateFile", "OpenFile", "ReadFile", "WriteFile",
        "CloseFile", "SeekFile", "RenameFile", "DeleteFile", "AllocateMemory", "FreeMemory",
        "ReadFileFar", "WriteFileFar", "GetVersion", "Execute", "GetCtrlBreak", "SetCtrlBreak",
        "EnterUnbreakableSection", "LeaveUnbreakableSection", "FlushBuffers", "BiosDisk",
        "SetCursorShape", "GetDisplayCombination", "Multiplex", "WriteResetFlag",
        "ReadModelByte", "ReadKeyboardControllerStatus", "WriteKeyboardControllerPort",
        "ReadVideoMode", "ReadLastTextRow", "ReadKey", "IsKeyWaiting", "Delay", "PutCell",
        "GetCell", "SetCursorPosition"};
    return names[static_cast<int>(s)];
}

void Measure(const bench::Benchmark& b, const char* profile, const char* tag) {
    sim::Pc pc;
    sim::MakeProfile(profile, pc);
    unsigned start[static_cast<int>(Service::Count_)] = {};
    const sim::Outcome out = sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Switcher s(m);
        s.sector.Zero();
        s.currentSystem = zw::RecogniseSystem(m, s.sector, zw::kSwitcherSystemTexts,
                                              s.systemText, s.dosVersion);
        s.chosenSystem = s.currentSystem == zw::kSystemMsDos ? zw::kSystemWindows95 : zw::kSystemMsDos;
        for (int i = 0; i < static_cast<int>(Service::Count_); ++i)
            start[i] = pc.CallCount(static_cast<Service>(i));
        zw::CarryOutSwitch(s);
    }, {});
    if (out.kind != sim::Outcome::Kind::Restarted)
        b.Fail(std::string("the switch from ") + profile + " did not end in the restart");
    unsigned dos = 0, bios = 0, multiplex = 0, disk = 0;
    std::printf("switch from %s:\n", profile);
    for (int i = 0; i < static_cast<int>(Service::Count_); ++i) {
        const Service s = static_cast<Service>(i);
        const unsigned n = pc.CallCount(s) - start[i];
        if (n == 0 || !(sim::IsDosService(s) || IsBios(s) || s == Service::Multiplex)) continue;
        std::printf("  %-22s %4u\n", Name(s), n);
        if (sim::IsDosService(s)) dos += n;
        if (IsBios(s)) bios += n;
        if (s == Service::Multiplex) multiplex += n;
        if (s == Service::BiosDisk) disk += n;
    }
    std::printf("  MS-DOS calls %u against %u: ratio %.2f\n", dos, kLeastDos, double(dos) / kLeastDos);
    std::printf("  BIOS calls %u against %u: ratio %.2f; of them disk %u (ratio %.2f), the rest "
                "the restart screen's video calls; int 2Fh calls besides: %u\n",
                bios, kLeastBios, double(bios) / kLeastBios, disk, double(disk) / kLeastBios,
                multiplex);
    const std::string from = std::string("a switch from ") + profile;
    b.Ratio(std::string("switch-dos-calls-") + tag, double(dos) / kLeastDos,
            "MS-DOS calls of " + from + " against the least, " + std::to_string(kLeastDos));
    b.Ratio(std::string("switch-bios-calls-") + tag, double(bios) / kLeastBios,
            "BIOS calls of " + from + " against the one sector write");
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    Measure(b, "complete-dos", "dos");
    Measure(b, "complete-w95", "w95");
    return 0;
}
