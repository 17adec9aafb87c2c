// The whole completion through pcsim boot, on whichever engine carries the program runs: a
// prepared PC, the simulated Windows 95 set-up, four counted Windows 95 starts, the backups at
// the fifth, a switch to MS-DOS, the save to the rescue floppy, then the menu at every boot
// and a switch both ways. The disk is compared at each of those points. Shared by the
// simulator's tests and the DOSBox and QEMU ones.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "tests/boot_round_trip.h"
#include "tests/kit/changed_exactly.h"

namespace lifecycle {

struct Setup {
    const char* profile;                   // prepared-c or prepared-d
    const char* options;                   // of win95-setup
    std::vector<std::string> withoutFile;  // Windows 95 slots "06" to "08" the set-up left out
};

// The fixed part of every boot the sequence makes: Windows 95's or MS-DOS's start, and what
// the start files do after the switcher (notes of programs not simulated).
inline std::string W95Boot(const std::string& runs) {
    return "boot 1: Windows 95 from C:\n" + runs + "up: Windows 95";
}
inline std::string DosBoot(const std::string& runs) {
    return "boot 1: MS-DOS 6.22 from C:\n" + runs +
           "note: not simulated: C:\\DOS\\KEYB.COM GR,,C:\\DOS\\KEYBOARD.SYS\n"
           "note: SMARTDRV loaded: C:\\DOS\\SMARTDRV.EXE /X\n"
           "up: MS-DOS 6.22";
}
inline const std::string kRun = "run C:\\ZWEIWELT.EXE ZWEIWELT: ";

class Sequence {
public:
    Sequence(std::string pcsim, std::string engine)
        : pcsim_(std::move(pcsim)), engine_(std::move(engine)) {
        scratch_ = std::filesystem::temp_directory_path() /
                   ("completion_lifecycle." + engine_ + "." + std::to_string(::getpid()));
        std::filesystem::remove_all(scratch_);
        std::filesystem::create_directories(scratch_);
        pc_ = (scratch_ / "pc").string();
    }
    ~Sequence() { std::filesystem::remove_all(scratch_); }

    boot_test::Boot Pcsim(const std::string& args) const {
        return boot_test::RunPcsim(pcsim_, args, scratch_);
    }
    // One power-on with keys and the events it must print; with boots 1 a restart ends it
    // (status 4) and the next power-on goes on from there.
    void Boot(const std::string& keys, const std::string& events, int status = 0,
              unsigned boots = 3) const {
        const boot_test::Boot boot = Pcsim("boot " + pc_ + " --engine " + engine_ + " --boots " +
                                           std::to_string(boots) + " --keys '" + keys + "'");
        EXPECT_EQ(boot.status, status) << keys << "\n" << boot.out;
        EXPECT_EQ(boot_test::Events(boot.out), events) << keys << "\n" << boot.out;
    }
    // The disk now; with rescue, the RESCUE diskette from the shelf in A: for the snapshot.
    kit::DiskSnapshot Disk(bool rescue = false) const {
        sim::Pc pc = sim::Pc::LoadFolder(pc_);
        if (rescue) pc.PutDisketteIn("RESCUE");
        kit::DiskSnapshot disk = kit::TakeSnapshot(pc);
        if (!keepsAttributes()) {
            for (auto& [path, entry] : disk.entries) entry.attributes &= zw::kAttrDirectory;
        }
        return disk;
    }
    // kit::ChangedExactly; without attributes where the engine keeps none.
    testing::AssertionResult Changed(const kit::DiskSnapshot& before, const kit::DiskSnapshot& after,
                                     std::vector<kit::DiskChange> expected) const {
        if (!keepsAttributes()) {
            std::erase_if(expected, [](const kit::DiskChange& c) {
                return c.kind == kit::DiskChange::Kind::Attributes;
            });
            for (kit::DiskChange& c : expected) c.attributes &= zw::kAttrDirectory;
        }
        return kit::ChangedExactly(before, after, expected);
    }
    // DOSBox ignores 4301h and keeps no attributes through a rename.
    bool keepsAttributes() const { return engine_ != "dosbox"; }

    const std::string& pc() const { return pc_; }

private:
    std::string pcsim_, engine_, pc_;
    std::filesystem::path scratch_;
};

using CK = kit::DiskChange::Kind;

inline void CompleteAfterSetup(const std::string& pcsim, const std::string& engine,
                               const Setup& setup) {
    const Sequence s(pcsim, engine);
    SCOPED_TRACE(std::string(setup.profile) + " " + setup.options + " on " + engine);
    ASSERT_EQ(s.Pcsim("new " + s.pc() + " --profile " + setup.profile).status, 0);
    ASSERT_EQ(s.Pcsim("win95-setup " + s.pc() + " " + setup.options).status, 0);
    const kit::DiskSnapshot setUp = s.Disk();

    // Four starts, each counted; the first also finds the five *.DOS files kept.
    for (int start = 1; start <= 4; ++start) s.Boot("SPACE", W95Boot(kRun + "exit 100\n"));
    const kit::DiskSnapshot counted = s.Disk();
    EXPECT_TRUE(s.Changed(setUp, counted,
                          {{CK::Added, "C:\\SYSTEME\\W4", 32}, {CK::Added, "C:\\SYSTEME\\TEST-DOS.DOS", 32}}));

    // The fifth: ENTER saves the Windows 95 side, after the guard has put the call line in
    // front (SPACE), and the menu keeps Windows 95. COMMAND.COM goes on in the rewritten
    // AUTOEXEC.BAT at the offset it had reached, which now is the set-up's call line again:
    // the switcher runs once more, and its menu keeps Windows 95 too. From now on the file
    // holds two call lines, so every Windows 95 start runs the switcher twice.
    s.Boot("ENTER SPACE ENTER ENTER", W95Boot(kRun + "exit 0\n" + kRun + "exit 0\n"));
    const kit::DiskSnapshot saved = s.Disk();
    std::vector<kit::DiskChange> backups = {
        {CK::Contents, "C:\\AUTOEXEC.BAT"},
        {CK::Added, "C:\\NOTKENN.003", 33},
        {CK::Added, "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", 39},
        {CK::Added, "C:\\SYSTEME\\W95-01", 32},
        {CK::Added, "C:\\SYSTEME\\W95-02", 32},
        {CK::Added, "C:\\SYSTEME\\W95-03", 32},
        {CK::Added, "C:\\SYSTEME\\W95-04", 39},
        {CK::Added, "C:\\SYSTEME\\W95-05", 39},
    };
    for (const std::string slot : {"06", "07", "08"}) {
        const std::string name = "W95-" + slot;
        if (std::ranges::find(setup.withoutFile, slot) != setup.withoutFile.end()) {
            backups.push_back({CK::Added, "C:\\SYSTEME\\" + name + "R", 32});
            backups.push_back({CK::Added, "C:\\" + name + "R", 32});
        } else {  // the set-up's SCANDISK.LOG is a plain file, the others system files
            backups.push_back({CK::Added, "C:\\SYSTEME\\" + name, static_cast<uint8_t>(slot == "08" ? 32 : 39)});
        }
    }
    EXPECT_TRUE(s.Changed(counted, saved, backups));
    const auto autoexec = [](const kit::DiskSnapshot& disk) {
        return disk.entries.at("C:\\AUTOEXEC.BAT").bytes;
    };
    EXPECT_EQ(autoexec(saved), "ZWEIWELT ZWEIWELT\r\n" + autoexec(counted));

    // The menu under Windows 95: UP, ENTER, ENTER switch to MS-DOS. The boot stops at the
    // restart, so the next one goes on from there.
    s.Boot("UP ENTER ENTER", "boot 1: Windows 95 from C:\n" + kRun +
                                 "restart\nstopped: the PC restarted after the last of 1 boot(s)",
           4, 1);
    const kit::DiskSnapshot switched = s.Disk(true);

    // MS-DOS asks for the rescue floppy: in it goes, ENTER saves everything to it; out it
    // comes in the menu that follows, which keeps MS-DOS.
    if (engine == "dosbox") {
        // DOSBox keeps A: as mounted for a whole run and cannot boot a PC with a diskette in
        // A: from C:, so the diskette goes in before the switcher is started as the start
        // files would start it, and comes out after.
        sim::Pc pc = sim::Pc::LoadFolder(s.pc());
        pc.PutDisketteIn("RESCUE");
        pc.SaveFolder(s.pc());
        const boot_test::Boot run =
            s.Pcsim("run " + s.pc() + " --engine dosbox --keys 'ENTER ENTER' -- ZWEIWELT ZWEIWELT");
        EXPECT_EQ(run.status, 0) << run.out;
        EXPECT_TRUE(run.out.ends_with("exit 0\n")) << run.out;
        pc = sim::Pc::LoadFolder(s.pc());
        pc.TakeDisketteOut();
        pc.SaveFolder(s.pc());
    } else {
        s.Boot("DISK-IN:RESCUE ENTER DISK-OUT ENTER", DosBoot(kRun + "exit 0\n"));
    }
    const kit::DiskSnapshot onFloppy = s.Disk(true);
    std::vector<kit::DiskChange> floppy = {
        {CK::Added, "C:\\SYSTEME\\NOTKENN.003", 33},
        {CK::Removed, "C:\\SYSTEME\\NOTKENN.002"},
        {CK::Removed, "C:\\SYSTEME\\WECHSLE"},
        {CK::Added, "A:\\SYSTEME\\NOTKENN.003", 33},
        {CK::Added, "A:\\SYSTEME\\TEST-DOS.DOS", 32},
        {CK::Added, "A:\\SYSTEME\\W4", 32},
        {CK::Added, "A:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", 39},
        {CK::Attributes, "A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", 34},
    };
    for (const kit::DiskChange& change : backups) {
        if (!change.path.starts_with("C:\\SYSTEME\\W95-")) continue;
        floppy.push_back({CK::Added, "A:" + change.path.substr(2), change.attributes});
    }
    EXPECT_TRUE(s.Changed(switched, onFloppy, floppy));
    EXPECT_EQ(onFloppy.entries.at("A:\\SYSTEME\\NOTKENN.003").bytes,
              onFloppy.entries.at("C:\\SYSTEME\\NOTKENN.003").bytes);

    // Complete: every boot shows the menu. Over to Windows 95 (DOWN, ENTER, ENTER) and back
    // (UP, ENTER, ENTER); the first start after each switch says so and ends with 100.
    const std::string restart =
        "boot 1: MS-DOS 6.22 from C:\n" + kRun + "restart\nstopped: the PC restarted after the last of 1 boot(s)";
    s.Boot("DOWN ENTER ENTER", restart, 4, 1);
    s.Boot("ENTER", W95Boot(kRun + "exit 100\n" + kRun + "exit 0\n"));
    s.Boot("UP ENTER ENTER", "boot 1: Windows 95 from C:\n" + kRun +
                                 "restart\nstopped: the PC restarted after the last of 1 boot(s)",
           4, 1);
    s.Boot("ENTER", DosBoot(kRun + "exit 100\n"));
    s.Boot("ENTER", DosBoot(kRun + "exit 0\n"));
    EXPECT_TRUE(s.Changed(onFloppy, s.Disk(true), {}));
}

}  // namespace lifecycle
