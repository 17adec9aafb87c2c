// The marker files: their text line by line, the attributes, which writer erases which
// predecessor; the reserve marker; and a power cut after every write of either.
#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "common/disk/marker_files.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "simulation/sweeps/power_cut_sweep.h"

namespace {

using namespace zw;

const std::string kHead =
    "     DIESE DATEI IST DIE KENNDATEI F\x9AR DIE ZWEIWELT-NOTSTARTDISKETTE.\r\n"
    " \r\n"
    "         Wenn diese Datei hier, im Verzeichnis #:\\SYSTEME steht,\r\n"
    "       erkennt ZWEIWELT das System der angelegten Notstartdiskette.\r\n"
    " \r\n";

sim::Pc MarkerPc() {
    sim::Pc pc;
    pc.settings().diskette = sim::Diskette::Present;
    pc.HostMkdir("A:\\SYSTEME");
    pc.HostMkdir("C:\\SYSTEME");
    return pc;
}

void RunOn(sim::Pc& pc, const std::function<void(Machine&)>& program) {
    const sim::Outcome out = sim::RunProgram(pc, [&](Machine& m) {
        program(m);
        m.Exit(0);
    }, {});
    ASSERT_EQ(out.kind, sim::Outcome::Kind::Exited);
}

TEST(MarkerFiles, TextOfEachSuffix) {
    struct Case {
        const char* suffix;
        MarkerWriter writer;
        std::string levelLine;  // empty: five lines only
    };
    const Case cases[] = {
        {"001", MarkerWriter::kInstaller, " DER DATENSICHERUNGSBESTAND : A: = NUR BOOTF\x8EHIG         Noch 2 Aufrufe !"},
        {"002", MarkerWriter::kInstaller, " DER DATENSICHERUNGSBESTAND : A: = BOOTF\x8EHIG + MS-DOS.   Noch 1 Aufruf !!"},
        {"003", MarkerWriter::kSwitcher, " DER KOMPETTE DATENBESTAND  : A: = BOOTF\x8EHIG + C:\\MS-DOS + C:\\WINDOWS 95."},
        {"DAT", MarkerWriter::kInstaller, " > DIESE ZWOEIWELT-KENNDATEI IST DIE WICHTIGE INSTALLATIONSSTARTKENNUNG <"},
        {"CCC", MarkerWriter::kInstaller, " > DIESE ZWOEIWELT-KENNDATEI IST F\x9AR  -> WINDOWS 95 IST AUF LAUFWERK C: <"},
        {"DDD", MarkerWriter::kInstaller, " > DIESE ZWOEIWELT-KENNDATEI IST F\x9AR  -> WINDOWS 95 IST AUF LAUFWERK D: <"},
        {"XYZ", MarkerWriter::kInstaller, ""},
        {"CCC", MarkerWriter::kFirstRun, ""},  // the first-run writer knows 001 and DAT only
    };
    for (const Case& c : cases) {
        sim::Pc pc = MarkerPc();
        pc.HostWriteFile(std::string("C:\\SYSTEME\\NOTKENN.") + c.suffix, "old", kAttrReadOnly | kAttrArchive);
        RunOn(pc, [&](Machine& m) {
            Text suffix;
            suffix.AppendTruncating(c.suffix);
            WriteMarkerFile(m, "C:\\SYSTEME"_t, suffix, c.writer);
        });
        std::string expected = kHead + (c.levelLine.empty() ? "" : c.levelLine + "\r\n");
        if (c.writer == MarkerWriter::kFirstRun) expected.replace(expected.find("#:"), 2, "C:");
        const std::string path = std::string("C:\\SYSTEME\\NOTKENN.") + c.suffix;
        EXPECT_EQ(pc.HostReadFile(path).value_or("missing"), expected) << c.suffix;
        EXPECT_EQ(pc.HostAttributes(path), kAttrReadOnly | kAttrArchive) << c.suffix;
    }
}

TEST(MarkerFiles, PredecessorIsErasedByTheWritersRule) {
    struct Case {
        const char* what;
        MarkerWriter writer;
        TextView directory;
        TextView suffix;
        const char* predecessor;
        bool erased;
    };
    const Case cases[] = {
        {"installer, 002 in A:", MarkerWriter::kInstaller, "A:\\SYSTEME"_t, "002"_t, "A:\\SYSTEME\\NOTKENN.001", true},
        {"installer, 003 in A:", MarkerWriter::kInstaller, "A:\\SYSTEME"_t, "003"_t, "A:\\SYSTEME\\NOTKENN.002", true},
        {"installer, 002 in C:", MarkerWriter::kInstaller, "C:\\SYSTEME"_t, "002"_t, "C:\\SYSTEME\\NOTKENN.001", true},
        {"switcher, 003 in C:\\SYSTEME", MarkerWriter::kSwitcher, "C:\\SYSTEME"_t, "003"_t, "C:\\SYSTEME\\NOTKENN.002", true},
        {"switcher, 003 in A:", MarkerWriter::kSwitcher, "A:\\SYSTEME"_t, "003"_t, "A:\\SYSTEME\\NOTKENN.002", false},
        {"switcher, 003 in C:", MarkerWriter::kSwitcher, "C:"_t, "003"_t, "C:\\NOTKENN.002", false},
        {"installer, DAT erases nothing", MarkerWriter::kInstaller, "C:\\SYSTEME"_t, "DAT"_t, "C:\\SYSTEME\\NOTKENN.002", false},
    };
    for (const Case& c : cases) {
        sim::Pc pc = MarkerPc();
        for (const char* p : {"A:\\SYSTEME\\NOTKENN.001", "A:\\SYSTEME\\NOTKENN.002", "C:\\SYSTEME\\NOTKENN.001",
                              "C:\\SYSTEME\\NOTKENN.002", "C:\\NOTKENN.002"})
            pc.HostWriteFile(p, "x", kAttrReadOnly | kAttrArchive);
        RunOn(pc, [&](Machine& m) { WriteMarkerFile(m, c.directory, c.suffix, c.writer); });
        EXPECT_EQ(!pc.HostAttributes(c.predecessor).has_value(), c.erased) << c.what;
        // The other directory's markers are never touched.
        const char* other = c.directory[0] == 'A' ? "C:\\SYSTEME\\NOTKENN.001" : "A:\\SYSTEME\\NOTKENN.001";
        EXPECT_TRUE(pc.HostAttributes(other).has_value()) << c.what;
    }
}

TEST(MarkerFiles, ReserveMarkerKeepsTheAttributesItFinds) {
    sim::Pc pc = MarkerPc();
    RunOn(pc, [](Machine& m) { WriteReserveMarker(m, "C:\\SYSTEME\\DOS-06R"_t); });
    EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\DOS-06R"),
              "      DIESE ZWEIWETT-RESERVE-KENNDATEI BITTE NICHT L\x99SCHEN.\r\n \r\n"
              "  Wenn diese Datei fehlt k\x94nnen schwere Systemfehler entstehen.\r\n");
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\DOS-06R"), kAttrArchive);
    // A read-only one cannot be created anew: the failure is ignored and the file stays.
    pc.HostWriteFile("C:\\SYSTEME\\DOS-07R", "old", kAttrReadOnly);
    RunOn(pc, [](Machine& m) { WriteReserveMarker(m, "C:\\SYSTEME\\DOS-07R"_t); });
    EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\DOS-07R"), "old");
}

// After a cut the marker is either the old one, missing, or being written; the user's files
// (here a CONFIG.SYS beside it) are untouched, and writing again gives the whole marker.
TEST(MarkerFiles, PowerCutSweep) {
    struct Case {
        const char* what;
        std::function<void(Machine&)> program;
        std::string path;
    };
    const Case cases[] = {
        {"WriteMarkerFile C:\\SYSTEME 002 over 001",
         [](Machine& m) { WriteMarkerFile(m, "C:\\SYSTEME"_t, "002"_t); }, "C:\\SYSTEME\\NOTKENN.002"},
        {"WriteReserveMarker C:\\SYSTEME\\W95-06R",
         [](Machine& m) { WriteReserveMarker(m, "C:\\SYSTEME\\W95-06R"_t); }, "C:\\SYSTEME\\W95-06R"},
    };
    for (const Case& c : cases) {
        const auto make = [] {
            sim::Pc pc = MarkerPc();
            pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\n");
            pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.001", "old", kAttrReadOnly | kAttrArchive);
            return pc;
        };
        sim::Pc whole = make();
        RunOn(whole, c.program);
        const std::string expected = whole.HostReadFile(c.path).value();
        const auto check = [&](sim::Pc& pc, const kit::DiskSnapshot&) {
            kit::CheckFinding finding;
            const bool userKept = pc.HostReadFile("C:\\CONFIG.SYS") == "FILES=30\r\n";
            const auto now = pc.HostReadFile(c.path);
            finding.found = now ? "marker " + std::to_string(now->size()) + " bytes" : "no marker";
            sim::RunProgram(pc, c.program, {});
            const bool again = pc.HostReadFile(c.path) == expected;
            finding.found += again ? "; written again: whole" : "; written again: NOT whole";
            finding.ok = userKept && again;
            return finding;
        };
        const kit::SweepResult sweep = kit::SweepPowerCuts(make, c.program, {}, check);
        std::cout << c.what << ": " << sweep.writeCalls << " write-class calls\n" << sweep.Table();
        EXPECT_TRUE(sweep.ok()) << c.what << "\n" << sweep.Table();
    }
}

}  // namespace
