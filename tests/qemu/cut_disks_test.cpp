// The disks a power cut left stay in the PC folder as they are: the next real boot starts from
// them, and what cannot be read as files is named instead of shown as the files of before.
// The path is the Windows 95 backups' completion at the switcher's start (complete-w95 without
// them, ENTER on its screen). Its 8th disk write leaves \SYSTEME\BOOT-W95.─── with a size and
// no cluster, which mtools cannot copy; its 9th leaves the two FATs differing, which mtools
// reads past. Should the program's writes move, these are the points to find anew.
#include <gtest/gtest.h>
#include <unistd.h>

#include "tests/boot_round_trip.h"

namespace {

namespace fs = std::filesystem;
using boot_test::RunPcsim;

struct Case {
    const char* cut;     // the command that cuts
    const char* damage;  // an event line of the cut
    bool readable;       // the folder's files are what the disk reads as; they are then changed
};

TEST(CutDisks, TheNextRealBootStartsFromTheDisksACutLeft) {
    const Case cases[] = {
        {"boot PC --engine qemu --keys ENTER --cut-at-write 8",
         "damage: C: \\SYSTEME\\BOOT-W95.───: File size is 512 bytes, cluster chain length is 0 bytes.",
         false},
        {"run PC --engine qemu --keys ENTER --cut-at-write 9 -- ZWEIWELT ZWEIWELT",
         "damage: C: FATs differ but appear to be intact.", true},
    };
    const fs::path scratch = fs::temp_directory_path() / ("cut_disks." + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        fs::remove_all(scratch);
        fs::create_directories(scratch);
        const std::string pc = (scratch / "pc").string();
        const auto pcsim = [&](std::string args) {
            if (const size_t at = args.find("PC"); at != std::string::npos) args.replace(at, 2, pc);
            return RunPcsim(ZW_PCSIM, args, scratch);
        };
        ASSERT_EQ(pcsim("new PC --profile complete-w95").status, 0);
        for (const char* file : {"C:\\SYSTEME\\W95-01", "C:\\SYSTEME\\W95-03", "C:\\SYSTEME\\W95-08R",
                                 "C:\\W95-08R", "C:\\SYSTEME\\BOOT-W95.───", "C:\\NOTKENN.003"})
            ASSERT_EQ(pcsim(std::string("rm PC '") + file + "'").status, 0);

        const boot_test::Boot cut = pcsim(c.cut);
        ASSERT_EQ(cut.status, 5) << cut.out;
        EXPECT_NE(cut.out.find("power cut: at disk write"), std::string::npos) << cut.out;
        EXPECT_NE(cut.out.find(std::string(c.damage) + "\n"), std::string::npos) << cut.out;
        EXPECT_TRUE(fs::exists(scratch / "pc" / "cut" / "C.img"));

        // A drive that cannot be read gives no listing of the files of before and no run on
        // the simulated PC; one that reads is listed with what was found on it.
        const boot_test::Boot ls = pcsim("ls PC 'C:\\SYSTEME'");
        EXPECT_NE(ls.out.find("drive C: holds the disk a power cut left"), std::string::npos) << ls.out;
        EXPECT_NE(ls.out.find(c.damage + 11), std::string::npos) << ls.out;
        if (!c.readable) {
            EXPECT_EQ(ls.status, 1) << ls.out;
            EXPECT_NE(ls.out.find("it cannot be read as files"), std::string::npos) << ls.out;
            EXPECT_EQ(ls.out.find("WECHSLE"), std::string::npos) << ls.out;
            EXPECT_EQ(pcsim("run PC -- ZWEIWELT ZWEIWELT").status, 1);
            const boot_test::Boot next = pcsim("boot PC --engine qemu --keys ENTER");
            EXPECT_TRUE(next.out.starts_with("from the disk a power cut left: C:\n")) << next.out;
            EXPECT_NE(next.out.find("\nup: Windows 95\n"), std::string::npos) << next.out;
            continue;
        }
        EXPECT_EQ(ls.status, 0) << ls.out;
        // A change to the files makes them the drive again.
        std::ofstream(scratch / "note.txt") << "after the cut\r\n";
        ASSERT_EQ(pcsim("put PC 'C:\\NOTE.TXT' " + (scratch / "note.txt").string()).status, 0);
        EXPECT_EQ(pcsim("ls PC 'C:\\'").out.find("power cut"), std::string::npos);
        const boot_test::Boot next = pcsim("boot PC --engine qemu --keys ENTER");
        EXPECT_EQ(next.out.find("from the disk a power cut left"), std::string::npos) << next.out;
        EXPECT_NE(next.out.find("\nup: Windows 95\n"), std::string::npos) << next.out;
    }
    fs::remove_all(scratch);
}

}  // namespace
