// The write paths of the recovery table and the cut-then-recover run.
#include "simulation/sweeps/recovery_sweeps.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "common/disk/catalogue.h"
#include "floppy/erstlauf.h"
#include "installer/einbauen.h"
#include "simulation/profiles/profiles.h"
#include "switcher/zweiwelt.h"
#include "simulation/sweeps/disk_snapshot.h"
#include "simulation/sweeps/power_cut_sweep.h"
#include "simulation/runs/switch_run.h"

namespace kit {

namespace {

// The extension is three bytes C4h: paths on the simulated disk are in code page 437, and a
// box-drawing character typed in UTF-8 would name another file.
const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";

sim::Pc ProfileWithout(const char* name, const std::vector<std::string>& removed) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    for (const std::string& path : removed) pc.HostRemove(path);
    return pc;
}

// Throws on key text that does not parse, so a misspelt script stops at once and is not run with
// wrong keys. The tail carries its leading blank, as DOS passes a command tail.
sim::RunOptions Options(const char* keys, const char* tail = "", const char* cwd = "C:\\") {
    sim::RunOptions options;
    options.cwd = cwd;
    options.tail = tail;
    if (!sim::ParseKeys(keys, options.keys, &options.swaps)) throw std::invalid_argument(keys);
    return options;
}

// floppy-made with the rescue floppy in A: and two files left in each of C:\DOS, C:\WINDOWS
// and C:\WINDOWS\SYSTEM, so that a cut after every write stays short.
sim::Pc FloppyMadeSmallTrees() {
    sim::Pc pc;
    sim::MakeProfile("floppy-made", pc);
    pc.PutDisketteIn("RESCUE");
    for (const char* dir : {"C:\\DOS", "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM"}) {
        int kept = 0;
        // The attribute test comes first, so directories are neither counted nor removed. With
        // five files kept goes from 1 to 5, and the third to fifth are removed.
        for (const sim::Entry& e : pc.HostList(dir))
            if (!(e.attributes & zw::kAttrDirectory) && ++kept > 2) pc.HostRemove(std::string(dir) + "\\" + e.name);
    }
    return pc;
}

sim::Pc StagedWithEmptyDiskette() {
    sim::Pc pc;
    sim::MakeProfile("staged", pc);
    pc.PutDisketteIn("EMPTY");
    return pc;
}

// Shared by the write path and by the complete run in InsertErstlaufFloppy: with other options the
// two could leave different files, and the comparison would mean nothing.
const sim::RunOptions kErstlaufOptions = Options("ENTER DISK-OUT ENTER", " D D", "C:\\SYSTEME");

// The files of A: in a snapshot.
std::map<std::string, std::string> FloppyFiles(const sim::Pc& pc) {
    std::map<std::string, std::string> files;
    for (const auto& [path, entry] : TakeSnapshot(pc).entries)
        if (path.starts_with("A:") && !(entry.attributes & zw::kAttrDirectory)) files[path] = entry.bytes;
    return files;
}

// ERSTLAUF's diskette, in A: or (after its DISK-OUT) on the shelf: a rescue floppy once it
// holds every file the whole run puts on it.
bool InsertErstlaufFloppy(sim::Pc& pc, std::string& why) {
    // Built on the first call by one uncut ERSTLAUF run, then kept. The pc inside is the lambda's
    // own, so the caller's is not touched.
    static const std::map<std::string, std::string> complete = [] {
        sim::Pc pc = StagedWithEmptyDiskette();
        sim::RunProgram(pc, zw::RunErstlauf, kErstlaufOptions);
        // The run's DISK-OUT leaves the diskette on the shelf; it has to be back in A: for the
        // snapshot to show its files.
        pc.PutDisketteIn(pc.ShelfNames().front());
        return FloppyFiles(pc);
    }();
    if (pc.settings().diskette == sim::Diskette::None) {
        if (pc.ShelfNames().empty()) {
            why = "no rescue floppy yet: the diskette is not on the shelf";
            return false;
        }
        pc.PutDisketteIn(pc.ShelfNames().front());
    }
    const std::map<std::string, std::string> now = FloppyFiles(pc);
    size_t whole = 0;
    // contains comes before at, which would throw on a missing name. Files beyond those of the
    // complete run do not count against the diskette.
    for (const auto& [path, bytes] : complete) whole += now.contains(path) && now.at(path) == bytes;
    if (whole == complete.size()) return true;
    why = "no rescue floppy yet: the diskette holds " + std::to_string(whole) + " of its " +
          std::to_string(complete.size()) + " files";
    return false;
}

std::vector<WritePath> MakeWritePaths() {
    // The returned lambda keeps the bare pointer, so name has to last as long as the path does, as
    // a string literal does.
    const auto profile = [](const char* name) { return [name] { return switchkit::Profile(name); }; };
    const sim::RunOptions atStart = Options("ENTER", " ZWEIWELT");
    std::vector<WritePath> paths = {
        {"switch MS-DOS to Windows 95", profile("complete-dos"), switchkit::SwitchProgram, {}, InsertShelfRescue},
        {"switch Windows 95 to MS-DOS", profile("complete-w95"), switchkit::SwitchProgram, {}, InsertShelfRescue},
        {"switch Windows 95 to MS-DOS, C:\\IO.DOS missing",
         [] { return ProfileWithout("complete-w95", {"C:\\IO.DOS"}); }, switchkit::SwitchProgram,
         Options("SPACE ENTER"), InsertShelfRescue},
        // The completion actions as the switcher takes them up at a start, ENTER on their screen.
        {"completion: Windows 95 backups",
         [] {
             return ProfileWithout("complete-w95", {"C:\\SYSTEME\\W95-01", "C:\\SYSTEME\\W95-03",
                                                    "C:\\SYSTEME\\W95-08R", "C:\\W95-08R", kBootW95,
                                                    "C:\\NOTKENN.003"});
         },
         zw::RunZweiwelt, atStart, InsertShelfRescue},
        {"completion: MS-DOS backups and parked files",
         [] { return ProfileWithout("complete-dos", {"C:\\SYSTEME\\DOS-03", "C:\\W95-03"}); }, zw::RunZweiwelt,
         atStart, InsertShelfRescue},
        {"completion: Windows 95 parked files", [] { return ProfileWithout("complete-w95", {"C:\\DOS-01"}); },
         zw::RunZweiwelt, atStart, InsertShelfRescue},
        // The second start counted, W1 to W2, Space on the count's screen.
        {"completion: boot counter",
         [] {
             sim::Pc pc = ProfileWithout("complete-w95",
                                         {"C:\\SYSTEME\\W4", "C:\\SYSTEME\\TEST-DOS.DOS", "C:\\NOTKENN.003"});
             pc.HostWriteFile("C:\\SYSTEME\\W1", "count\r\n", 32);
             return pc;
         },
         zw::RunZweiwelt, Options("SPACE", " ZWEIWELT"), InsertShelfRescue},
        {"completion: floppy save",
         [] {
             sim::Pc pc = ProfileWithout("complete-dos", {"C:\\SYSTEME\\NOTKENN.003"});
             pc.PutDisketteIn("RESCUE");
             return pc;
         },
         zw::RunZweiwelt, atStart, InsertShelfRescue},
    };
    // EINBAUEN from its first screen to the restart into the new trees.
    for (const char* keys : {"C J ENTER ENTER DISK-OUT ENTER", "D J ENTER ENTER DISK-OUT ENTER"})
        paths.push_back({std::string("EINBAUEN, Windows 95 on ") + keys[0] + ":", FloppyMadeSmallTrees,
                         zw::RunEinbauen, Options(keys, " D D", "C:\\SYSTEME"), InsertShelfRescue});
    // Has its own insert, since the diskette becomes a rescue floppy only in the course of this
    // run; a cut before its last file is whole leaves none to boot.
    paths.push_back({"ERSTLAUF", StagedWithEmptyDiskette, zw::RunErstlauf, kErstlaufOptions, InsertErstlaufFloppy});
    return paths;
}

}  // namespace

const std::vector<WritePath>& WritePaths() {
    // Built on first use and not changed after, so references from here and from WritePathNamed
    // stay valid for the rest of the program.
    static const std::vector<WritePath> paths = MakeWritePaths();
    return paths;
}

const WritePath& WritePathNamed(const std::string& name) {
    for (const WritePath& path : WritePaths())
        if (path.name == name) return path;
    throw std::invalid_argument("no write path " + name);
}

UncutRun RunUncut(const WritePath& path) {
    sim::Pc pc = path.make();
    const DiskSnapshot before = TakeSnapshot(pc);
    // Calls made while the PC was set up are already in the list. With 10 before the run and 25
    // after it, calls gets the last 15.
    const size_t earlier = pc.WriteCalls().size();
    const sim::Outcome end = sim::RunProgram(pc, path.program, path.options);
    // The floppy the run took out back in A:, so its files count among the copies.
    const std::vector<std::string> shelf = pc.ShelfNames();
    // RESCUE goes in when the shelf has it, otherwise the first diskette there. This must come
    // before the second snapshot, from which UserStartFiles takes the whole versions.
    if (pc.settings().diskette == sim::Diskette::None && !shelf.empty())
        pc.PutDisketteIn(std::find(shelf.begin(), shelf.end(), "RESCUE") != shelf.end() ? "RESCUE" : shelf.front());
    UncutRun run;
    run.end = end;
    run.calls.assign(pc.WriteCalls().begin() + static_cast<std::ptrdiff_t>(earlier), pc.WriteCalls().end());
    run.startFiles = UserStartFiles(before, TakeSnapshot(pc));
    return run;
}

Recovery RecoverAfterCut(const WritePath& path, const UncutRun& uncut, unsigned cut,
                         sim::Pc::CutLeaves leaves, const PcLook& cutLeft, const PcLook& recovered) {
    // A fresh PC from the same make repeats the uncut run up to the cut. uncut must come from the
    // same path, as its startFiles set what counts as whole.
    sim::Pc pc = path.make();
    pc.CutPowerAfterWrites(cut, leaves);
    if (sim::RunProgram(pc, path.program, path.options).kind != sim::Outcome::Kind::PowerCut) {
        Recovery r;
        // The run ended without the cut. needed and recovered both stay false here, so a caller
        // has to look at left before it reads recovered.
        r.left = kNotCutHere;
        return r;
    }
    // Called before Recover, which changes the disk. The look gets pc itself, so whatever it
    // changes, the recovery would see.
    if (cutLeft) cutLeft(pc);
    Recovery r = Recover(pc, uncut.startFiles, path.insert);
    if (recovered) recovered(pc);
    return r;
}

}  // namespace kit
