// Completeness counts of the boot-file sets and the markers' reserve rule.
#include <gtest/gtest.h>

#include <string>

#include "common/disk/catalogue.h"
#include "common/disk/completeness.h"
#include "platform/sim/pc.h"

namespace {

using namespace zw;

std::string Host(TextView t) { return std::string(t.data(), t.size()); }

void Put(sim::Pc& pc, TextView path, uint8_t attributes = kAttrArchive) {
    pc.HostWriteFile(Host(path), "x", attributes);
}

// A PC whose parked Windows 95 set and MS-DOS backups are all there.
sim::Pc CompleteDosSide() {
    sim::Pc pc;
    pc.HostMkdir("C:\\SYSTEME");
    Put(pc, kBootDosC, 39);
    Put(pc, kBootW95C, 39);
    for (const Slot& slot : kW95Set) Put(pc, slot.parked);
    for (const Slot& slot : kDosSet) Put(pc, slot.backup);
    return pc;
}

TEST(Completeness, CompleteSetsCountZero) {
    sim::Pc pc = CompleteDosSide();
    EXPECT_EQ(CountInactiveSetAtStart(pc, kSystemMsDos), 0);
    EXPECT_EQ(CountParkedW95Set(pc), 0);
    EXPECT_EQ(CountActiveBackups(pc, kSystemMsDos), 0);
    EXPECT_EQ(CountParkedDosSet(pc), 7) << "only BOOT-DOS of the parked MS-DOS set";
    EXPECT_EQ(CountActiveBackups(pc, kSystemWindows95), 8) << "only BOOT-W95 of its backups";
}

TEST(Completeness, ReserveMarkerStandsInForAnOptionalFile) {
    sim::Pc pc = CompleteDosSide();
    pc.HostRemove("C:\\W95-08");
    EXPECT_EQ(CountParkedW95Set(pc), 1) << "neither file nor marker";
    pc.HostWriteFile("C:\\W95-08R", "marker");
    EXPECT_EQ(CountParkedW95Set(pc), 0) << "marker present";
    // A non-optional slot has no marker: W95-01R does not help.
    pc.HostRemove("C:\\W95-01");
    pc.HostWriteFile("C:\\W95-01R", "marker");
    EXPECT_EQ(CountParkedW95Set(pc), 1);
}

TEST(Completeness, HiddenSystemAndReadOnlyFilesArePresent) {
    sim::Pc pc = CompleteDosSide();
    for (uint8_t attributes : {0x01, 0x02, 0x04, 0x07, 0x27}) {
        pc.HostSetAttributes("C:\\W95-03", attributes);
        EXPECT_EQ(CountParkedW95Set(pc), 0) << "attributes " << int(attributes);
    }
}

TEST(Completeness, BootSectorFileNeedsItsThreeC4Bytes) {
    sim::Pc pc = CompleteDosSide();
    pc.HostRemove(Host(kBootW95C));
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-W95.---", "x");
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-W95", "x");
    EXPECT_EQ(CountParkedW95Set(pc), 1);
}

TEST(Completeness, Windows95ActiveSkipsWhatItsSetUpKeeps) {
    sim::Pc pc;
    pc.HostMkdir("C:\\SYSTEME");
    Put(pc, kBootDosC, 39);
    for (const char* parked : {"C:\\DOS-01", "C:\\DOS-02", "C:\\DOS-06R", "C:\\DOS-07"})
        pc.HostWriteFile(parked, "x");
    // COMMAND.DOS, MSDOS.DOS and IO.DOS missing: not counted at start, counted before a switch.
    EXPECT_EQ(CountInactiveSetAtStart(pc, kSystemWindows95), 0);
    EXPECT_EQ(CountParkedDosSet(pc), 3);
    pc.HostRemove("C:\\DOS-02");
    pc.HostRemove(Host(kBootDosC));
    EXPECT_EQ(CountInactiveSetAtStart(pc, kSystemWindows95), 2);
}

TEST(Completeness, Windows95KeptDosFilesArePresentCounts) {
    sim::Pc pc;
    EXPECT_EQ(CountWin95DosFilesPresent(pc), 0);
    Put(pc, kConfigDos);
    Put(pc, kIoDos, 0x07);
    Put(pc, kMsdosDos, 0x07);
    EXPECT_EQ(CountWin95DosFilesPresent(pc), 3);
}

}  // namespace
