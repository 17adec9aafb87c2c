// The repair program's boot-sector writes: the pre-test's report and repair, and the own
// sector written by the renewal and the uninstall. Every write is checked as the switch
// checks its own: the BIOS status, the sector read back, and a file that must hold a sector
// of the system it is written for. The outcome is a flag with its 71-character line.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "simulation/profiles/profiles.h"
#include "repair/own_boot_sector.h"
#include "repair/boot_sector_precheck.h"
#include "tests/kit/sectors.h"
#include "tests/repair_kit.h"

namespace {

using namespace repairkit;
using Kind = sim::Outcome::Kind;

std::string Bytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

const std::string kDosSector = Bytes(sim::MsDosBootSector());
const std::string kW95Sector = Bytes(sim::Windows95BootSector());
const std::string kForeign = Bytes(kit::SectorWithText("IBMBIO  COMIBMDOS  COM"));

void WriteSector(sim::Pc& pc, const std::string& bytes) {
    std::array<uint8_t, 512> sector{};
    for (size_t i = 0; i < 512; ++i) sector[i] = static_cast<uint8_t>(bytes[i]);
    pc.WriteBootSector(sector);
}

// Both parked sets complete: the Windows 95 files parked under MS-DOS's side too.
void ParkWin95SetToo(sim::Pc& pc) {
    for (int n = 1; n <= 8; ++n) {
        const std::string name = "W95-0" + std::to_string(n);
        if (auto bytes = pc.HostReadFile("C:\\SYSTEME\\" + name)) pc.HostWriteFile("C:\\" + name, *bytes);
    }
}

struct PreTestCase {
    const char* name;
    const char* profile;
    std::function<void(sim::Pc&)> change;
    const char* files;    // row 11
    const char* sector;   // row 12
    bool blinks;
    const std::string* written;  // the sector Enter writes; nullptr: no repair offered
};

TEST(RepairPreTest, ReportAndRepair) {
    const auto sector = [](std::string bytes) { return [bytes](sim::Pc& pc) { WriteSector(pc, bytes); }; };
    const char* dosFiles = "  Kein Fehler bei den MS-DOS-Systemdaten gefunden.             ";
    const char* w95Files = "  Kein Fehler bei den WINDOWS-95-Systemdaten gefunden.         ";
    const char* noError = "  Kein Bootsektorfehler gefunden.                              ";
    const char* wrong = "  Falschen Bootsektor gefunden.                                ";
    const char* broken = "  Falscher Bootsektor oder Bootsektor defekt.                  ";
    const PreTestCase cases[] = {
        {"MS-DOS live, its sector", "complete-dos", [](sim::Pc&) {}, dosFiles, noError, false, &kDosSector},
        {"MS-DOS live, Windows 95's sector", "complete-dos", sector(kW95Sector), dosFiles, wrong, true, &kDosSector},
        {"MS-DOS live, a foreign sector", "complete-dos", sector(kForeign), dosFiles, broken, true, &kDosSector},
        {"Windows 95 live, its sector", "complete-w95", [](sim::Pc&) {}, w95Files, noError, false, &kW95Sector},
        {"Windows 95 live, MS-DOS's sector", "complete-w95", sector(kDosSector), w95Files, wrong, true, &kW95Sector},
        {"Windows 95 live, zeros", "complete-w95", sector(std::string(512, '\0')), w95Files, broken, true, &kW95Sector},
        // Both parked sets complete: the MS-DOS files count as live.
        {"both sets parked", "complete-w95", ParkWin95SetToo, dosFiles, wrong, true, &kDosSector},
        {"neither set parked", "complete-dos", [](sim::Pc& pc) { pc.HostRemove("C:\\W95-03"); },
         "  Es wurde ein schwerer Fehler bei den Systemdateien gefunden. ",
         "                                                               ", false, nullptr},
    };
    for (const PreTestCase& c : cases) {
        sim::Pc pc = Profile(c.profile);
        c.change(pc);
        const std::string before = Bytes(pc.ReadBootSector());
        ASSERT_EQ(StartRepair(pc, "C:\\SYSTEME", "").kind, Kind::KeysRanOut) << c.name;
        EXPECT_EQ(probe::Text(pc, 9, 11, 63), c.files) << c.name;
        EXPECT_EQ(probe::Text(pc, 9, 12, 63), c.sector) << c.name;
        EXPECT_EQ(probe::Attr(pc, 9, 12), c.blinks ? 0xF0 : 0x70) << c.name;
        EXPECT_EQ(probe::StartsWith(pc, 57, 20, " ENTER = REPARIEREN "), c.written != nullptr) << c.name;

        // Enter writes the live files' sector whatever was found; the report after the ten
        // seconds shows it. Without live files Enter does nothing.
        sim::Pc repaired = Profile(c.profile);
        c.change(repaired);
        ASSERT_EQ(StartRepair(repaired, "C:\\SYSTEME", "ENTER").kind, Kind::KeysRanOut) << c.name;
        if (c.written) {
            EXPECT_EQ(Bytes(repaired.ReadBootSector()), *c.written) << c.name;
            EXPECT_EQ(probe::Text(repaired, 9, 12, 63), noError) << c.name;
            EXPECT_EQ(probe::Text(repaired, 5, 18, 71), std::string(71, ' ')) << c.name << ": no line below";
            EXPECT_GE(repaired.ClockMilliseconds(), 10000u) << c.name;
        } else {
            EXPECT_EQ(Bytes(repaired.ReadBootSector()), before) << c.name;
        }
    }
}

// The repair loads the file through the switch's checks: a file that holds no sector of
// its system leaves the disk's sector alone, and the report shows it still wrong. Below the
// window the next pass says why nothing was written, in the line the renewal shows; a file
// that cannot be opened leaves the report as it was, without a line.
TEST(RepairPreTest, ARefusedWriteSaysWhy) {
    struct Case {
        const char* name;
        std::function<void(sim::Pc&)> change;
        std::optional<zw::OwnBootSectorResult> shown;
    };
    const Case cases[] = {
        {"file of zeros", [](sim::Pc& pc) { pc.HostWriteFile(kBootDos, std::string(512, '\0'), 39); },
         zw::kOwnBootSectorFileWrong},
        {"Windows 95's sector in the file", [](sim::Pc& pc) { pc.HostWriteFile(kBootDos, kW95Sector, 39); },
         zw::kOwnBootSectorFileWrong},
        // The sector read before, the write, its read-back: the write fails, and so does its
        // second try.
        {"BIOS write fails twice",
         [](sim::Pc& pc) {
             pc.FailCall(sim::Service::BiosDisk, 3, 0x0300);
             pc.FailCall(sim::Service::BiosDisk, 4, 0x0300);
         },
         zw::kOwnBootSectorWriteFailed},
        {"file missing", [](sim::Pc& pc) { pc.HostRemove(kBootDos); }, std::nullopt},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile("complete-dos");
        WriteSector(pc, kW95Sector);
        c.change(pc);
        ASSERT_EQ(StartRepair(pc, "C:\\SYSTEME", "ENTER").kind, Kind::KeysRanOut) << c.name;
        EXPECT_EQ(Bytes(pc.ReadBootSector()), kW95Sector) << c.name;
        EXPECT_TRUE(probe::StartsWith(pc, 9, 12, "  Falschen Bootsektor gefunden.")) << c.name;
        if (c.shown) {
            const zw::TextView line = zw::OwnBootSectorLine(*c.shown, zw::kSystemMsDos);
            EXPECT_EQ(probe::Text(pc, 5, 18, 71), sim::Cp437ToUtf8(std::string(line.data(), line.size())))
                << c.name << ": " << probe::Row(pc, 18);
            EXPECT_EQ(probe::Attr(pc, 5, 18), 0x3E) << c.name << ": yellow on cyan";
        } else {
            EXPECT_EQ(probe::Text(pc, 5, 18, 71), std::string(71, ' ')) << c.name;
            EXPECT_EQ(probe::Attr(pc, 5, 18) & 0xF0, 0x10) << c.name << ": blue as the screen";
        }
    }
}

TEST(RepairPreTest, OnLeavingEscLeavesItAndEnterStillRepairs) {
    sim::Pc pc = Profile("complete-dos");
    WriteSector(pc, kW95Sector);
    const sim::Outcome out = StartRepair(pc, "C:\\SYSTEME", "SPACE ESC SPACE ENTER ESC");
    EXPECT_EQ(out.kind, Kind::Exited);
    EXPECT_EQ(out.status, 101);
    EXPECT_EQ(Bytes(pc.ReadBootSector()), kDosSector);
}

// --- the own sector of the renewal and the uninstall ------------------------------------

struct OwnCase {
    const char* name;
    std::function<void(sim::Pc&)> change;
    char dataDrive;
    zw::SystemCode system;
    zw::OwnBootSectorResult result;
    const std::string* sectorAfter;
    const char* row15;
};

const char* const kBlank70 = "                                                                      ";
const char* const kRepeatRenewal = " DIE DATENPEPARATUR WEGEN FEHLER MIT DER NOTSTARTDISKETTE WIEDERHOLEN.";

sim::Outcome RunOwnStep(sim::Pc& pc, char dataDrive, const std::function<void(zw::Repair&)>& step,
                        const char* keys = "") {
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    sim::ParseKeys(keys, options.keys);
    return sim::RunProgram(pc, [&](zw::Machine& m) {
        zw::Repair r(m);
        r.dataDrive = dataDrive;
        step(r);
    }, options);
}

TEST(RepairOwnBootSector, RenewalStepAndItsLines) {
    // The write and its second try.
    const auto fail2ndBios = [](sim::Pc& pc) {
        pc.FailCall(sim::Service::BiosDisk, 2, 0x0300);
        pc.FailCall(sim::Service::BiosDisk, 3, 0x0300);
    };
    const OwnCase cases[] = {
        {"written", [](sim::Pc&) {}, 'C', zw::kSystemMsDos, zw::kOwnBootSectorWritten, &kDosSector, kBlank70},
        {"Windows 95's written", [](sim::Pc&) {}, 'A', zw::kSystemWindows95, zw::kOwnBootSectorWritten,
         &kW95Sector, kBlank70},
        {"file missing", [](sim::Pc& pc) { pc.HostRemove(kBootDos); }, 'C', zw::kSystemMsDos,
         zw::kOwnBootSectorFileMissing, &kForeign, kRepeatRenewal},
        {"file missing, from the floppy", [](sim::Pc& pc) { pc.HostRemove(kBootW95); }, 'A',
         zw::kSystemWindows95, zw::kOwnBootSectorFileMissing, &kForeign, kBlank70},
        {"the other system's sector in the file", [](sim::Pc& pc) { pc.HostWriteFile(kBootW95, kDosSector, 39); },
         'C', zw::kSystemWindows95, zw::kOwnBootSectorFileWrong, &kForeign, kRepeatRenewal},
        {"BIOS write fails once", [](sim::Pc& pc) { pc.FailCall(sim::Service::BiosDisk, 2, 0x0300); }, 'C',
         zw::kSystemMsDos, zw::kOwnBootSectorWritten, &kDosSector, kBlank70},
        {"BIOS write fails twice", fail2ndBios, 'C', zw::kSystemMsDos, zw::kOwnBootSectorWriteFailed, &kForeign,
         kRepeatRenewal},
        {"BIOS write garbled twice",
         [](sim::Pc& pc) {
             pc.GarbleBiosTransfer(2);
             pc.GarbleBiosTransfer(4);
         },
         'C', zw::kSystemMsDos, zw::kOwnBootSectorWriteFailed, &kForeign, kRepeatRenewal},
    };
    for (const OwnCase& c : cases) {
        sim::Pc pc = Profile("complete-dos");
        WriteSector(pc, kForeign);
        c.change(pc);
        ASSERT_EQ(RunOwnStep(pc, c.dataDrive, [&](zw::Repair& r) {
                      zw::RenewBootSectorStep(r, c.system);
                      EXPECT_EQ(r.bootSectorResult, c.result) << c.name;
                  }).kind, Kind::Exited) << c.name;
        EXPECT_EQ(Bytes(pc.ReadBootSector()), *c.sectorAfter) << c.name;
        const zw::TextView line = zw::OwnBootSectorLine(c.result, c.system);
        EXPECT_EQ(probe::Text(pc, 5, 13, 71), sim::Cp437ToUtf8(std::string(line.data(), line.size()))) << c.name;
        EXPECT_EQ(probe::Attr(pc, 5, 13), c.result == zw::kOwnBootSectorWritten ? 0x3F : 0x3E) << c.name;
        EXPECT_EQ(probe::Text(pc, 5, 15, 70), c.row15) << c.name;
    }
}

TEST(RepairOwnBootSector, UninstallStopsOnEveryFlag) {
    struct Case {
        const char* name;
        std::function<void(sim::Pc&)> change;
        char dataDrive;
        bool goesOn;
        const char* row15;
    };
    const Case cases[] = {
        {"written", [](sim::Pc&) {}, 'C', true, nullptr},
        {"file missing", [](sim::Pc& pc) { pc.HostRemove(kBootDos); }, 'C', false,
         " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."},
        {"file missing, from the floppy", [](sim::Pc& pc) { pc.HostRemove(kBootDos); }, 'A', false,
         "         DEINSTALLATION ZU RISKANT, BITTE LEERTASTE DRÜCKEN.           "},
        {"file of zeros", [](sim::Pc& pc) { pc.HostWriteFile(kBootDos, std::string(512, '\0'), 39); }, 'C', false,
         " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."},
        {"BIOS write fails twice",
         [](sim::Pc& pc) {
             pc.FailCall(sim::Service::BiosDisk, 2, 0x0300);
             pc.FailCall(sim::Service::BiosDisk, 3, 0x0300);
         },
         'C', false,
         " LEERTASTE DRÜCKEN UND DEINSTALLATION MIT NOTSTARTDISKETTE WIEDERHOLEN."},
    };
    for (const Case& c : cases) {
        sim::Pc pc = Profile("complete-w95");
        c.change(pc);
        bool goesOn = false;
        // Only Space answers a flag; ENTER and ESC are passed over.
        const sim::Outcome out = RunOwnStep(pc, c.dataDrive,
                                            [&](zw::Repair& r) { goesOn = zw::UninstallBootSectorStep(r); },
                                            c.goesOn ? "" : "ENTER ESC SPACE");
        EXPECT_EQ(out.kind, Kind::Exited) << c.name;
        EXPECT_EQ(goesOn, c.goesOn) << c.name;
        EXPECT_EQ(Bytes(pc.ReadBootSector()), c.goesOn ? kDosSector : kW95Sector) << c.name;
        if (c.row15) {
            EXPECT_TRUE(probe::StartsWith(pc, 5, 15, c.row15)) << c.name << ": " << probe::Row(pc, 15);
        }
    }
}

TEST(RepairOwnBootSector, EveryLineFillsTheRow) {
    for (zw::SystemCode system : {zw::kSystemMsDos, zw::kSystemWindows95})
        for (auto result : {zw::kOwnBootSectorWritten, zw::kOwnBootSectorFileMissing,
                            zw::kOwnBootSectorWriteFailed, zw::kOwnBootSectorFileWrong})
            EXPECT_EQ(zw::OwnBootSectorLine(result, system).size(), 71) << int(result);
}

}  // namespace
