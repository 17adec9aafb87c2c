// Recovery after a power cut, as a user would go about it: switch the PC on from the hard disk;
// when it does not start, or one of the user's start files is not whole in its place, boot
// the rescue floppy, do what REPARIER's screens offer (the pre-test repair with ENTER, then F5
// with J where it is not locked), take the floppy out and switch on from the hard disk again.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/sweeps/disk_snapshot.h"
#include "simulation/boot/system_boot.h"

namespace kit {

// A power-on from the hard disk, nobody at the keyboard, every program of ours run for real.
struct HardDiskStart {
    bool starts = false;  // the system came up, or one of our programs waits for the user
    std::string system;   // of the last boot: "MS-DOS 6.22"
    std::string how;      // "MS-DOS 6.22", "MS-DOS 6.22, ZWEIWELT.EXE waits at ...", "boot failed: ..."
};
HardDiskStart StartFromHardDisk(sim::Pc& pc);

// The user's start files: C:\CONFIG.SYS, C:\AUTOEXEC.BAT and the INI files directly in
// C:\WINDOWS and in a WIN-95 tree, each with the whole contents it may hold in its place.
struct StartFile {
    std::string path;
    std::vector<std::string> own;  // the user's: before the run, in its place and parked
    std::set<std::string> whole;
};
std::vector<StartFile> UserStartFiles(const DiskSnapshot& before, const DiskSnapshot& uncut);
// The same for every file before the run that watched names.
bool IsStartFile(const std::string& path);
std::vector<StartFile> UserFiles(const DiskSnapshot& before, const DiskSnapshot& uncut,
                                 const std::function<bool(const std::string&)>& watched);
// "" when each stands whole in its place, else "C:\CONFIG.SYS missing (whole in C:\CONFIG.ZWO);
// ..." (UTF-8), naming the files that hold the user's own bytes.
std::string StartFilesNotInPlace(const sim::Pc& pc, const std::vector<StartFile>& files);

// Whether the partition boot sector and the live C:\IO.SYS and C:\MSDOS.SYS name one system;
// the text says which, or how they differ.
bool SectorMatchesLoaders(const sim::Pc& pc, std::string& text);

// Where the rescue floppy is at the cut, put into A: by insert (false: there is none, and why).
using InsertRescue = std::function<bool(sim::Pc& pc, std::string& why)>;
// The shelf's RESCUE, or the one already in A:.
bool InsertShelfRescue(sim::Pc& pc, std::string& why);

struct Recovery {
    std::string left;      // what the cut left: "starts MS-DOS 6.22", "DOES NOT START (...)", files
    std::string system;    // the system the first start brought up
    bool needed = false;
    std::string repair;    // what the rescue floppy's REPARIER offered and what was done
    std::string then;      // the start from the hard disk afterwards
    std::string sector;    // boot sector against the live loaders afterwards
    std::string files;     // the start files afterwards
    bool recovered = false;  // not needed, or the PC starts with sector and files right
    // The outcome in one line, for grouping equal cuts; without a recovery, the system only.
    std::string Line() const;
};

// The user's start files are checked against files; pc is the PC as the cut left it.
Recovery Recover(sim::Pc& pc, const std::vector<StartFile>& files, const InsertRescue& insert);

}  // namespace kit
