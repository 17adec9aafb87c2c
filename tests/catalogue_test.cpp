// The catalogue pinned once by literal names: the profiles and the completeness counts are
// built from the catalogue, so a misspelt name there would pass everywhere else.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "common/disk/catalogue.h"
#include "repair/deletion_stage.h"

namespace {

using namespace zw;

std::string Host(TextView t) { return std::string(t.data(), t.size()); }

TEST(Catalogue, NamesAreTheSystemsOwn) {
    struct Named {
        TextView name;
        const char* expected;  // CP437 bytes
    };
    const Named names[] = {
        {kRootC, "C:\\"},
        {kDirDos, "C:\\DOS"},
        {kDirWindows, "C:\\WINDOWS"},
        {kDirWindowsCommand, "C:\\WINDOWS\\COMMAND"},
        {kDirDos7C, "C:\\DOS-7"},
        {kDirWin95C, "C:\\WIN-95"},
        {kDirWin95CommandC, "C:\\WIN-95\\COMMAND"},
        {kDirDos7D, "D:\\DOS-7"},
        {kDirWin95D, "D:\\WIN-95"},
        {kDirWin95CommandD, "D:\\WIN-95\\COMMAND"},
        {kDirSystemeC, "C:\\SYSTEME"},
        {kDirSystemeA, "A:\\SYSTEME"},
        {kBootDosC, "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"},
        {kBootW95C, "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4"},
        {kBootDosA, "A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"},
        {kBootW95A, "A:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4"},
        {kMarkerSwitch, "C:\\SYSTEME\\WECHSLE"},
        {kMarkerBoot1, "C:\\SYSTEME\\W1"},
        {kMarkerBoot2, "C:\\SYSTEME\\W2"},
        {kMarkerBoot3, "C:\\SYSTEME\\W3"},
        {kMarkerBoot4, "C:\\SYSTEME\\W4"},
        {kMarkerTestDos, "C:\\SYSTEME\\TEST-DOS.DOS"},
        {kMarkerDataSaved, "C:\\NOTKENN.003"},
        {kMarkerFloppyComplete, "C:\\SYSTEME\\NOTKENN.003"},
        {kConfigDos, "C:\\CONFIG.DOS"},
        {kAutoexecDos, "C:\\AUTOEXEC.DOS"},
        {kCommandDos, "C:\\COMMAND.DOS"},
        {kIoDos, "C:\\IO.DOS"},
        {kMsdosDos, "C:\\MSDOS.DOS"},
        {kSwitcherExe, "C:\\ZWEIWELT.EXE"},
        {kConfigSys, "C:\\CONFIG.SYS"},
        {kAutoexecBat, "C:\\AUTOEXEC.BAT"},
        {kSwitcherStaged, "C:\\SYSTEME\\ZWEIWELT.DAT"},
        {kRepairInstalled, "C:\\SYSTEME\\NOTSTART.EXE"},
        {kScratchAutoexec, "C:\\SYSTEME\\PFAD_DAT"},
        {kScratchIni, "C:\\SYSTEME\\PFAD_INI"},
        {kConfigZwo, "C:\\CONFIG.ZWO"},
        {kAutoexecZwo, "C:\\AUTOEXEC.ZWO"},
        {kSubstituteConfig, "C:\\C#"},
        {kSubstituteAutoexec, "C:\\A#"},
        {kDosConfigOriginal, "C:\\SYSTEME\\DOS-01-A"},
        {kDosAutoexecOriginal, "C:\\SYSTEME\\DOS-02-A"},
        {kDosConfigPatched, "C:\\SYSTEME\\DOS-01-W"},
        {kDosAutoexecPatched, "C:\\SYSTEME\\DOS-02-W"},
    };
    for (const Named& n : names) EXPECT_EQ(Host(n.name), n.expected);
}

TEST(Catalogue, BootFileSetsSlotBySlot) {
    struct ExpectedSlot {
        const char *live, *parked, *backup, *floppy;
        bool optional;
    };
    const ExpectedSlot dos[] = {
        {"C:\\CONFIG.SYS", "C:\\DOS-01", "C:\\SYSTEME\\DOS-01", "A:\\SYSTEME\\DOS-01", false},
        {"C:\\AUTOEXEC.BAT", "C:\\DOS-02", "C:\\SYSTEME\\DOS-02", "A:\\SYSTEME\\DOS-02", false},
        {"C:\\COMMAND.COM", "C:\\COMMAND.DOS", "C:\\SYSTEME\\DOS-03", "A:\\SYSTEME\\DOS-03", false},
        {"C:\\MSDOS.SYS", "C:\\MSDOS.DOS", "C:\\SYSTEME\\DOS-04", "A:\\SYSTEME\\DOS-04", false},
        {"C:\\IO.SYS", "C:\\IO.DOS", "C:\\SYSTEME\\DOS-05", "A:\\SYSTEME\\DOS-05", false},
        {"C:\\DBLSPACE.BIN", "C:\\DOS-06", "C:\\SYSTEME\\DOS-06", "A:\\SYSTEME\\DOS-06", true},
        {"C:\\WINA20.386", "C:\\DOS-07", "C:\\SYSTEME\\DOS-07", "A:\\SYSTEME\\DOS-07", true},
    };
    const ExpectedSlot w95[] = {
        {"C:\\CONFIG.SYS", "C:\\W95-01", "C:\\SYSTEME\\W95-01", "A:\\SYSTEME\\W95-01", false},
        {"C:\\AUTOEXEC.BAT", "C:\\W95-02", "C:\\SYSTEME\\W95-02", "A:\\SYSTEME\\W95-02", false},
        {"C:\\COMMAND.COM", "C:\\W95-03", "C:\\SYSTEME\\W95-03", "A:\\SYSTEME\\W95-03", false},
        {"C:\\MSDOS.SYS", "C:\\W95-04", "C:\\SYSTEME\\W95-04", "A:\\SYSTEME\\W95-04", false},
        {"C:\\IO.SYS", "C:\\W95-05", "C:\\SYSTEME\\W95-05", "A:\\SYSTEME\\W95-05", false},
        {"C:\\DBLSPACE.BIN", "C:\\W95-06", "C:\\SYSTEME\\W95-06", "A:\\SYSTEME\\W95-06", true},
        {"C:\\DRVSPACE.BIN", "C:\\W95-07", "C:\\SYSTEME\\W95-07", "A:\\SYSTEME\\W95-07", true},
        {"C:\\SCANDISK.LOG", "C:\\W95-08", "C:\\SYSTEME\\W95-08", "A:\\SYSTEME\\W95-08", true},
    };
    struct Set {
        const Slot* slots;
        uint8_t count;
        const ExpectedSlot* expected;
        size_t expectedCount;
    };
    for (const Set& set : {Set{kDosSet, kDosSlotCount, dos, std::size(dos)},
                           Set{kW95Set, kW95SlotCount, w95, std::size(w95)}}) {
        ASSERT_EQ(set.count, set.expectedCount);
        for (uint8_t i = 0; i < set.count; ++i) {
            const Slot& slot = set.slots[i];
            const ExpectedSlot& e = set.expected[i];
            EXPECT_EQ(Host(slot.live), e.live) << int(i);
            EXPECT_EQ(Host(slot.parked), e.parked) << int(i);
            EXPECT_EQ(Host(slot.backup), e.backup) << int(i);
            EXPECT_EQ(Host(slot.floppy), e.floppy) << int(i);
            EXPECT_EQ(slot.optional, e.optional) << e.live;
        }
    }
}

// The uninstall deletes C:\SYSTEME's files by name, from a list of its own: every backup of
// both sets and every reserve marker must be on it, or an uninstall leaves them behind.
TEST(Catalogue, TheUninstallDeletesEveryBackupAndReserveMarker) {
    const std::string systeme = Host(kDirSystemeC) + "\\";
    const auto deleted = [](const auto& list, const std::string& name) {
        return std::find(std::begin(list), std::end(list), name) != std::end(list);
    };
    std::vector<Slot> slots(std::begin(kDosSet), std::end(kDosSet));
    slots.insert(slots.end(), std::begin(kW95Set), std::end(kW95Set));
    for (const Slot& slot : slots) {
        const std::string backup = Host(slot.backup).substr(systeme.size());
        EXPECT_TRUE(deleted(kDeletedInSysteme, backup)) << backup;
        if (slot.optional) {
            EXPECT_TRUE(deleted(kDeletedInSysteme, backup + "R")) << backup;
        }
    }
    const TextView files[] = {kBootDosC, kBootW95C, kMarkerTestDos, kDosConfigOriginal,
                              kDosAutoexecOriginal, kDosConfigPatched, kDosAutoexecPatched};
    for (TextView file : files)
        EXPECT_TRUE(deleted(kDeletedInSysteme, Host(file).substr(systeme.size()))) << Host(file);
    EXPECT_FALSE(deleted(kDeletedInSysteme, Host(kRepairInstalled).substr(systeme.size())));
}

TEST(Catalogue, MarkerTextsAsTheyAreWritten) {
    EXPECT_EQ(Host(kReserveMarkerLines[0]),
              "      DIESE ZWEIWETT-RESERVE-KENNDATEI BITTE NICHT L\x99SCHEN.");  // as given
    EXPECT_EQ(Host(kReserveMarkerLines[1]), " ");
    EXPECT_EQ(Host(kReserveMarkerLines[2]),
              "  Wenn diese Datei fehlt k\x94nnen schwere Systemfehler entstehen.");
    EXPECT_EQ(Host(kSwitchMarkerLine),
              "Die Datei C:\\SYSTEME\\WECHSLE steht f\x81r soeben durchgef\x81hrten Systemwechsel");
    EXPECT_EQ(Host(kBootCounterLine),
              "     DIESE DATEI IST DIE KENNDATEI F\x9AR ANZAHL DER ERSTEN WINDOWS-95 STARTS.");
    EXPECT_EQ(Host(kTestDosLine),
              " DIESE DATEI ZEIGT AN, DAS 5 WINDOWS-95-SYSTEMDATEIEN GESICHERT SIND.");
}

}  // namespace
