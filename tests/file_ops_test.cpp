// The careful file operations: rename with retry, the block copy through one MS-DOS memory
// block, the replacing copy with its file line and spinner, and the one-line text files.
#include <gtest/gtest.h>

#include <string>

#include "common/disk/block_copy.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/dos_path.h"
#include "common/disk/text_file.h"
#include "common/screen/console.h"
#include "common/screen/copy_progress.h"
#include "common/text.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tests/kit/changed_exactly.h"
#include "tests/screen_probe.h"

namespace {

using namespace zw;
using kit::DiskChange;
using Change = DiskChange::Kind;

sim::Outcome RunOn(sim::Pc& pc, const sim::ProgramEntry& entry) { return sim::RunProgram(pc, entry, {}); }

TEST(RenameWithRetry, AttemptsAndOutcome) {
    struct Case {
        const char* what;
        bool source, target;
        unsigned renames;
        std::vector<DiskChange> changes;
    };
    const Case cases[] = {
        {"plain rename", true, false, 1,
         {{Change::Removed, "C:\\A.SYS"}, {Change::Added, "C:\\B.SYS", 39}}},
        {"target exists: one attempt, both stay", true, true, 1, {}},
        {"source missing, target exists: one attempt", false, true, 1, {}},
        {"neither: five quiet attempts", false, false, 5, {}},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        if (c.source) pc.HostWriteFile("C:\\A.SYS", "a", 39);
        if (c.target) pc.HostWriteFile("C:\\B.SYS", "b");
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        RunOn(pc, [](Machine& m) { RenameWithRetry(m, "C:\\A.SYS"_t, "C:\\B.SYS"_t); });
        EXPECT_EQ(pc.CallCount(sim::Service::RenameFile), c.renames) << c.what;
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc), c.changes)) << c.what;
    }
}

TEST(QueryAttributes, FilesOnlyAndOldValuesKept) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\IO.SYS", "io", 39);
    pc.HostMkdir("C:\\DOS");
    struct Result {
        bool found;
        uint8_t attributes;
    } io{}, dir{}, missing{};
    RunOn(pc, [&](Machine& m) {
        io.attributes = dir.attributes = missing.attributes = 99;
        io.found = QueryAttributes(m, "C:\\IO.SYS"_t, io.attributes);
        dir.found = QueryAttributes(m, "C:\\DOS"_t, dir.attributes);
        missing.found = QueryAttributes(m, "C:\\NONE"_t, missing.attributes);
    });
    EXPECT_TRUE(io.found);
    EXPECT_EQ(io.attributes, 39);
    EXPECT_FALSE(dir.found);
    EXPECT_EQ(dir.attributes, 99);
    EXPECT_FALSE(missing.found);
    EXPECT_EQ(missing.attributes, 99);
}

// Sizes around the block: empty, one block, and more than 65520 bytes in two reads and writes.
TEST(BlockCopy, CopiesWholeFilesInBlocksOfAtMost65520Bytes) {
    struct Case {
        size_t size;
        unsigned writes;
    };
    for (const Case& c : {Case{0, 0}, Case{700, 1}, Case{65520, 1}, Case{70000, 2}}) {
        sim::Pc pc;
        std::string bytes(c.size, '\0');
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
        pc.HostWriteFile("C:\\SRC.DAT", bytes, 33);  // read-only
        pc.HostWriteFile("C:\\DST.DAT", "old", 39);
        const sim::Outcome out =
            RunOn(pc, [](Machine& m) { EXPECT_TRUE(BlockCopy(m, "C:\\SRC.DAT"_t, "C:\\DST.DAT"_t)); });
        EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited) << c.size;
        EXPECT_EQ(pc.HostReadFile("C:\\DST.DAT"), bytes) << c.size;
        EXPECT_EQ(pc.HostAttributes("C:\\SRC.DAT"), 32) << "the source keeps 32";
        EXPECT_EQ(pc.HostAttributes("C:\\DST.DAT"), 32);
        EXPECT_EQ(pc.CallCount(sim::Service::WriteFileFar), c.writes) << c.size;
        EXPECT_EQ(pc.CallCount(sim::Service::FreeMemory), 1u) << "the block is given back";
    }
}

// With memory short the largest free block is the buffer; a missing source creates nothing.
TEST(BlockCopy, ShortMemoryAndMissingSource) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\SRC.DAT", std::string(40000, 'x'));
    uint16_t held = 0;
    RunOn(pc, [&](Machine& m) {
        uint16_t largest = 0;
        (void)m.AllocateMemory(0xFFFF, largest);
        // Leave 1000 paragraphs free.
        held = m.AllocateMemory(static_cast<uint16_t>(largest - 1001), largest).ax;
        EXPECT_TRUE(BlockCopy(m, "C:\\SRC.DAT"_t, "C:\\DST.DAT"_t));
        EXPECT_FALSE(BlockCopy(m, "C:\\NONE.DAT"_t, "C:\\NEW.DAT"_t));
    });
    EXPECT_NE(held, 0);
    EXPECT_EQ(pc.HostReadFile("C:\\DST.DAT"), std::string(40000, 'x'));
    EXPECT_EQ(pc.CallCount(sim::Service::WriteFileFar), 3u) << "16000-byte blocks";
    EXPECT_FALSE(pc.HostAttributes("C:\\NEW.DAT"));
}

// The completion's copy: the file line and its spinner told of each block, a read-only target
// replaced whole with the source's attributes through the scratch file beside it, the source
// left as it stands; a missing source shows " 00." and leaves the target.
TEST(ReplaceByCopy, FileLineSpinnerAndAttributes) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\SRC.DAT", std::string(70000, 'y'), 39);
    pc.HostWriteFile("C:\\D\\DST.DAT", "old", 33);
    pc.HostWriteFile("C:\\OLD.DAT", "untouched", 33);
    const auto copy = [](Machine& m, Console& con, uint8_t row, TextView source, TextView target) {
        CopyLine line(con, row, target);
        Dta found;
        if (!Found(m, source, found)) return line.Missing();
        ReplaceByCopy(m, found.attribute, &found, source, target, &line);
        line.Done();
    };
    RunOn(pc, [&](Machine& m) {
        Console con(m);
        copy(m, con, 12, "C:\\SRC.DAT"_t, "C:\\D\\DST.DAT"_t);
        copy(m, con, 13, "C:\\NONE.DAT"_t, "C:\\OLD.DAT"_t);
    });
    EXPECT_EQ(probe::Text(pc, 29, 12, 12), "C:\\D\\DST.DAT");
    EXPECT_EQ(probe::Attr(pc, 29, 12) & 0x0F, 15);
    EXPECT_EQ(probe::Text(pc, 55, 12, 4), " OK.");
    EXPECT_EQ(probe::Attr(pc, 55, 12) & 0x0F, 10);
    EXPECT_EQ(probe::Text(pc, 70, 12, 5), "  1 ─") << "two blocks: state 2, still the first turn";
    EXPECT_EQ(probe::Attr(pc, 70, 12) & 0x0F, 14);
    EXPECT_EQ(pc.HostAttributes("C:\\SRC.DAT"), 39);
    EXPECT_EQ(pc.HostReadFile("C:\\D\\DST.DAT"), std::string(70000, 'y'));
    EXPECT_EQ(pc.HostAttributes("C:\\D\\DST.DAT"), 39);
    EXPECT_FALSE(pc.HostAttributes("C:\\D\\ZWKOPIE.$$$")) << "the scratch file is gone";
    EXPECT_EQ(pc.CallCount(sim::Service::SetAttributes), 3u)
        << "the scratch file's clearing, its attributes, the target's clearing before its delete";
    EXPECT_EQ(probe::Text(pc, 55, 13, 4), " 00.");
    EXPECT_EQ(probe::Attr(pc, 55, 13) & 0x0F, 11);
    EXPECT_EQ(pc.HostReadFile("C:\\OLD.DAT"), "untouched");
    EXPECT_EQ(pc.HostAttributes("C:\\OLD.DAT"), 33);
}

TEST(TextFile, WriteAndAppendWithCrLf) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\M.TXT", "old", 33);
    RunOn(pc, [](Machine& m) {
        WriteTextFile(m, "C:\\M.TXT"_t, "erste"_t);
        AppendLine(m, "C:\\M.TXT"_t, "zweite"_t);
        WriteTextFile(m, "C:\\E.TXT"_t, TextView());
    });
    EXPECT_EQ(pc.HostReadFile("C:\\M.TXT"), "erste\r\nzweite\r\n");
    EXPECT_EQ(pc.HostAttributes("C:\\M.TXT"), 32);
    EXPECT_EQ(pc.HostReadFile("C:\\E.TXT"), "");

    sim::Pc missing;
    const sim::Outcome out = RunOn(missing, [](Machine& m) { AppendLine(m, "C:\\NONE.TXT"_t, "x"_t); });
    EXPECT_EQ(out.kind, sim::Outcome::Kind::Exited);
    EXPECT_EQ(out.status, kErrFileNotFound);
}

}  // namespace
