// The switch: both swap tables on the disk, the edge cases of the target check and the
// recovery, the boot-sector errors, the disk cache and Ctrl-Break.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/disk/boot_sector.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/switch_recovery.h"
#include "switcher/zweiwelt.h"
#include "tests/kit/changed_exactly.h"
#include "tests/screen_probe.h"
#include "simulation/runs/switch_run.h"

namespace {

using namespace switchkit;
using Kind = sim::Outcome::Kind;
using kit::DiskChange;
using Change = DiskChange::Kind;

void ExpectRestart(const sim::Outcome& out) {
    EXPECT_EQ(out.kind, Kind::Restarted);
    EXPECT_TRUE(out.viaPort64);
}

sim::Outcome Boot(sim::Pc& pc, const char* keys = "") {
    sim::RunOptions options;
    options.tail = " ZWEIWELT";
    sim::ParseKeys(keys, options.keys);
    return sim::RunProgram(pc, zw::RunZweiwelt, options);
}

// Each direction leaves exactly the other complete profile, plus the switch marker: every
// rename of both tables checked by name, bytes and attributes.
TEST(SwitchEngine, BothDirectionsLeaveTheOtherSystemLiveAndRestart) {
    struct Case {
        const char* from;
        const char* to;
        const char* restartLine;
    };
    const Case cases[] = {
        {"complete-dos", "complete-w95", "     WINDOWS 95 WIRD NUN AKTIVIERT.."},
        {"complete-w95", "complete-dos", "    MS-DOS WIRD NUN WIEDER AKTIVIERT."},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.from);
        ExpectRestart(Switch(pc));
        sim::Pc expected = Profile(c.to);
        EXPECT_TRUE(kit::ChangedExactly(kit::TakeSnapshot(expected), kit::TakeSnapshot(pc),
                                        {{Change::Added, kMarker, 32}}))
            << c.from;
        EXPECT_EQ(probe::Text(pc, 20, 11, int(std::string(c.restartLine).size())), c.restartLine) << c.from;
        EXPECT_EQ(probe::Attr(pc, 20, 11), 0x1F);
        EXPECT_EQ(probe::Text(pc, 34, 13, 13), "- Warmstart -");
        EXPECT_EQ(probe::Attr(pc, 34, 13), 0x3B);
        EXPECT_EQ(pc.ResetFlag(), 0x1234);
        EXPECT_EQ(pc.UnbreakableDepth(), 1u) << "the section lasts to the restart";
    }
}

// The road of one switch and back: the next start shows the switch marker's screen, the one
// after that keeps the new system.
TEST(SwitchEngine, TheNextStartsFindTheNewSystem) {
    sim::Pc pc = Profile("complete-dos");
    ExpectRestart(Switch(pc));
    sim::Outcome out = Boot(pc);
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, 100);
    EXPECT_EQ(probe::Text(pc, 6, 4, 67),
              " PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM WINDOWS 95 ");
    out = Boot(pc);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(probe::Text(pc, 6, 4, 67),
              "     DER PC-START IM BETRIEBSSYSTEM WINDOWS-95 WIRD FORTGESETZT.   ");

    ExpectRestart(Switch(pc));
    out = Boot(pc);
    EXPECT_EQ(out.status, 100);
    EXPECT_EQ(probe::Text(pc, 6, 4, 67),
              "   PC-ZWEIWELT  STARTET NUN DAS GEWÜNSCHTE BETRIEBSSYSTEM MS-DOS   ");
    EXPECT_EQ(Boot(pc).status, 0);
    sim::Pc back = Profile("complete-dos");
    EXPECT_TRUE(kit::ChangedExactly(kit::TakeSnapshot(back), kit::TakeSnapshot(pc)));
}

// Optional slots: a reserve marker stands in for the file and is never renamed; a live file
// only the target set lists keeps its name and the parked file stays parked.
TEST(SwitchEngine, OptionalSlotsAndBlockedNames) {
    {
        sim::Pc pc = Profile("complete-dos");
        pc.HostRemove("C:\\W95-07");
        pc.HostWriteFile("C:\\W95-07R", "reserve", 33);
        ExpectRestart(Switch(pc));
        EXPECT_FALSE(pc.HostAttributes("C:\\DRVSPACE.BIN"));
        EXPECT_EQ(pc.HostAttributes("C:\\W95-07R"), 33);
        EXPECT_EQ(pc.HostReadFile("C:\\IO.SYS"), Profile("complete-w95").HostReadFile("C:\\IO.SYS"));
    }
    {
        sim::Pc pc = Profile("complete-dos");
        pc.HostWriteFile("C:\\SCANDISK.LOG", "MS-DOS log");
        pc.HostWriteFile("C:\\W95-08", "Windows 95 log");
        const unsigned renamesBefore = pc.CallCount(sim::Service::RenameFile);
        ExpectRestart(Switch(pc));
        EXPECT_EQ(pc.HostReadFile("C:\\SCANDISK.LOG"), "MS-DOS log");
        EXPECT_EQ(pc.HostReadFile("C:\\W95-08"), "Windows 95 log");
        EXPECT_GE(pc.CallCount(sim::Service::RenameFile) - renamesBefore, 15u);
    }
}

// Leaving Windows 95 renews its boot-sector file even when it is read-only.
TEST(SwitchEngine, ReadOnlyBootW95IsReplaced) {
    sim::Pc pc = Profile("complete-w95");
    pc.HostWriteFile(kBootW95, std::string(512, 'o'), 33);
    ExpectRestart(Switch(pc));
    EXPECT_EQ(pc.HostReadFile(kBootW95), Bytes(sim::Windows95BootSector()));
    EXPECT_EQ(pc.HostAttributes(kBootW95), 39);
}

// Errors of the boot-sector step: the error screen, status 101, nothing renamed, the switch
// marker left and the disk's sector as it was. The file that holds no sector (zeros, or the
// other system's) and the write that does not read back (failed or garbled) are the mended
// cases.
TEST(SwitchEngine, BootSectorErrorsRenameNothing) {
    struct Case {
        const char* what;
        const char* profile;
        void (*spoil)(sim::Pc&);
        const char* line;
    };
    const Case cases[] = {
        {"BOOT-DOS missing", "complete-w95", [](sim::Pc& pc) { pc.HostRemove(kBootDos); },
         "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-DOS.───, kein Wechsel.!"},
        {"BOOT-W95 of zeros", "complete-dos",
         [](sim::Pc& pc) { pc.HostWriteFile(kBootW95, std::string(512, '\0'), 39); },
         "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-W95.───, kein Wechsel.!"},
        {"BOOT-W95 holding MS-DOS's sector", "complete-dos",
         [](sim::Pc& pc) { pc.HostWriteFile(kBootW95, Bytes(sim::MsDosBootSector()), 39); },
         "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-W95.───, kein Wechsel.!"},
        {"sector write fails twice", "complete-dos",
         // BIOS calls: 1 the start check's read, 2 the write, 3 its second try.
         [](sim::Pc& pc) {
             pc.FailCall(sim::Service::BiosDisk, 2, 0x0400);
             pc.FailCall(sim::Service::BiosDisk, 3, 0x0400);
         },
         "  Der Bootsektor wurde nicht fehlerfrei geschrieben, kein Wechsel.!  "},
        {"sector write garbled twice", "complete-dos",
         // 2 the write, 3 its read-back, 4 the second try.
         [](sim::Pc& pc) {
             pc.GarbleBiosTransfer(2);
             pc.GarbleBiosTransfer(4);
         },
         "  Der Bootsektor wurde nicht fehlerfrei geschrieben, kein Wechsel.!  "},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.profile);
        c.spoil(pc);
        const auto sector = pc.ReadBootSector();
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        const sim::Outcome out = Switch(pc, "ENTER SPACE");
        EXPECT_EQ(out.kind, Kind::Exited) << c.what;
        EXPECT_EQ(out.status, 101) << c.what;
        EXPECT_EQ(pc.ReadBootSector(), sector) << c.what;
        // Only the marker and the boot-sector files (re-saved, attributes of the loaded one).
        for (const DiskChange& change : kit::ChangesBetween(before, kit::TakeSnapshot(pc)))
            EXPECT_TRUE(change.path == kMarker || change.path.rfind("C:\\SYSTEME\\BOOT-", 0) == 0)
                << c.what << ": " << kit::Describe(change);

        // The screen as it waits for the space bar (the space clears it).
        sim::Pc shown = Profile(c.profile);
        c.spoil(shown);
        EXPECT_EQ(Switch(shown).kind, Kind::KeysRanOut) << c.what;
        EXPECT_EQ(probe::Text(shown, 26, 3, 28), " SYSTEMWECHSEL ANGEHALTEN.! ") << c.what;
        EXPECT_EQ(probe::Text(shown, 6, 20, 69), c.line) << c.what;
        EXPECT_EQ(probe::Attr(shown, 6, 20), 0x21) << c.what;
        EXPECT_EQ(probe::Text(shown, 26, 24, 29), "  Bitte Leertaste drücken... ") << c.what;
    }
}

// One failed or garbled transfer of the target's sector is tried once more, not undone: the
// switch goes through as without the fault. BIOS calls: 1 the start check's read, 2 the
// write, 3 its read-back.
TEST(SwitchEngine, OneFailedSectorWriteIsTriedAgain) {
    void (*const faults[])(sim::Pc&) = {
        [](sim::Pc& pc) { pc.FailCall(sim::Service::BiosDisk, 2, 0x0400); },
        [](sim::Pc& pc) { pc.FailCall(sim::Service::BiosDisk, 3, 0x0400); },
        [](sim::Pc& pc) { pc.GarbleBiosTransfer(2); },
    };
    for (const auto fault : faults) {
        sim::Pc pc = Profile("complete-dos");
        fault(pc);
        ExpectRestart(Switch(pc));
        EXPECT_TRUE(kit::ChangedExactly(kit::TakeSnapshot(Profile("complete-w95")), kit::TakeSnapshot(pc),
                                        {{Change::Added, kMarker, 32}}));
    }
}

// A missing C:\IO.DOS: the missing-target screen, no rename, and (mended) the sector the
// switch began with written back, so the PC restarts with Windows 95's sector and files.
TEST(SwitchEngine, MissingTargetFileRestoresTheStartingSector) {
    sim::Pc pc = Profile("complete-w95");
    pc.HostRemove("C:\\IO.DOS");
    const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
    sim::Pc shown = Profile("complete-w95");
    shown.HostRemove("C:\\IO.DOS");
    EXPECT_EQ(Switch(shown).kind, Kind::KeysRanOut);
    EXPECT_EQ(probe::Text(shown, 3, 8, 69),
              "       DIE ZIELDATEN VON MS-DOS FEHLEN, ODER WURDEN NICHT GEFUNDEN.  ");
    EXPECT_EQ(probe::Attr(shown, 3, 8), 0x30);
    EXPECT_EQ(probe::Text(shown, 5, 21, 58), "             DRÜCKEN SIE BITTE ERST DANACH DIE ENTERTASTE.");

    ExpectRestart(Switch(pc, "SPACE ENTER"));
    EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc),
                                    {{Change::Added, kMarker, 32},
                                     {Change::Attributes, kBootW95, 39}}));

    // The write-back is checked like every boot-sector write, failed or garbled, and tried
    // twice. BIOS calls: 1 the start check's read, 2 the read of the save, 3 and 4 the
    // target's write and read-back, 5 the recovery's read, 6 the write-back, 7 its read-back
    // or its second try.
    void (*const writeBackFaults[])(sim::Pc&) = {
        [](sim::Pc& pc) {
            pc.FailCall(sim::Service::BiosDisk, 6, 0x0400);
            pc.FailCall(sim::Service::BiosDisk, 7, 0x0400);
        },
        [](sim::Pc& pc) {
            pc.GarbleBiosTransfer(6);
            pc.GarbleBiosTransfer(8);
        },
    };
    for (const auto fault : writeBackFaults) {
        sim::Pc failing = Profile("complete-w95");
        failing.HostRemove("C:\\IO.DOS");
        fault(failing);
        const sim::Outcome out = Switch(failing, "ENTER SPACE");
        EXPECT_EQ(out.kind, Kind::Exited);
        EXPECT_EQ(out.status, 101);
        EXPECT_EQ(failing.ReadBootSector(), sim::MsDosBootSector()) << "the disk keeps what it had";
    }
}

// The recovery by which parked set is complete: MS-DOS's parked set complete means Windows
// 95's files are live; both complete (duplicates left by a repair) ensure MS-DOS's sector.
TEST(SwitchRecovery, SectorFollowsTheLiveFiles) {
    struct Case {
        const char* what;
        const char* profile;
        std::array<uint8_t, 512> onDisk;
        bool duplicateDosSet;
        std::array<uint8_t, 512> expected;
    };
    const Case cases[] = {
        {"Windows 95 live, MS-DOS sector", "complete-w95", sim::MsDosBootSector(), false,
         sim::Windows95BootSector()},
        {"MS-DOS live, Windows 95 sector", "complete-dos", sim::Windows95BootSector(), false,
         sim::MsDosBootSector()},
        {"both parked sets complete", "complete-dos", sim::Windows95BootSector(), true,
         sim::MsDosBootSector()},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile(c.profile);
        pc.WriteBootSector(c.onDisk);
        if (c.duplicateDosSet)
            for (const char* name : {"C:\\DOS-01", "C:\\DOS-02", "C:\\COMMAND.DOS", "C:\\MSDOS.DOS",
                                     "C:\\IO.DOS", "C:\\DOS-06", "C:\\DOS-07"})
                pc.HostWriteFile(name, "duplicate");
        sim::RunProgram(pc, [](zw::Machine& m) {
            zw::Switcher s(m);
            zw::SectorBuffer start;
            start.Zero();
            zw::RecoverBootSector(s, start);
        }, {});
        EXPECT_EQ(pc.ReadBootSector(), c.expected) << c.what;
    }
}

// A disk cache makes the user wait before the restart; the check passes CX = EBABh, so a
// loaded DBLSPACE.BIN (complete-dos has one) does not end the program.
TEST(SwitchEngine, DiskCacheWaitBeforeTheRestart) {
    struct Case {
        sim::Smartdrv cache;
        const char* line;
    };
    const Case cases[] = {
        {sim::Smartdrv::Multiplex, "   DAS AKTIVE DATENTRÄGER-CACHE-PROGRAMM SMARTDRV WURDE ERKANNT UND"},
        {sim::Smartdrv::Device, "     Ein TSR Programm wie SMARTDRV kann den Betriebssystemwechsel  "},
    };
    for (const Case& c : cases) {
        sim::Pc shown = Profile("complete-dos");
        shown.settings().smartdrv = c.cache;
        EXPECT_EQ(Switch(shown, "ENTER").kind, Kind::KeysRanOut);
        EXPECT_TRUE(probe::StartsWith(shown, 4, 10, c.line));
        EXPECT_TRUE(probe::StartsWith(shown, 21, 15, "ERST DANACH DIE LEERTASTE DRÜCKEN !"));
        EXPECT_EQ(probe::Attr(shown, 4, 15) & 0x80, 0x80) << "the arrows blink";

        sim::Pc pc = Profile("complete-dos");
        pc.settings().smartdrv = c.cache;
        ExpectRestart(Switch(pc, "ENTER SPACE"));
        EXPECT_EQ(pc.KeysLeft(), 0u);
    }
    sim::Pc none = Profile("complete-dos");
    ExpectRestart(Switch(none, "SPACE"));
    EXPECT_EQ(none.KeysLeft(), 1u) << "no wait without a cache";
}

// Ctrl-Break with BREAK=ON at any MS-DOS call of the switch: before the engine it may end
// the program with the disk untouched; from the engine's first step on it changes nothing,
// and every run ends in the complete swap.
TEST(SwitchEngine, CtrlBreakCannotStopTheSwitchHalfway) {
    sim::Pc probeRun = Profile("complete-dos");
    ExpectRestart(Switch(probeRun));
    unsigned calls = 0;
    for (int s = 0; s < static_cast<int>(sim::Service::Count_); ++s)
        if (sim::IsDosService(static_cast<sim::Service>(s)))
            calls += probeRun.CallCount(static_cast<sim::Service>(s));
    const kit::DiskSnapshot target = kit::TakeSnapshot(probeRun);
    unsigned broken = 0;
    for (unsigned n = 1; n <= calls; ++n) {
        sim::Pc pc = Profile("complete-dos");
        pc.settings().ctrlBreak = true;
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        pc.BreakAtDosCall(n);
        const sim::Outcome out = Switch(pc);
        if (out.byCtrlBreak) {
            ++broken;
            EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc))) << "break at call " << n;
        } else {
            EXPECT_EQ(out.kind, Kind::Restarted) << "break at call " << n;
            EXPECT_TRUE(kit::ChangedExactly(target, kit::TakeSnapshot(pc))) << "break at call " << n;
        }
    }
    EXPECT_GT(broken, 0u) << "a break before the engine still ends the program";
    EXPECT_LT(broken, 5u);
}

}  // namespace
