// The DOS executables as the build leaves them: a small-model MZ header without relocations
// whose code and data segments each fit in 64 KiB, bss and stack inside the memory block the
// startup keeps, and staged copies equal to their program.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/mzwrap/mz_image.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
std::vector<uint8_t> ReadDosFile(const std::string& name) {
    return ReadFile(std::string(ZW_DOS_DIR) + "/" + name);
}
// The linked program behind NAME.EXE: name.elf beside the link map.
std::vector<uint8_t> ReadLinkedProgram(std::string name) {
    name = name.substr(0, name.find('.'));
    for (char& c : name) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    return ReadFile(std::string(ZW_DOS_ELF_DIR) + "/" + name + ".elf");
}

uint32_t Word(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

class DosExecutableTest : public testing::TestWithParam<const char*> {};

TEST_P(DosExecutableTest, HasASmallModelHeaderWithinTheSegmentLimits) {
    const std::vector<uint8_t> exe = ReadDosFile(GetParam());
    ASSERT_GE(exe.size(), 32u) << GetParam() << " is missing or truncated";
    EXPECT_EQ(exe[0], 'M');
    EXPECT_EQ(exe[1], 'Z');
    const uint32_t lastPage = Word(exe, 2), pages = Word(exe, 4);
    EXPECT_EQ(exe.size(), (pages - (lastPage != 0)) * 512 + lastPage) << "size fields";
    EXPECT_EQ(Word(exe, 6), 0u) << "relocations";
    const uint32_t headerBytes = Word(exe, 8) * 16;
    const uint32_t minAlloc = Word(exe, 10), ss = Word(exe, 14), sp = Word(exe, 16);
    const uint32_t ip = Word(exe, 20), cs = Word(exe, 22);

    // Code: CS = 0 up to the data segment at SS, the entry inside it.
    const uint32_t codeBytes = ss * 16;
    EXPECT_EQ(cs, 0u);
    EXPECT_LE(codeBytes, 0x10000u);
    EXPECT_LT(ip, codeBytes);

    // Data: what the file holds after the code plus the extra paragraphs, SP at its end.
    const uint32_t dataFileBytes = static_cast<uint32_t>(exe.size()) - headerBytes - codeBytes;
    const uint32_t dataBytes = dataFileBytes + minAlloc * 16;
    EXPECT_LT(dataBytes, 0x10000u);
    EXPECT_EQ(sp % 2, 0u);
    EXPECT_GT(sp, dataFileBytes) << "the stack must lie above the data";
    EXPECT_LE(sp, dataBytes);
}

// The startup shrinks its block to __data_paragraphs of the data segment, and DOS writes the
// next block's header right behind it: bss and the whole stack must lie below that.
TEST_P(DosExecutableTest, KeepsBssAndStackInsideItsMemoryBlock) {
    const std::vector<uint8_t> exe = ReadDosFile(GetParam());
    const std::vector<uint8_t> elf = ReadLinkedProgram(GetParam());
    ASSERT_GE(exe.size(), 32u);
    uint32_t bssStart = 0, bssEnd = 0, stackTop = 0, kept = 0;
    ASSERT_TRUE(mzwrap::FindSymbol(elf, "__bss_start", bssStart) &&
                mzwrap::FindSymbol(elf, "__bss_end", bssEnd) &&
                mzwrap::FindSymbol(elf, "__stack_top", stackTop) &&
                mzwrap::FindSymbol(elf, "__data_paragraphs", kept))
        << "symbols of the linked " << GetParam();
    const uint32_t codeBytes = Word(exe, 14) * 16, sp = Word(exe, 16);
    const uint32_t dataFileBytes = static_cast<uint32_t>(exe.size()) - Word(exe, 8) * 16 - codeBytes;
    EXPECT_EQ(sp, stackTop) << "SP must start at the top of the stack";
    EXPECT_LE(sp, kept * 16) << "the stack runs past the kept block";
    EXPECT_LE(sp, dataFileBytes + Word(exe, 10) * 16) << "DOS must load at least that much";
    EXPECT_GE(bssStart, dataFileBytes - 15) << "bss must follow the file's data";
    EXPECT_LT(bssEnd, sp) << "the stack must lie above bss";
}

INSTANTIATE_TEST_SUITE_P(Programs, DosExecutableTest,
                         testing::Values("ZWEIWELT.EXE", "ERSTLAUF.EXE", "EINBAUEN.EXE", "RESTART.EXE"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// Each staged .DAT is its program byte for byte.
TEST(DosStagedCopyTest, StagedDatIsItsProgram) {
    for (const char* stem : {"ZWEIWELT", "EINBAUEN"}) {
        const std::vector<uint8_t> exe = ReadDosFile(std::string(stem) + ".EXE");
        ASSERT_FALSE(exe.empty()) << stem;
        EXPECT_EQ(ReadDosFile(std::string(stem) + ".DAT"), exe) << stem;
    }
}

}  // namespace
