// The repair program's status screen on the disks an installation passes through, each also
// with something of the saved data deleted: the six rows, their colours, and the two locks.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/repair_kit.h"

namespace {

using namespace repairkit;

struct StatusCase {
    const char* profile;
    const char* cwd;
    std::function<void(sim::Pc&)> change;  // what is deleted first
    const char* rows[6];
    const char* colours;  // of rows 10 to 15: W white, Y yellow
};

auto Remove(std::string path) {
    return [path](sim::Pc& pc) { pc.HostRemove(path); };
}
void Nothing(sim::Pc&) {}

const char* const kMsDos = " MS-DOS     Ver 6.22   Nr 5  OK.  ";
const char* const kWin95 = " WINDOWS 95 Ver 7.0   Nr 1  OK.   ";
const char* const kBothBootFiles = "BOOT-DOS.─── u. BOOT-W95.─── OK. ";
const char* const kBootDosOk = "BOOT-DOS.───                 OK. ";
const char* const kAllOk = "Alle Sicherungsdateien OK.       ";
const char* const kLater = "Werden später gesichert, OK.     ";
const char* const kMarkerGone = "Kenndatei NOTKENN.xxx gelöscht ? ";
const char* const kPreparedC = "Vorbereitet, C:\\DOS-7  C:\\WIN-95 ";
const char* const kInstalledC = "C:\\DOS-7  C:\\WIN-95 = installiert";
const char* const kInstallWin95 = "Nun noch Windows-95 installieren.";
const char* const kActive = "Win-95 OK, ZWEIWELT ist aktiv... ";

TEST(RepairStatus, RowsForEachState) {
    const StatusCase cases[] = {
        {"plain", "C:\\SYSTEME", Nothing,
         {kMsDos, "BOOT-DOS.───            fehlt ?? ", "Es fehlen 7 Sicherungsdateien ?? ", kMarkerGone,
          "Keine, auf C: nur DOS/WINDOWS alt", kMarkerGone}, "WYYYYY"},
        {"plain", "C:\\SYSTEME", Remove("C:\\DOS"),
         {kMsDos, "BOOT-DOS.───            fehlt ?? ", "Es fehlen 7 Sicherungsdateien ?? ", kMarkerGone,
          "Kein Vereichnis WINDOWS gefunden?", kMarkerGone}, "WYYYYY"},
        {"prepared-c", "C:\\SYSTEME", Nothing,
         {kMsDos, kBootDosOk, kAllOk, kLater, kPreparedC, kInstallWin95}, "WWWYWY"},
        {"prepared-c", "C:\\SYSTEME", Remove("C:\\SYSTEME\\DOS-03"),
         {kMsDos, kBootDosOk, "Es fehlen 1 Sicherungsdateien ?? ", kLater, kPreparedC, kInstallWin95}, "WWYYWY"},
        {"prepared-c", "A:\\SYSTEME", Nothing,
         {kMsDos, kBootDosOk, kAllOk, kLater, kPreparedC, kInstallWin95}, "WWWYWY"},
        // Without a level marker a boot-sector file alone proves nothing.
        {"prepared-c", "A:\\SYSTEME", Remove("A:\\SYSTEME\\NOTKENN.002"),
         {kMsDos, "DIE BOOTDATEIEN NICHT GEFUNDEN ? ", kAllOk, kMarkerGone, kPreparedC, kMarkerGone}, "WYWYWY"},
        {"prepared-d", "C:\\SYSTEME", Nothing,
         {kMsDos, kBootDosOk, kAllOk, kLater, "Vorbereitet, D:\\DOS-7  D:\\WIN-95 ", kInstallWin95}, "WWWYWY"},
        {"prepared-d", "C:\\SYSTEME", Remove(kBootDos),
         {kMsDos, "BOOT-DOS.───            fehlt ?? ", kAllOk, kLater, "Vorbereitet, D:\\DOS-7  D:\\WIN-95 ",
          kInstallWin95}, "WYWYWY"},
        {"complete-dos", "C:\\SYSTEME", Nothing,
         {kMsDos, kBothBootFiles, kAllOk, kAllOk, kInstalledC, kActive}, "WWWWWW"},
        // Windows 95's copy of the MS-DOS start file in C:\ is counted with the saves.
        {"complete-dos", "C:\\SYSTEME", Remove("C:\\CONFIG.DOS"),
         {kMsDos, kBothBootFiles, "Es fehlen 1 Sicherungsdateien.?  ", kAllOk, kInstalledC, kActive}, "WWYWWW"},
        {"complete-dos", "A:\\SYSTEME", Nothing,
         {kMsDos, kBothBootFiles, kAllOk, kAllOk, kInstalledC, kActive}, "WWWWWW"},
        {"complete-dos", "A:\\SYSTEME", Remove("A:\\SYSTEME\\W95-03"),
         {kMsDos, kBothBootFiles, kAllOk, "Es fehlen 1 Sicherungsdateien ?? ", kInstalledC, kActive}, "WWWYWW"},
        {"complete-w95", "C:\\SYSTEME", Nothing,
         {kWin95, kBothBootFiles, kAllOk, kAllOk, kInstalledC, kActive}, "WWWWWW"},
        {"complete-w95", "C:\\SYSTEME", Remove(kBootW95),
         {kWin95, "BOOT-W95.───            fehlt ?? ", kAllOk, kAllOk, kInstalledC, kActive}, "WYWWWW"},
        {"complete-w95", "C:\\SYSTEME", Remove("C:\\CONFIG.DOS"),
         {kWin95, kBothBootFiles, "Es fehlen 1 Sicherungsdateien.?  ", kAllOk, kInstalledC, kActive}, "WWYWWW"},
        {"complete-w95", "A:\\SYSTEME",
         [](sim::Pc& pc) {
             pc.HostRemove("A:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4");
             pc.HostRemove("A:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4");
         },
         {kWin95, "BOOT-DOS und BOOT-W95  fehlen ?? ", kAllOk, kAllOk, kInstalledC, kActive}, "WYWWWW"},
        // A boot-sector file is 512 bytes; one of another size is no save of a sector.
        {"complete-dos", "A:\\SYSTEME",
         [](sim::Pc& pc) { pc.HostWriteFile("A:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4", std::string(100, 'x'), 0x27); },
         {kMsDos, "BOOT-W95.───            fehlt ?? ", kAllOk, kAllOk, kInstalledC, kActive}, "WYWWWW"},
    };
    for (const StatusCase& c : cases) {
        sim::Pc pc = Profile(c.profile);
        pc.HostMkdir("C:\\SYSTEME");
        if (c.cwd[0] == 'A') InsertRescueFloppy(pc);
        c.change(pc);
        // The pre-test comes first while Windows 95 is installed; Space leaves it.
        EXPECT_EQ(StartRepair(pc, c.cwd, "SPACE").kind, sim::Outcome::Kind::KeysRanOut);
        for (int row = 10; row <= 15; ++row) {
            const std::string where = std::string(c.profile) + " " + c.cwd + " row " + std::to_string(row);
            EXPECT_EQ(Value(pc, row), c.rows[row - 10]) << where;
            EXPECT_EQ(probe::Attr(pc, 44, row), c.colours[row - 10] == 'W' ? 0x4F : 0x4E) << where;
        }
        EXPECT_TRUE(probe::StartsWith(pc, 64, 8, c.cwd)) << "the header names the data's directory";
    }
}

}  // namespace
