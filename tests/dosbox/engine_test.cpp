// The DOSBox engine's own paths: a warm restart through the mended restart path, a hang
// stopped at the limit, and the disk taken back after DOSBox renamed, created and deleted
// files (names with byte C4h included).
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "tests/dosbox/engine_fixture.h"
#include "tools/pcsim/dosbox_session.h"
#include "tools/pcsim/dosbox_stage.h"

namespace {

using namespace dosbox_test;
using pcsim::dosbox::Result;

void WriteFile(const fs::path& path, std::string_view bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

TEST(DosboxEngine, RestartProgramRestartsDosbox) {
    ASSERT_TRUE(DosboxInstalled());
    const fs::path program = pcsim::dosbox::DosProgramFolder() / "RESTART.EXE";
    ASSERT_TRUE(fs::exists(program)) << program;
    sim::Pc pc;
    ASSERT_TRUE(sim::MakeProfile("plain", pc));
    pcsim::dosbox::Job job;
    job.program = program;
    job.limit = std::chrono::seconds(30);  // FEh to port 64h does nothing here: the bounded
                                           // wait, then the jump to FFFF:0000
    const Result result = pcsim::dosbox::RunInDosbox(pc, job);
    EXPECT_EQ(result.kind, Result::Kind::Restarted) << result.message;
    EXPECT_FALSE(result.screen);
}

TEST(DosboxEngine, HangIsStoppedAtTheLimit) {
    ASSERT_TRUE(DosboxInstalled());
    WorkFolder work;
    const fs::path program = work.path() / "HANG.COM";
    WriteFile(program, "\xEB\xFE");  // jmp $
    sim::Pc pc;
    pcsim::dosbox::Job job;
    job.program = program;
    job.limit = std::chrono::seconds(3);
    const Result result = pcsim::dosbox::RunInDosbox(pc, job);
    EXPECT_EQ(result.kind, Result::Kind::Hung) << result.message;
}

// DOSBox refuses C4h in names; with the filter resident a program finds, opens, renames,
// creates and deletes such files and sees its own names in find results and 47h.
TEST(DosboxEngine, NamesWithC4WorkThroughTheFilter) {
    ASSERT_TRUE(DosboxInstalled());
    sim::Pc pc;
    PrepareC4Probe(pc);
    pcsim::dosbox::Job job;
    job.program = ZW_C4PROBE;
    job.tail = " FILTER";  // the filter's own step too
    const Result result = pcsim::dosbox::RunInDosbox(pc, job);
    ASSERT_EQ(result.kind, Result::Kind::Exited) << result.message;
    EXPECT_EQ(int{result.status}, 0) << "the number of the step that failed";
    ExpectC4ProbeDone(pc);
}

// A PC name that holds the stand-in byte itself would stage as the same host file as its
// twin with C4h: staging refuses it, and a take-back that finds two host names for one
// MS-DOS name stops instead of merging them.
TEST(DosboxEngine, NamesThatWouldMeetTheirC4TwinAreRefused) {
    WorkFolder work;
    sim::Pc pc;
    const std::string standIn(1, pcsim::dosbox::C4StandIn());
    pc.HostWriteFile("C:\\A" + standIn, "stand-in");
    pcsim::dosbox::Staging refused(work.path() / "pins1");
    EXPECT_THROW(refused.Stage(pc, 'C', work.path() / "C1"), std::runtime_error);

    pc.HostRemove("C:\\A" + standIn);
    pc.HostWriteFile("C:\\README.TXT", "r");
    pcsim::dosbox::Staging staging(work.path() / "pins2");
    const fs::path c = work.path() / "C2";
    staging.Stage(pc, 'C', c);
    WriteFile(c / "readme.txt", "another");  // as a host tool might leave it
    EXPECT_THROW(staging.TakeBack(pc), std::runtime_error);
    EXPECT_EQ(pc.HostReadFile("C:\\README.TXT"), "r");
}

// What DOSBox does to the staged host folders, done by hand: the take-back must turn it into
// the MS-DOS disk it means.
TEST(DosboxEngine, TakeBackKeepsAttributesAndMapsNamesBack) {
    WorkFolder work;
    sim::Pc pc;
    pc.HostWriteFile("C:\\IO.SYS", "io", 0x27);
    pc.HostWriteFile("C:\\KEEP.TXT", "old", 0x21);
    pc.HostWriteFile("C:\\GONE.TXT", "gone");
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", std::string(512, 'b'), 0x21);
    pc.HostMkdir("C:\\OLD\\SUB");
    pc.HostWriteFile("C:\\OLD\\SUB\\F", "f");

    pcsim::dosbox::Staging staging(work.path() / "pins");
    const fs::path c = work.path() / "C";
    staging.Stage(pc, 'C', c);
    const std::string standIn(3, pcsim::dosbox::C4StandIn());
    ASSERT_TRUE(fs::exists(c / "SYSTEME" / ("BOOT-DOS." + standIn)));

    fs::rename(c / "IO.SYS", c / "DOS-01");                                  // a switch parks it
    fs::rename(c / "SYSTEME" / ("BOOT-DOS." + standIn), c / "SYSTEME" / ("BOOT-W95." + standIn));
    WriteFile(c / "KEEP.TXT", "new");
    fs::remove(c / "GONE.TXT");
    fs::remove_all(c / "OLD");
    WriteFile(c / "SYSTEME" / ("NEU." + standIn), "n");
    fs::create_directory(c / "NEWDIR");
    WriteFile(c / "NEWDIR" / "lower.txt", "l");
    staging.TakeBack(pc);

    EXPECT_FALSE(pc.HostAttributes("C:\\IO.SYS"));
    EXPECT_EQ(pc.HostAttributes("C:\\DOS-01"), 0x27) << "a renamed file keeps its attributes";
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4"), 0x21);
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"));
    EXPECT_EQ(pc.HostReadFile("C:\\KEEP.TXT"), "new");
    EXPECT_EQ(pc.HostAttributes("C:\\KEEP.TXT"), 0x21);
    EXPECT_FALSE(pc.HostAttributes("C:\\GONE.TXT"));
    EXPECT_FALSE(pc.HostAttributes("C:\\OLD"));
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\NEU.\xC4\xC4\xC4"), zw::kAttrArchive);
    EXPECT_EQ(pc.HostAttributes("C:\\NEWDIR"), zw::kAttrDirectory);
    EXPECT_EQ(pc.HostReadFile("C:\\NEWDIR\\LOWER.TXT"), "l");
}

}  // namespace
