// The machine probe on the simulated PC and on FreeDOS in QEMU: one screen line per call,
// compared line by line. Where FreeDOS answers otherwise than MS-DOS 6.22 (which the simulated
// PC follows), the row names the line and what FreeDOS says instead.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sstream>

#include "platform/sim/run.h"
#include "tests/dosbox/engine_fixture.h"
#include "tests/qemu/machine_probe.h"
#include "tools/pcsim/qemu_session.h"

namespace {

using namespace dosbox_test;

struct ProbeCase {
    const char* name;
    const char* tail;
    std::function<void(sim::Pc&)> prepare;
    // Screen lines (0-based) where FreeDOS differs: the line FreeDOS shows, and why.
    std::map<int, std::pair<std::string, std::string>> freedosDiffers;
};

void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> LinesOf(const std::string& utf8) {
    std::vector<std::string> lines;
    std::istringstream in(utf8);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

void PrepareProbeFolder(sim::Pc& pc) {
    ASSERT_TRUE(sim::MakeProfile("complete-dos", pc));
    pc.HostWriteFile("C:\\PROBE\\NUR.LES", "r", 0x21);
    pc.HostWriteFile("C:\\PROBE\\VERSTECK.TXT", "h", 0x22);
}

void PrepareDiskette(sim::Pc& pc, sim::Diskette diskette) {
    ASSERT_TRUE(sim::MakeProfile("complete-dos", pc));
    pc.settings().diskette = diskette;
    if (diskette != sim::Diskette::None) pc.HostWriteFile("A:\\DISK.TXT", "a");
    else pc.HostRemove("A:\\DISK.TXT");
}

// After the critical-error handler's "fail" FreeDOS gives 5 (access denied) for a
// write-protected diskette and 3 (path not found) for an empty drive; the simulated PC gives
// the device's error, 19 (write-protected) and 21 (not ready). Both come back as codes with no
// prompt, which is what the programs rely on.
constexpr const char* kFailedWriteWhy = "FreeDOS: a write failed by int 24h is error 5";
// MS-DOS refuses 4301h with the directory or volume bit in CX (error 5), even on a directory;
// FreeDOS takes the other bits of it there.
constexpr const char* kDirectoryBitWhy = "FreeDOS: 4301h on a directory accepts the directory bit";
constexpr const char* kEmptyDriveWhy = "FreeDOS: a drive failed by int 24h is error 3";

void PrepareMultiplex(sim::Pc& pc, sim::Smartdrv cache, char cdromFirst, uint8_t cdromCount) {
    ASSERT_TRUE(sim::MakeProfile("plain", pc));
    pc.settings().smartdrv = cache;
    pc.settings().cdromFirst = cdromFirst;
    pc.settings().cdromCount = cdromCount;
}

const ProbeCase kCases[] = {
    {"DiskCacheAndCdrom", " MULTIPLEX",
     [](sim::Pc& pc) { PrepareMultiplex(pc, sim::Smartdrv::Multiplex, 'E', 2); }, {}},
    {"NoDiskCacheNoCdrom", " MULTIPLEX",
     [](sim::Pc& pc) { PrepareMultiplex(pc, sim::Smartdrv::None, 0, 0); }, {}},
    {"AttributesAndReadOnlyFiles", " ATTRIB", PrepareProbeFolder,
     {{15, {"16 4301h C:\\PROBE 12h: ok", kDirectoryBitWhy}},
      {16, {"17 4300h C:\\PROBE: ok 0012", kDirectoryBitWhy}}}},
    {"WriteProtectedDiskette", " DISKETTE",
     [](sim::Pc& pc) { PrepareDiskette(pc, sim::Diskette::WriteProtected); },
     {{2, {"03 3Ch create A:\\NEU.TXT: error 0005", kFailedWriteWhy}},
      {3, {"04 41h delete A:\\DISK.TXT: error 0005", kFailedWriteWhy}},
      {4, {"05 39h mkdir A:\\NEU: error 0005", kFailedWriteWhy}},
      {5, {"06 4301h A:\\DISK.TXT 21h: error 0005", kFailedWriteWhy}},
      {6, {"07 56h rename A:\\DISK.TXT: error 0005", kFailedWriteWhy}}}},
    {"NoDiskette", " DISKETTE", [](sim::Pc& pc) { PrepareDiskette(pc, sim::Diskette::None); },
     {{0, {"01 4Eh A:\\*.* mask 0: error 0003", kEmptyDriveWhy}},
      {1, {"02 3D00h open A:\\DISK.TXT: error 0003", kEmptyDriveWhy}},
      {2, {"03 3Ch create A:\\NEU.TXT: error 0003", kEmptyDriveWhy}},
      {3, {"04 41h delete A:\\DISK.TXT: error 0003", kEmptyDriveWhy}},
      {4, {"05 39h mkdir A:\\NEU: error 0003", kEmptyDriveWhy}},
      {5, {"06 4301h A:\\DISK.TXT 21h: error 0003", kEmptyDriveWhy}},
      {6, {"07 56h rename A:\\DISK.TXT: error 0003", kEmptyDriveWhy}}}},
};

class MachineProbe : public testing::TestWithParam<ProbeCase> {};

TEST_P(MachineProbe, FreedosAnswersAsMsDosWhereNotNamed) {
    const std::string missing = QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    const ProbeCase& c = GetParam();
    sim::Pc onSim, inQemu;
    c.prepare(onSim);
    c.prepare(inQemu);

    sim::RunOptions options;
    options.tail = c.tail;
    const sim::Outcome simEnd = sim::RunProgram(onSim, zw_probe::MachineProbe, options);
    ASSERT_EQ(simEnd.kind, sim::Outcome::Kind::Exited);

    pcsim::EngineJob job;
    job.program = pcsim::DosProgramFolder() / "PROBE.EXE";
    job.tail = c.tail;
    const pcsim::EngineResult qemuEnd = pcsim::qemu::RunInQemu(inQemu, job);
    ASSERT_EQ(qemuEnd.kind, pcsim::EngineResult::Kind::Exited)
        << qemuEnd.message << " (a prompt on the screen would show as keys ran out)";
    EXPECT_EQ(int{qemuEnd.status}, int{simEnd.status});
    ASSERT_TRUE(qemuEnd.screen);

    const auto simLines = LinesOf(sim::ScreenAsUtf8(onSim.Screen()));
    const auto qemuLines = LinesOf(sim::ScreenAsUtf8(pcsim::ScreenCells(*qemuEnd.screen)));
    ASSERT_EQ(qemuLines.size(), simLines.size());
    for (size_t i = 0; i < simLines.size(); ++i) {
        const auto differs = c.freedosDiffers.find(static_cast<int>(i));
        if (differs == c.freedosDiffers.end())
            EXPECT_EQ(qemuLines[i], simLines[i]) << "line " << i;
        else
            EXPECT_EQ(qemuLines[i], differs->second.first)
                << "line " << i << " (" << differs->second.second << "; MS-DOS: " << simLines[i]
                << ")";
    }
    WorkFolder work;
    onSim.SaveFolder(work.path() / "sim");
    inQemu.SaveFolder(work.path() / "qemu");
    EXPECT_EQ(DiskListing(work.path() / "qemu", true), DiskListing(work.path() / "sim", true));
}

INSTANTIATE_TEST_SUITE_P(Calls, MachineProbe, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ProbeCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
