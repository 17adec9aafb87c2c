// The ready-made PCs against the catalogue: which files of both sets stand live, parked
// or as backups in each profile, boot sectors, start files and drive sizes.
#include <gtest/gtest.h>

#include <string>

#include "common/disk/catalogue.h"
#include "simulation/profiles/profiles.h"

namespace {

using namespace zw;

std::string Str(TextView t) { return std::string(t.data(), t.size()); }

// A file or its reserve marker, as the completeness counts accept them.
bool PresentOrReserved(const sim::Pc& pc, TextView path, bool optional) {
    return pc.HostAttributes(Str(path)) || (optional && pc.HostAttributes(Str(path) + "R"));
}

// The first boot-sector signature in the letters from byte 20 on.
std::string Signature(const std::array<uint8_t, 512>& sector) {
    std::string letters;
    for (size_t p = 20; p < 512 && letters.size() < 255; ++p)
        if (std::string_view("2BDILMNORSTWY").find(static_cast<char>(sector[p])) != std::string_view::npos)
            letters += static_cast<char>(sector[p]);
    for (const char* s : {"WINBO", "DRBIO", "IBMBI", "OS2LD", "IOSYS"})
        if (letters.find(s) != std::string::npos) return s;
    return "";
}

sim::Pc Profile(std::string_view name) {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile(name, pc)) << name;
    return pc;
}

TEST(SimProfiles, BootSectorsCarryOneSignature) {
    EXPECT_EQ(Signature(sim::MsDosBootSector()), "IOSYS");
    EXPECT_EQ(Signature(sim::Windows95BootSector()), "WINBO");
    for (const auto& sector : {sim::MsDosBootSector(), sim::Windows95BootSector()}) {
        EXPECT_EQ(sector[510], 0x55);
        EXPECT_EQ(sector[511], 0xAA);
        EXPECT_EQ(sector[11] | sector[12] << 8, 512);  // FAT parameter block
    }
    sim::Pc pc;
    EXPECT_FALSE(sim::MakeProfile("unknown", pc));
}

TEST(SimProfiles, PlainHasTheMsDosSetAndTheTrees) {
    sim::Pc pc = Profile("plain");
    for (const Slot& slot : kDosSet) EXPECT_TRUE(pc.HostAttributes(Str(slot.live))) << Str(slot.live);
    EXPECT_EQ(*pc.HostAttributes("C:\\IO.SYS"), 0x27);
    EXPECT_EQ(*pc.HostAttributes("C:\\MSDOS.SYS"), 0x27);
    EXPECT_FALSE(pc.HostAttributes(Str(kDirSystemeC)));
    EXPECT_NEAR(pc.HostList("C:\\DOS").size(), 100, 5);
    EXPECT_NEAR(pc.HostList("C:\\WINDOWS").size(), 151, 5);
    EXPECT_EQ(pc.HostList("C:\\WINDOWS\\SYSTEM").size(), 300u);
    for (const char* name : {"COUNTRY.SYS", "KEYB.COM", "KEYBOARD.SYS", "SYS.COM", "UNDELETE.EXE",
                             "DBLSPACE.EXE", "SCANDISK.EXE", "DEFRAG.EXE", "DOSSHELL.BAT",
                             "HIMEM.SYS", "SMARTDRV.EXE"})
        EXPECT_TRUE(pc.HostAttributes(std::string("C:\\DOS\\") + name)) << name;
    EXPECT_EQ(*pc.HostAttributes("C:\\WINDOWS\\PROTOCOL.INI") & kAttrReadOnly, kAttrReadOnly);
    EXPECT_EQ(Signature(pc.ReadBootSector()), "IOSYS");
    EXPECT_EQ(pc.FreeBytes('C') / 1'000'000, 150u);
    EXPECT_EQ(pc.FreeBytes('D') / 1'000'000, 200u);
    EXPECT_EQ(pc.settings().diskette, sim::Diskette::None);
}

// The floppy builder's result: the substitute start files live (their last line starts the
// installer), the user's own parked unchanged, the staged programs, level 001 and the start
// marker on C: and on the rescue floppy, which is on the shelf.
TEST(SimProfiles, FloppyMadeAsTheFloppyBuilderLeavesIt) {
    sim::Pc pc = Profile("floppy-made");
    const sim::Pc plain = Profile("plain");
    EXPECT_EQ(pc.HostReadFile(Str(kConfigZwo)), plain.HostReadFile(Str(kConfigSys)));
    EXPECT_EQ(pc.HostReadFile(Str(kAutoexecZwo)), plain.HostReadFile(Str(kAutoexecBat)));
    EXPECT_TRUE(pc.HostReadFile(Str(kConfigSys))->starts_with("BREAK=ON\r\nBUFFERS=30\r\n"));
    EXPECT_TRUE(pc.HostReadFile(Str(kAutoexecBat))->ends_with("CD SYSTEME\r\nEINBAUEN D D\r\n"));
    EXPECT_FALSE(pc.HostAttributes(Str(kSubstituteConfig)));
    EXPECT_FALSE(pc.HostAttributes(Str(kSubstituteAutoexec)));
    for (const char* name : {"ERSTLAUF.EXE", "EINBAUEN.EXE", "REPARIER.DAT", "ZWEIWELT.DAT",
                             "RATGEBER.TXT", "INSTALL.BAT"})
        EXPECT_TRUE(pc.HostAttributes(std::string("C:\\SYSTEME\\") + name)) << name;
    EXPECT_NE(pc.HostReadFile("C:\\SYSTEME\\RATGEBER.TXT")->find("NOTSTARTDISKETTE"), std::string::npos);
    EXPECT_FALSE(pc.HostAttributes(Str(kDirDos7C)));
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.CCC"));
    EXPECT_EQ(pc.settings().diskette, sim::Diskette::None);
    pc.PutDisketteIn("RESCUE");
    for (const char* marker : {"C:\\SYSTEME\\NOTKENN.001", "C:\\SYSTEME\\NOTKENN.DAT",
                               "A:\\SYSTEME\\NOTKENN.001", "A:\\SYSTEME\\NOTKENN.DAT"}) {
        EXPECT_EQ(pc.HostAttributes(marker), kAttrReadOnly | kAttrArchive) << marker;
        EXPECT_NE(pc.HostReadFile(marker)->find("im Verzeichnis C:\\SYSTEME steht,"), std::string::npos);
    }
    EXPECT_FALSE(pc.HostAttributes("A:\\SYSTEME\\NOTKENN.002"));
    EXPECT_EQ(pc.HostReadFile("A:\\IO.SYS"), plain.HostReadFile("C:\\IO.SYS"));
    EXPECT_EQ(pc.HostReadFile("A:\\SYSTEME\\REPARIER.EXE"), pc.HostReadFile("C:\\SYSTEME\\REPARIER.DAT"));
    EXPECT_EQ(pc.HostReadFile("A:\\ORIGINAL\\AUTOEXEC.BAT"), pc.HostReadFile(Str(kAutoexecZwo)));
}

TEST(SimProfiles, PreparedAsTheInstallerLeavesIt) {
    for (const char drive : {'C', 'D'}) {
        sim::Pc pc = Profile(drive == 'C' ? "prepared-c" : "prepared-d");
        const std::string d(1, drive);
        for (const Slot& slot : kDosSet) {
            EXPECT_TRUE(pc.HostAttributes(Str(slot.live)));
            EXPECT_TRUE(pc.HostAttributes(Str(slot.backup))) << Str(slot.backup);
        }
        const TextView paths[] = {kDosSet[0].parked, kDosSet[1].parked, kDosSet[5].parked,
                                  kDosSet[6].parked, kSwitcherExe, kRepairInstalled,
                                  kDosConfigOriginal, kDosAutoexecOriginal, kDosConfigPatched,
                                  kDosAutoexecPatched};
        for (TextView path : paths)
            EXPECT_TRUE(pc.HostAttributes(Str(path))) << Str(path);
        EXPECT_EQ(*pc.HostAttributes(Str(kBootDosC)), 39);
        EXPECT_EQ(*pc.HostReadFile(Str(kBootDosC)),
                  std::string(reinterpret_cast<const char*>(sim::MsDosBootSector().data()), 512));
        EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.DAT"));
        EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.002"));
        EXPECT_TRUE(pc.HostAttributes(drive == 'C' ? "C:\\SYSTEME\\NOTKENN.CCC" : "C:\\SYSTEME\\NOTKENN.DDD"));
        EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.001"));
        EXPECT_EQ(pc.HostList(d + ":\\DOS-7").size(), pc.HostList("C:\\DOS").size() - 3);  // + guard .BATs
        EXPECT_EQ(pc.HostList(d + ":\\WIN-95\\SYSTEM").size(), 300u);
        EXPECT_FALSE(pc.HostAttributes(d + ":\\WIN-95\\COMMAND"));
        EXPECT_FALSE(pc.HostAttributes(std::string(drive == 'C' ? "D" : "C") + ":\\WIN-95"));
        EXPECT_TRUE(pc.HostAttributes("C:\\DOS\\DBLSPACE.EX-"));
        EXPECT_TRUE(pc.HostAttributes("C:\\DOS\\DBLSPACE.BAT"));
        EXPECT_TRUE(pc.HostAttributes(d + ":\\DOS-7\\DBLSPACE.EXE"));
        EXPECT_NE(pc.HostReadFile(d + ":\\WIN-95\\WIN.INI")->find(d + ":\\WIN-95"), std::string::npos);
    }
}

TEST(SimProfiles, CompleteDosHasBothSetsWhereTheCatalogueSays) {
    sim::Pc pc = Profile("complete-dos");
    for (const Slot& slot : kDosSet) {
        EXPECT_TRUE(pc.HostAttributes(Str(slot.live))) << Str(slot.live);
        EXPECT_FALSE(slot.live.size() && pc.HostAttributes(Str(slot.parked))) << Str(slot.parked);
        EXPECT_TRUE(PresentOrReserved(pc, slot.backup, slot.optional)) << Str(slot.backup);
    }
    for (const Slot& slot : kW95Set) {
        EXPECT_TRUE(PresentOrReserved(pc, slot.parked, slot.optional)) << Str(slot.parked);
        EXPECT_TRUE(PresentOrReserved(pc, slot.backup, slot.optional)) << Str(slot.backup);
    }
    EXPECT_FALSE(pc.HostAttributes("C:\\SCANDISK.LOG"));
    EXPECT_FALSE(pc.HostAttributes("C:\\DRVSPACE.BIN"));
    EXPECT_TRUE(pc.HostAttributes("C:\\W95-08R"));
    EXPECT_TRUE(pc.HostAttributes("C:\\SYSTEME\\W95-08R"));
    const TextView paths[] = {kBootW95C, kConfigDos, kAutoexecDos, kMarkerBoot4, kMarkerTestDos,
                              kMarkerDataSaved, kMarkerFloppyComplete};
    for (TextView path : paths)
        EXPECT_TRUE(pc.HostAttributes(Str(path))) << Str(path);
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\NOTKENN.002"));
    EXPECT_FALSE(pc.HostAttributes(Str(kMarkerSwitch)));
    EXPECT_FALSE(pc.HostList("C:\\WIN-95\\COMMAND").empty());
    EXPECT_EQ(Signature(pc.ReadBootSector()), "IOSYS");
    EXPECT_EQ(*pc.HostReadFile("C:\\SYSTEME\\W95-08R"),
              Str(kReserveMarkerLines[0]) + "\r\n \r\n" + Str(kReserveMarkerLines[2]) + "\r\n");
}

TEST(SimProfiles, CompleteW95HasWindows95Live) {
    sim::Pc pc = Profile("complete-w95");
    for (const Slot& slot : kDosSet)
        EXPECT_TRUE(PresentOrReserved(pc, slot.parked, slot.optional)) << Str(slot.parked);
    for (const Slot& slot : kW95Set) {
        EXPECT_TRUE(slot.optional || pc.HostAttributes(Str(slot.live))) << Str(slot.live);
        EXPECT_FALSE(pc.HostAttributes(Str(slot.parked))) << Str(slot.parked);
    }
    EXPECT_TRUE(pc.HostAttributes("C:\\DRVSPACE.BIN"));
    EXPECT_TRUE(pc.HostAttributes("C:\\W95-08R"));  // reserve markers are never renamed
    EXPECT_EQ(Signature(pc.ReadBootSector()), "WINBO");
    EXPECT_EQ(pc.GetVersion(), 7);
    EXPECT_EQ(*pc.HostAttributes(Str(kBootW95C)), 34);  // read for the switch
}

TEST(SimProfiles, StartFiles) {
    for (std::string_view name : sim::ProfileNames()) {
        sim::Pc pc = Profile(name);
        const bool installed = name.starts_with("prepared") || name.starts_with("complete");
        EXPECT_EQ(pc.HostReadFile("C:\\AUTOEXEC.BAT")->rfind("ZWEIWELT ZWEIWELT\r\n", 0) == 0, installed)
            << name;
        if (name.starts_with("prepared")) {
            EXPECT_EQ(pc.HostReadFile("C:\\DOS-02")->rfind("ZWEIWELT ZWEIWELT\r\n", 0), 0u) << name;
        }
        // No start file of any profile loads DBLSPACE.SYS.
        for (const char* config : {"C:\\CONFIG.SYS", "C:\\DOS-01", "C:\\W95-01", "C:\\CONFIG.DOS",
                                   "C:\\SYSTEME\\DOS-01", "C:\\SYSTEME\\DOS-01-W"})
            if (const auto text = pc.HostReadFile(config)) {
                EXPECT_EQ(text->find("DBLSPACE.SYS"), std::string::npos) << name << " " << config;
            }
    }
}

// The large Windows: a few hundred files in each directory, 20 to 40 MB in all, a few of
// them exactly on the copy's block boundary.
TEST(SimProfiles, LargeWindows) {
    sim::Pc pc = Profile("floppy-made-large");
    uint64_t bytes = 0;
    unsigned onBoundary = 0;
    for (const char* dir : {"C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM"}) {
        const auto entries = pc.HostList(dir);
        EXPECT_GE(entries.size(), 200u) << dir;
        EXPECT_LE(entries.size(), 600u) << dir;
        for (const sim::Entry& e : entries) {
            bytes += e.size;
            onBoundary += e.size > 0 && e.size % 65520 == 0;
        }
    }
    EXPECT_GE(bytes, 20'000'000u);
    EXPECT_LE(bytes, 40'000'000u);
    EXPECT_GT(onBoundary, 0u);
    EXPECT_GE(pc.FreeBytes('C'), 150'000'000u) << "room for the trees on C:";
}

}  // namespace
