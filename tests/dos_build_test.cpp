// The DOS executables as the build leaves them: a small-model MZ header without relocations
// whose code and data segments each fit in 64 KiB, and staged copies equal to their program.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> ReadDosFile(const std::string& name) {
    std::ifstream in(std::string(ZW_DOS_DIR) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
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

INSTANTIATE_TEST_SUITE_P(Programs, DosExecutableTest,
                         testing::Values("ZWEIWELT.EXE", "RESTART.EXE"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

TEST(DosStagedCopyTest, ZweiweltDatIsTheSwitcher) {
    const std::vector<uint8_t> exe = ReadDosFile("ZWEIWELT.EXE");
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(ReadDosFile("ZWEIWELT.DAT"), exe);
}

}  // namespace
