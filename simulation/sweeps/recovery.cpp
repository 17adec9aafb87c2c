// The hard-disk start, the rescue floppy's boot with the user at REPARIER, and the findings.
#include "simulation/sweeps/recovery.h"

#include <algorithm>

#include "common/disk/boot_sector.h"
#include "common/disk/system_recognition.h"
#include "platform/sim/run.h"
#include "simulation/sweeps/repair_user.h"
#include "simulation/boot/program_table.h"

namespace kit {

namespace {

// Our programs run for real; REPARIER, when a user is given, takes its keys from the user.
pcsim::ProgramRunner RealPrograms(RepairUser* user) {
    // The runner keeps user as a bare pointer, so the user must outlive the boot it serves; the
    // callers hold it on their stack for that long. The path and the key script go unused: the
    // program is found by its name, and keys come from the user.
    return [user](sim::Pc& pc, const std::string& cwd, const std::string&, const std::string& program,
                  const std::string& tail, pcsim::KeyScript&) {
        sim::RunOptions options;
        options.cwd = cwd;
        options.tail = tail;
        const bool repair = user && pcsim::FindProgram(program) == pcsim::FindProgram("REPARIER");
        // The source holds pc by reference and the user by pointer, so it comes off again as soon
        // as the program ends; left in place, it would answer the screens of the next program too.
        if (repair) pc.SetKeySource([user, &pc](bool wait) { return user->NextKey(pc, wait); });
        const sim::Outcome out = sim::RunProgram(pc, pcsim::FindProgram(program)->entry, options);
        if (repair) pc.SetKeySource(nullptr);
        pcsim::ProgramRun run;
        run.status = out.status;
        using K = pcsim::ProgramRun::Kind;
        run.kind = out.kind == sim::Outcome::Kind::Exited      ? K::Exited
                   : out.kind == sim::Outcome::Kind::Restarted ? K::Restarted
                   : out.kind == sim::Outcome::Kind::KeysRanOut ? K::KeysRanOut
                                                                 : K::Hung;
        run.screen = pc.Screen();
        return run;
    };
}

std::string Utf8(const std::string& path) { return sim::Cp437ToUtf8(path); }

// The lock line from the floppy sends the user to C:\SYSTEME\NOTSTART.EXE: started there at
// the prompt of the PC as it starts from the hard disk, with the same user at its screens.
std::string RepairFromHardDisk(sim::Pc& pc) {
    // The runner finds programs by name and would run REPARIER even without the file, so its
    // presence on the disk is checked here.
    if (!pc.HostAttributes("C:\\SYSTEME\\NOTSTART.EXE")) return "no C:\\SYSTEME\\NOTSTART.EXE";
    RepairUser user;
    pcsim::KeyScript none;
    RealPrograms(&user)(pc, "C:\\SYSTEME", "C:\\SYSTEME\\NOTSTART.EXE", "REPARIER", "", none);
    return user.Done().empty() ? "nothing offered" : user.Done();
}

}  // namespace

// Works on pc itself, not on a copy: the floppy comes out, and what our programs write during the
// boots stays for the caller's next step.
HardDiskStart StartFromHardDisk(sim::Pc& pc) {
    if (pc.settings().diskette != sim::Diskette::None) pc.TakeDisketteOut();
    pcsim::BootRequest request;
    request.boots = 3;
    const pcsim::BootReport report = pcsim::BootPc(pc, request, RealPrograms(nullptr));
    HardDiskStart start;
    const std::string& last = report.events.back();
    using K = pcsim::BootReport::Kind;
    start.starts = report.kind == K::Up || report.kind == K::KeysRanOut;
    // "boot 1: MS-DOS 6.22 from C:" names the system of the last boot.
    for (const std::string& event : report.events)
        if (event.starts_with("boot ") && event.find(" from ") != std::string::npos) {
            // In "boot 1: MS-DOS 6.22 from C:" the colon is at 6, so at is 8; " from " is at 19,
            // which leaves the 11 characters "MS-DOS 6.22". A later boot overwrites an earlier
            // one.
            const size_t at = event.find(':') + 2;
            start.system = event.substr(at, event.find(" from ") - at);
        }
    if (report.kind == K::Up) {
        start.how = last.substr(4);
    } else if (report.kind == K::KeysRanOut) {
        const std::string& program = report.screens.back().title;
        start.how = start.system + ", " + program.substr(program.rfind('\\') + 1) + " waits at \"" +
                    ScreenHeading(sim::ScreenAsUtf8(report.screens.back().cells)) + "\"";
    } else {
        start.how = last;
    }
    return start;
}

// Names are compared as upper-case full paths. For "D:\WIN-95\WIN.INI" dir is "D:\WIN-95", and
// dropping its first character lets the tree stand on any drive; "C:\WINDOWS\SYSTEM\X.INI" fails,
// as dir must match in full.
bool IsStartFile(const std::string& path) {
    if (path == "C:\\CONFIG.SYS" || path == "C:\\AUTOEXEC.BAT") return true;
    if (!path.ends_with(".INI")) return false;
    const std::string dir = path.substr(0, path.rfind('\\'));
    return dir == "C:\\WINDOWS" || dir.substr(1) == ":\\WIN-95";
}

std::vector<StartFile> UserStartFiles(const DiskSnapshot& before, const DiskSnapshot& uncut) {
    return UserFiles(before, uncut, IsStartFile);
}

// Goes by the files of before, so one that first appears during the run is not listed. The files
// returned share one set of versions: a start file holding another file's whole contents still
// counts as whole.
std::vector<StartFile> UserFiles(const DiskSnapshot& before, const DiskSnapshot& uncut,
                                 const std::function<bool(const std::string&)>& watched) {
    // A start file is only ever put in place whole, by a rename: as it was, as one of the
    // copies the run finds or leaves (parked, backed up, patched), or one of those with the
    // switcher's call line in front. Anything else in its place is half written.
    std::set<std::string> versions;
    for (const DiskSnapshot* disk : {&before, &uncut})
        for (const auto& [path, entry] : disk->entries)
            if (!(entry.attributes & zw::kAttrDirectory) && !entry.bytes.empty()) {
                // Empty contents stay out: with them in the set, a start file emptied by the cut
                // would pass as whole. A file that was empty before the run gets its own bytes
                // added further down.
                versions.insert(entry.bytes);
                versions.insert("ZWEIWELT ZWEIWELT\r\n" + entry.bytes);
            }
    std::vector<StartFile> files;
    for (const auto& [path, entry] : before.entries)
        if (watched(path) && !(entry.attributes & zw::kAttrDirectory)) {
            StartFile file{path, {entry.bytes}, versions};
            file.whole.insert(entry.bytes);
            // The installation parks the user's own CONFIG.SYS and AUTOEXEC.BAT as *.ZWO.
            const auto parked = before.entries.find(path.substr(0, path.rfind('.')) + ".ZWO");
            if (parked != before.entries.end()) file.own.push_back(parked->second.bytes);
            files.push_back(file);
        }
    return files;
}

// Tells a missing file from one whose bytes are none of its whole versions, then searches the
// snapshot for other files with the user's own bytes, those on a diskette in A: included.
std::string StartFilesNotInPlace(const sim::Pc& pc, const std::vector<StartFile>& files) {
    const DiskSnapshot disk = TakeSnapshot(pc);
    std::string faults;
    for (const StartFile& file : files) {
        const auto bytes = pc.HostReadFile(file.path);
        if (bytes && file.whole.contains(*bytes)) continue;
        faults += Utf8(file.path) + (bytes ? " not whole" : " missing");
        // Where the user's own bytes stand whole, for the way back by hand.
        std::string copies;
        for (const auto& [path, entry] : disk.entries)
            if (path != file.path && std::find(file.own.begin(), file.own.end(), entry.bytes) != file.own.end())
                copies += (copies.empty() ? "" : ", ") + Utf8(path);
        faults += copies.empty() ? "; " : " (whole in " + copies + "); ";
    }
    // Entries end in "; ", so the last two characters go; the check keeps size() - 2 from wrapping
    // on an empty text.
    if (!faults.empty()) faults.resize(faults.size() - 2);
    return faults;
}

bool SectorMatchesLoaders(const sim::Pc& pc, std::string& text) {
    zw::SectorBuffer sector;
    const auto bytes = pc.ReadBootSector();
    for (size_t i = 0; i < bytes.size(); ++i) sector.bytes[i] = bytes[i];
    const zw::SystemCode code = zw::RecogniseSectorText(sector);
    const std::string system = code == zw::kSystemMsDos       ? "MS-DOS 6.22"
                               : code == zw::kSystemWindows95 ? "Windows 95"
                                                              : "";
    std::string loaders;
    bool match = !system.empty();
    for (const char* name : {"C:\\IO.SYS", "C:\\MSDOS.SYS"}) {
        const auto loader = pc.HostReadFile(name);
        const std::string of = loader ? pcsim::LoaderSystem(*loader) : "";
        // With an unrecognised sector both names may be empty, so a loader that is missing or of
        // no system is then not listed; match is false already.
        if (of != system) {
            match = false;
            loaders += std::string(", ") + (name + 3) + " " + (loader ? (of.empty() ? "of no system" : of) : "missing");
        }
    }
    text = match ? "yes, " + system : "NO: sector " + (system.empty() ? "of no system" : system) + loaders;
    return match;
}

bool InsertShelfRescue(sim::Pc& pc, std::string& why) {
    if (pc.settings().diskette != sim::Diskette::None) {
        if (pc.settings().disketteName == "RESCUE") return true;
        pc.TakeDisketteOut();
    }
    const std::vector<std::string> shelf = pc.ShelfNames();
    if (std::find(shelf.begin(), shelf.end(), "RESCUE") == shelf.end()) {
        why = "no rescue floppy on the shelf";
        return false;
    }
    pc.PutDisketteIn("RESCUE");
    return true;
}

std::string Recovery::Line() const {
    if (!needed) return "starts " + system;
    return left + " | " + repair + " | " + then + " | " + sector + " | " + files;
}

// Runs the whole recovery on pc and changes it as it goes, so the order counts: files are checked
// before the first start, which takes the floppy out and lets programs write. Later steps judge
// what the earlier ones left.
Recovery Recover(sim::Pc& pc, const std::vector<StartFile>& files, const InsertRescue& insert) {
    Recovery r;
    const std::string notInPlace = StartFilesNotInPlace(pc, files);  // the floppy as the cut left it
    const HardDiskStart first = StartFromHardDisk(pc);
    r.left = (first.starts ? "starts " : "DOES NOT START: ") + first.how;
    r.system = first.system;
    if (!notInPlace.empty()) r.left += "; " + notInPlace;
    r.needed = !first.starts || !notInPlace.empty();
    if (!r.needed) {
        r.recovered = true;
        return r;
    }
    // F5 may put the saves of the disk and of the floppy in place, each whole.
    std::vector<StartFile> afterRepair = files;
    std::string why;
    // Without a floppy the repair is skipped, but the second start and the checks below still run,
    // so the findings are filled in either way.
    if (!insert(pc, why)) {
        r.repair = why;
    } else {
        // Taken with the floppy in and before REPARIER runs, so the saves on both disks count.
        // Start files are left out: otherwise a half-written one would make its own bytes
        // acceptable.
        for (const auto& [path, entry] : TakeSnapshot(pc).entries)
            if (!(entry.attributes & zw::kAttrDirectory) && !IsStartFile(path) && !entry.bytes.empty())
                for (StartFile& file : afterRepair) file.whole.insert(entry.bytes);
        RepairUser user;
        pcsim::BootRequest request;
        request.boots = 1;
        const pcsim::BootReport boot = pcsim::BootPc(pc, request, RealPrograms(&user));
        r.repair = user.Done().empty() ? "nothing offered" : user.Done();
        if (boot.kind == pcsim::BootReport::Kind::Failed) r.repair = "the floppy does not boot: " + boot.events.back();
        if (user.Locked()) {
            // A locked F5 leaves the repair to the hard disk: this start takes the floppy out
            // first, and RepairFromHardDisk runs only when the start succeeds.
            const HardDiskStart between = StartFromHardDisk(pc);
            r.repair += between.starts ? "; from the hard disk, C:\\SYSTEME\\NOTSTART.EXE: " + RepairFromHardDisk(pc)
                                       : "; the hard disk does not start for C:\\SYSTEME\\NOTSTART.EXE";
        }
    }
    const HardDiskStart then = StartFromHardDisk(pc);
    r.then = (then.starts ? "starts " : "DOES NOT START: ") + then.how;
    const bool sector = SectorMatchesLoaders(pc, r.sector);
    const bool inPlace = StartFilesNotInPlace(pc, afterRepair).empty();
    // afterRepair only adds contents to files, so whatever fails it fails files too and the text
    // is not empty. It may also name a file that holds a whole save.
    r.files = inPlace ? "in place" : StartFilesNotInPlace(pc, files);
    r.recovered = then.starts && sector && inPlace;
    return r;
}

}  // namespace kit
