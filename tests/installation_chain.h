// The installation from the staged PC to the prepared one through pcsim boot, on whichever
// engine carries the program runs, and the same from the plain PC with the installation
// medium, where ANLAUFEN stages C:\SYSTEME first: INSTALL.BAT typed at the prompt runs
// ERSTLAUF, which makes the rescue floppy on a new diskette and restarts; the substitute
// AUTOEXEC.BAT runs EINBAUEN, which backs up MS-DOS to C: and to that floppy, builds the
// trees for Windows 95 on C: and restarts; the next boot comes up with MS-DOS behind the
// switcher's note that the Windows 95 set-up is next. Shared by the simulator's test and the
// DOSBox and QEMU ones.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "tests/boot_round_trip.h"
#include "simulation/sweeps/disk_snapshot.h"
#include "simulation/runs/staging_run.h"

namespace installation_chain {

// ANLAUFEN from the medium in A:: SPACE past the notice on the disk cache (the plain PC loads
// SMARTDRV), ENTER on the main screen stages C:\SYSTEME, ESC on the screen that says so ends
// it; the medium goes back to the shelf, for the new diskette ERSTLAUF asks for and since a
// diskette in A: would be booted.
inline const std::string kMediumKeys = "DISK-IN:MEDIUM SPACE ENTER ESC DISK-OUT";
// ERSTLAUF: a new diskette in at its request, ENTER tests it and makes the floppy; the final
// screen wants the floppy out before ENTER restarts.
inline const std::string kFloppyKeys = "DISK-IN:EMPTY ENTER DISK-OUT ENTER";
// EINBAUEN: drive C: and J to confirm it, ENTER starts the backup; at the request for the
// rescue floppy (the shelf's DISK1, the one ERSTLAUF made) in it goes and SPACE tests it; the
// final screen wants it out before ENTER restarts.
inline const std::string kInstallerKeys = "C J ENTER DISK-IN:DISK1 SPACE ENTER DISK-OUT ENTER";
// ZWEIWELT on the prepared PC: its note on the Windows 95 set-up, SPACE goes on with MS-DOS.
inline const std::string kSwitcherKeys = "SPACE";

// The prepared PC's boot, as pcsim boot prints it after "boot N: ": the switcher's note
// ends with 100, and the user's start files, patched to \DOS-7, bring MS-DOS up.
inline const std::string kPreparedBoot =
    "MS-DOS 6.22 from C:\n"
    "run C:\\ZWEIWELT.EXE ZWEIWELT: exit 100\n"
    "note: not simulated: C:\\DOS-7\\KEYB.COM GR,,C:\\DOS\\KEYBOARD.SYS\n"
    "note: SMARTDRV loaded: C:\\DOS-7\\SMARTDRV.EXE /X\n"
    "up: MS-DOS 6.22";

// The staged and the plain PC's first boot, up to the prompt.
inline const std::string kFirstBoot =
    "boot 1: MS-DOS 6.22 from C:\n"
    "note: not simulated: C:\\DOS\\KEYB.COM GR,,C:\\DOS\\KEYBOARD.SYS\n"
    "note: SMARTDRV loaded: C:\\DOS\\SMARTDRV.EXE /X\n"
    "up: MS-DOS 6.22\n";
// From INSTALL typed in C:\SYSTEME to the prepared PC's boot.
inline const std::string kInstallEvents =
    "C:\\>CD \\SYSTEME\n"
    "C:\\SYSTEME>INSTALL\n"
    "run C:\\SYSTEME\\ERSTLAUF.EXE D D: restart\n"
    "boot 2: MS-DOS 6.22 from C:\n"
    "run C:\\SYSTEME\\EINBAUEN.EXE D D: restart\n"
    "boot 3: " +
    kPreparedBoot;

// What pcsim boot prints for the whole chain from the staged PC, up to the first screen.
inline const std::string kEvents = kFirstBoot + "diskette EMPTY into A:\n" + kInstallEvents;

// The same from the plain PC: ANLAUFEN from A: first, the medium back on the shelf and the
// new diskette in before C: is typed.
inline const std::string kPlainEvents = kFirstBoot +
                                        "diskette MEDIUM into A:\n"
                                        "C:\\>A:\n"
                                        "A:\\>ANLAUFEN\n"
                                        "run A:\\ANLAUFEN.EXE: exit 101\n"
                                        "diskette out of A: to the shelf as MEDIUM\n"
                                        "diskette EMPTY into A:\n"
                                        "A:\\>C:\n" +
                                        kInstallEvents;

// A scratch folder for PC folders, gone with the object.
class Scratch {
public:
    Scratch(std::string pcsim, const std::string& what) : pcsim_(std::move(pcsim)) {
        path_ = std::filesystem::temp_directory_path() /
                ("installation_chain." + what + "." + std::to_string(::getpid()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~Scratch() { std::filesystem::remove_all(path_); }

    boot_test::Boot Pcsim(const std::string& args) const {
        return boot_test::RunPcsim(pcsim_, args, path_);
    }
    // A new PC folder of the profile.
    std::string NewPc(const std::string& name, const std::string& profile) const {
        const std::string pc = (path_ / name).string();
        EXPECT_EQ(Pcsim("new " + pc + " --profile " + profile).status, 0) << profile;
        return pc;
    }

private:
    std::string pcsim_;
    std::filesystem::path path_;
};

// The whole chain as one pcsim boot (the simulated PC and QEMU, which change diskettes
// during a run); the boot that comes up is the third.
inline boot_test::Boot BootThrough(const Scratch& scratch, const std::string& pc,
                                   const std::string& engine) {
    return scratch.Pcsim("boot " + pc + " --engine " + engine + " --boots 3 --keys '" +
                         kFloppyKeys + " " + kInstallerKeys + " " + kSwitcherKeys +
                         "' --type 'CD \\SYSTEME' --type INSTALL");
}

// A plain PC whose shelf holds the installation medium as MEDIUM, shelved from a folder of
// the medium's files under its names with the bytes the staged profile holds (ANLAUFEN.EXE
// itself is run by name, from the engine's program folder).
inline std::string NewPlainPcWithMedium(const Scratch& scratch, const std::string& name) {
    const std::string pc = scratch.NewPc(name, "plain");
    const std::filesystem::path medium = pc + ".medium";
    std::filesystem::create_directories(medium);
    const auto write = [&](const char* file, const std::string& bytes) {
        std::ofstream(medium / file, std::ios::binary) << bytes;
    };
    write("ANLAUFEN.EXE", sim::SyntheticProgram("ANLAUFEN.EXE"));
    for (const stagingkit::MediumFile& file : stagingkit::kMedium) write(file.name, stagingkit::StagedBytes(file));
    EXPECT_EQ(scratch.Pcsim("shelve " + pc + " MEDIUM " + medium.string()).status, 0);
    return pc;
}

// The whole chain from the plain PC with the medium on the shelf as one pcsim boot.
inline boot_test::Boot BootThroughFromPlain(const Scratch& scratch, const std::string& pc,
                                            const std::string& engine) {
    return scratch.Pcsim("boot " + pc + " --engine " + engine + " --boots 3 --keys '" + kMediumKeys + " " +
                         kFloppyKeys + " " + kInstallerKeys + " " + kSwitcherKeys +
                         "' --type A: --type ANLAUFEN --type C: --type 'CD \\SYSTEME' --type INSTALL");
}

// Where a chain starts: the PC made for it, the pcsim boot through it and what that prints.
struct Start {
    std::string (*newPc)(const Scratch& scratch, const std::string& name);
    boot_test::Boot (*bootThrough)(const Scratch& scratch, const std::string& pc, const std::string& engine);
    const std::string& events;
};
inline std::string NewStagedPc(const Scratch& scratch, const std::string& name) {
    return scratch.NewPc(name, "staged");
}
inline const Start kFromStaged{NewStagedPc, BootThrough, kEvents};
inline const Start kFromPlain{NewPlainPcWithMedium, BootThroughFromPlain, kPlainEvents};

// The disk: C:, D:, the partition boot sector and the one diskette on the shelf besides the
// medium (the rescue floppy) in A:. Without attributes, every entry reads as a plain file or
// directory, for an engine that keeps none.
inline kit::DiskSnapshot Disk(const std::string& pc, bool attributes = true) {
    sim::Pc machine = sim::Pc::LoadFolder(pc);
    std::vector<std::string> floppies = machine.ShelfNames();
    std::erase(floppies, "MEDIUM");
    EXPECT_EQ(floppies.size(), 1u) << pc;
    if (!floppies.empty()) machine.PutDisketteIn(floppies.front());
    kit::DiskSnapshot disk = kit::TakeSnapshot(machine);
    if (!attributes) {
        for (auto& [path, entry] : disk.entries) entry.attributes &= zw::kAttrDirectory;
    }
    return disk;
}

}  // namespace installation_chain
