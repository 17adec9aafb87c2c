// The write paths of the single-fault sweep, the error each service fails with, and the
// judgement of one faulted run.
#include "simulation/sweeps/single_fault_sweep.h"

#include <cctype>
#include <memory>
#include <stdexcept>

#include "common/disk/catalogue.h"
#include "simulation/profiles/profiles.h"
#include "switcher/call_line.h"
#include "simulation/sweeps/boot_at_once.h"
#include "simulation/sweeps/recovery_sweeps.h"
#include "simulation/runs/repair_action_run.h"
#include "simulation/runs/staging_run.h"

namespace kit {

namespace {

using Kind = sim::Outcome::Kind;

std::string Str(zw::TextView t) { return std::string(t.data(), t.size()); }

// Besides the start and INI files: the live and parking names of both systems' boot files,
// Windows 95's copies of the MS-DOS ones, and the user's start files parked by the installation.
bool IsWatched(const std::string& path) {
    if (IsStartFile(path)) return true;
    for (const zw::Slot* set : {zw::kDosSet, zw::kW95Set})
        for (int i = 0; i < (set == zw::kDosSet ? zw::kDosSlotCount : zw::kW95SlotCount); ++i)
            if (path == Str(set[i].live) || path == Str(set[i].parked)) return true;
    const zw::TextView others[] = {zw::kConfigDos, zw::kAutoexecDos, zw::kCommandDos, zw::kIoDos,
                                   zw::kMsdosDos, zw::kConfigZwo, zw::kAutoexecZwo};
    for (zw::TextView other : others)
        if (path == Str(other)) return true;
    return false;
}

std::string Slug(const std::string& name) {
    std::string slug;
    for (const char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)))
            slug += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        else if (!slug.empty() && slug.back() != '-')
            slug += '-';
    while (!slug.empty() && slug.back() == '-') slug.pop_back();
    return slug;
}

sim::RunOptions Options(const std::string& cwd, const char* keys) {
    sim::RunOptions options;
    options.cwd = cwd;
    if (!sim::ParseKeys(keys, options.keys)) throw std::invalid_argument(keys);
    return options;
}

sim::Pc Profile(const char* name, bool rescueIn = false) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    if (rescueIn) pc.PutDisketteIn("RESCUE");
    return pc;
}

// The copied trees cut to a few files a directory: F6 takes the same passes over them.
sim::Pc PreparedSmallTrees() {
    sim::Pc pc = Profile("prepared-c");
    for (const char* tree : {"C:\\DOS-7", "C:\\WIN-95", "C:\\WIN-95\\SYSTEM"}) {
        unsigned kept = 0;
        for (const sim::Entry& entry : pc.HostList(tree))
            if (!(entry.attributes & zw::kAttrDirectory) && ++kept > 2) pc.HostRemove(std::string(tree) + "\\" + entry.name);
    }
    return pc;
}

sim::Pc WithoutCallLine() {
    sim::Pc pc = Profile("complete-dos");
    const std::string autoexec = *pc.HostReadFile("C:\\AUTOEXEC.BAT");
    pc.HostWriteFile("C:\\AUTOEXEC.BAT", autoexec.substr(autoexec.find("\r\n") + 2));
    return pc;
}

std::vector<FaultPath> MakeFaultPaths() {
    std::vector<FaultPath> paths;
    // The recovery table's paths run to their end: a restart, or the exit of the switcher's
    // start; that end is their success.
    for (const WritePath& w : WritePaths()) paths.push_back({w.name, Slug(w.name), w.make, w.program, w.options, ""});
    paths.push_back({"call-line guard", "", WithoutCallLine,
                     [](zw::Machine& m) {
                         zw::Switcher s(m);
                         zw::GuardCallLine(s);
                     },
                     {}, ">> DER ZWEIWELTAUFRUF WURDE EINGEFÜGT <<"});
    const auto seam = std::make_shared<stagingkit::SeamRun>();
    paths.push_back({"ANLAUFEN's staging", "", [] { return stagingkit::PlainWithMedium(); },
                     [seam](zw::Machine& m) { seam->Staging()(m); }, Options("A:\\", ""), "KEIN FEHLER GEFUNDEN"});
    using repair_kit::Action;
    const std::string renewed = "UND DER BOOTSEKTOR DER FESTPLATTE WURDE AUCH NEU GESCHRIEBEN";
    paths.push_back({"REPARIER F5", "", [] { return Profile("complete-dos"); },
                     repair_kit::Program(Action::kRenew, "C:\\SYSTEME"), Options("C:\\SYSTEME", "J"), renewed});
    paths.push_back({"REPARIER F6", "", PreparedSmallTrees, repair_kit::Program(Action::kUninstall, "C:\\SYSTEME"),
                     Options("C:\\SYSTEME", "J"), "DER MS-DOS-MODUS HERGESTELLT"});
    paths.push_back({"REPARIER F5 from the floppy", "", [] { return Profile("complete-dos", true); },
                     repair_kit::Program(Action::kRenew, "A:\\SYSTEME"), Options("A:\\SYSTEME", "J"), renewed});
    for (FaultPath& path : paths)
        if (path.slug.empty()) path.slug = Slug(path.name);
    return paths;
}

bool Starts(sim::Pc& pc, std::string& how) {
    if (pc.settings().diskette != sim::Diskette::None) pc.TakeDisketteOut();
    const pcsim::BootReport boot = BootWithProgramsEndingAtOnce(pc);
    how = boot.events.empty() ? "" : boot.events.back();
    return boot.kind == pcsim::BootReport::Kind::Up;
}

bool SameEnd(const sim::Outcome& a, const sim::Outcome& b) { return a.kind == b.kind && a.status == b.status; }

// What a success must have left as the uncut run left it: the watched files, the programs of
// the system in C:\ and C:\SYSTEME, and the boot sector. Attributes aside (an attribute change
// that fails is one the programs ignore by rule), and so are markers and scratch files, whose
// deletes and writes the programs try once and go on.
bool Matters(const std::string& path) {
    if (IsWatched(path)) return true;
    const std::string dir = path.substr(0, path.rfind('\\'));
    return path.ends_with(".EXE") && (dir == "C:" || dir == "C:\\SYSTEME");
}

std::string ContentsDiffer(const DiskSnapshot& want, const DiskSnapshot& got) {
    std::string differ;
    size_t count = 0;
    const auto add = [&](const std::string& what) {
        if (++count <= 3) differ += (differ.empty() ? "" : ", ") + what;
    };
    for (const auto& [path, entry] : want.entries) {
        if (!Matters(path)) continue;
        const auto it = got.entries.find(path);
        if (it == got.entries.end())
            add(sim::Cp437ToUtf8(path) + " missing");
        else if (it->second.bytes != entry.bytes)
            add(sim::Cp437ToUtf8(path) + " other bytes");
    }
    for (const auto& [path, entry] : got.entries)
        if (Matters(path) && !want.entries.contains(path)) add(sim::Cp437ToUtf8(path) + " left over");
    if (want.bootSector != got.bootSector) add("boot sector");
    if (count > 3) differ += " and " + std::to_string(count - 3) + " more";
    return differ;
}

}  // namespace

std::optional<uint16_t> FailureOf(sim::Service service) {
    using S = sim::Service;
    switch (service) {
        case S::GetCurrentDirectory: return 15;  // invalid drive
        case S::ChangeDirectory: return 3;       // path not found
        case S::GetDiskFreeData: return 15;      // AX = FFFFh, invalid drive
        // A directory that cannot be read on: the search ends early, "no more files".
        case S::FindFirst:
        case S::FindNext: return 18;
        // Refused entries: access denied (a full root directory, a locked or read-only entry).
        case S::MakeDirectory:
        case S::RemoveDirectory:
        case S::GetAttributes:
        case S::SetAttributes:
        case S::CreateFile:
        case S::OpenFile:
        case S::RenameFile:
        case S::DeleteFile: return 5;
        // The sectors themselves: read fault, write fault (a close writes the entry and buffers).
        case S::ReadFile:
        case S::ReadFileFar: return 30;
        case S::WriteFile:
        case S::WriteFileFar:
        case S::CloseFile: return 29;
        case S::SeekFile: return 25;          // seek error
        case S::AllocateMemory: return 8;     // insufficient memory
        case S::FreeMemory: return 9;         // invalid memory block
        case S::Execute: return 8;            // too little memory for the program
        case S::BiosDisk: return 0x0400;      // AH = 04h, sector not found
        default: return std::nullopt;
    }
}

const std::vector<FaultPath>& FaultPaths() {
    static const std::vector<FaultPath> paths = MakeFaultPaths();
    return paths;
}

const FaultPath& FaultPathNamed(const std::string& name) {
    for (const FaultPath& path : FaultPaths())
        if (path.name == name) return path;
    throw std::invalid_argument("no fault path " + name);
}

UncutFaultRun RunUncut(const FaultPath& path) {
    UncutFaultRun run;
    sim::Pc pc = path.make();
    run.before = TakeSnapshot(pc);
    std::vector<unsigned> earlier;
    for (size_t s = 0; s < static_cast<size_t>(sim::Service::Count_); ++s)
        earlier.push_back(pc.CallCount(static_cast<sim::Service>(s)));
    run.end = sim::RunProgram(pc, path.program, path.options);
    run.after = TakeSnapshot(pc);
    for (size_t s = 0; s < earlier.size(); ++s) {
        const auto service = static_cast<sim::Service>(s);
        const auto error = FailureOf(service);
        if (!error) continue;
        const unsigned made = pc.CallCount(service) - earlier[s];
        for (unsigned n = 1; n <= made; ++n)
            run.points.push_back({service, n, [service, n, e = *error, base = earlier[s]](sim::Pc& p) {
                                      p.FailCall(service, base + n, e);
                                  }});
    }
    run.watched = UserFiles(run.before, run.after, IsWatched);
    std::string how;
    run.starts = Starts(pc, how);
    return run;
}

CheckFinding JudgeFaultedRun(const FaultPath& path, const UncutFaultRun& uncut, sim::Pc& pc,
                             const sim::Outcome& outcome) {
    std::vector<std::string> faults;
    for (const StartFile& file : uncut.watched) {
        const auto bytes = pc.HostReadFile(file.path);
        if (bytes && !file.whole.contains(*bytes))
            faults.push_back(sim::Cp437ToUtf8(file.path) + (bytes->empty() ? " emptied" : " truncated or mixed"));
        else if (!bytes && uncut.after.entries.contains(file.path))
            faults.push_back(sim::Cp437ToUtf8(file.path) + " missing");
    }
    const bool success =
        SameEnd(outcome, uncut.end) &&
        (path.successText.empty() || sim::ScreenAsUtf8(pc.Screen()).find(path.successText) != std::string::npos);
    if (success) {
        const std::string differ = ContentsDiffer(uncut.after, TakeSnapshot(pc));
        if (!differ.empty()) faults.push_back("success shown, but " + differ);
    }
    std::string how;
    if (uncut.starts && !Starts(pc, how)) faults.push_back("DOES NOT START: " + how);

    CheckFinding finding;
    finding.ok = faults.empty();
    const std::string end = outcome.kind == Kind::Restarted   ? "restart"
                            : outcome.kind == Kind::Exited     ? "exit " + std::to_string(outcome.status)
                            : outcome.kind == Kind::KeysRanOut ? "waits for a key"
                                                               : "hung";
    finding.found = end + (success ? " (success)" : "");
    for (const std::string& fault : faults) finding.found += "; " + fault;
    return finding;
}

SweepResult SweepSingleFaults(const FaultPath& path, const UncutFaultRun& uncut) {
    SweepResult result;
    result.uncut = uncut.end;
    SweepPoints(path.make, path.program, path.options, uncut.points,
                [&](sim::Pc& pc, const sim::Outcome& outcome, const DiskSnapshot&) {
                    return JudgeFaultedRun(path, uncut, pc, outcome);
                },
                result,
                [&](const DiskSnapshot&, const DiskSnapshot& after) {
                    const std::string differ = ContentsDiffer(uncut.after, after);
                    return differ.empty() ? std::string("as the uncut run") : differ;
                });
    return result;
}

CheckFinding RunSingleFault(const FaultPath& path, sim::Service service, unsigned nth) {
    const UncutFaultRun uncut = RunUncut(path);
    sim::Pc pc = path.make();
    pc.FailCall(service, pc.CallCount(service) + nth, *FailureOf(service));
    const sim::Outcome outcome = sim::RunProgram(pc, path.program, path.options);
    return JudgeFaultedRun(path, uncut, pc, outcome);
}

}  // namespace kit
