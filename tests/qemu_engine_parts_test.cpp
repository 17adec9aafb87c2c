// The QEMU engine's small decoders: key codes to keystrokes, what the BIOS keyboard
// buffer still holds, the stack report the DOS build leaves at 0040:00F0, and the walk of
// the memory chain.
#include <gtest/gtest.h>

#include "tools/pcsim/engine_run.h"
#include "tools/pcsim/memory_chain.h"
#include "tools/pcsim/qemu_keys.h"

namespace {

TEST(QemuKeys, CodesBecomeOneKeystrokePerKey) {
    using pcsim::qemu::Keystroke;
    uint8_t unknown = 0;
    // Characters get the scan code of their key, shifted or not; an extended key's 0 and
    // scan code are one keystroke.
    const auto keys = pcsim::qemu::Keystrokes({27, 13, 'j', 'J', '7', ':', 0, 72, 0, 59, ' '},
                                              unknown);
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, (std::vector<Keystroke>{{27, 0x01}, {13, 0x1C}, {'j', 0x24}, {'J', 0x24},
                                             {'7', 0x08}, {':', 0x27}, {0, 72}, {0, 59},
                                             {' ', 0x39}}));
    // Alt keys, as the key script names them.
    const auto alt = pcsim::qemu::Keystrokes({0, 0x20, 0, 0x19, 0, 0x78, 0, 0x6C}, unknown);
    ASSERT_TRUE(alt);
    EXPECT_EQ(*alt, (std::vector<Keystroke>{{0, 0x20}, {0, 0x19}, {0, 0x78}, {0, 0x6C}}));
    EXPECT_FALSE(pcsim::qemu::Keystrokes({0x81}, unknown));  // u-umlaut: no US key
    EXPECT_EQ(unknown, 0x81);
    EXPECT_FALSE(pcsim::qemu::Keystrokes({0, 0x01}, unknown));  // no extended key 01h
}

// head, tail (offsets from 0040:0000), then the 16 words of the buffer at 001E.
std::string Buffer(unsigned head, unsigned tail, std::vector<std::pair<uint8_t, uint8_t>> at) {
    std::string area(36, '\0');
    area[0] = static_cast<char>(head);
    area[2] = static_cast<char>(tail);
    unsigned offset = head;
    for (const auto& [ascii, scan] : at) {
        area[offset - 0x1A] = static_cast<char>(ascii);
        area[offset - 0x1A + 1] = static_cast<char>(scan);
        offset = offset + 2 > 0x3C ? 0x1E : offset + 2;
    }
    return area;
}

TEST(QemuKeys, KeyboardBufferCountsCodesAsTheProgramReadsThem) {
    EXPECT_EQ(pcsim::qemu::KeyCodesInBuffer(Buffer(0x1E, 0x1E, {})), 0u);
    EXPECT_EQ(pcsim::qemu::KeyCodesInBuffer(Buffer(0x1E, 0x22, {{27, 1}, {0, 72}})), 3u);
    // Wrapped round the buffer's end; E0h is an extended key too.
    EXPECT_EQ(pcsim::qemu::KeyCodesInBuffer(Buffer(0x3A, 0x20, {{'a', 30}, {0xE0, 80}, {13, 28}})),
              4u);
}

TEST(StackReport, ReadOnlyWithTheSignature) {
    const auto report = pcsim::StackReportIn(std::string("ZS\x34\x12\x00\x40", 6));
    ASSERT_TRUE(report);
    EXPECT_EQ(report->depth, 0x1234);
    EXPECT_EQ(report->size, 0x4000);
    EXPECT_FALSE(pcsim::StackReportIn(std::string(16, '\0')));
}

// A chain as FreeDOS leaves it at 639 KB (the last block ends at 9FC0h), then each way of
// breaking it: the walk names the block.
TEST(MemoryChain, WholeUpToTheTopOrNamesTheBrokenBlock) {
    struct Block {
        char type;
        uint16_t segment, size;
    };
    struct Case {
        std::vector<Block> blocks;
        std::string fault;
    };
    const Case cases[] = {
        {{{'M', 0x0288, 0x03BD}, {'M', 0x0646, 0x7B8B}, {'Z', 0x81D2, 0x1DED}}, ""},
        {{{'M', 0x0288, 0x03BD}, {'\0', 0x0646, 0x7B8B}}, "the block at 0646h is neither M nor Z (type 00h)"},
        {{{'M', 0x0288, 0x03BD}, {'Z', 0x0646, 0x0100}},
         "the last block (Z at 0646h) ends at 0747h, not at the top of conventional memory 9FC0h"},
        {{{'M', 0x0288, 0x9E00}},
         "the block at 0288h runs to A089h, past the top of conventional memory 9FC0h, without a Z"},
    };
    constexpr uint32_t kListOfLists = 0x10026;
    for (const Case& c : cases) {
        std::string memory(0xA0000, '\0');
        memory[0x413] = static_cast<char>(639 & 0xFF);
        memory[0x414] = static_cast<char>(639 >> 8);
        memory[kListOfLists - 2] = static_cast<char>(c.blocks[0].segment & 0xFF);
        memory[kListOfLists - 1] = static_cast<char>(c.blocks[0].segment >> 8);
        for (const Block& b : c.blocks) {
            const size_t at = b.segment * 16u;
            memory[at] = b.type;
            memory[at + 3] = static_cast<char>(b.size & 0xFF);
            memory[at + 4] = static_cast<char>(b.size >> 8);
        }
        const auto read = [&](uint32_t address, size_t count) -> std::optional<std::string> {
            if (address + count > memory.size()) return std::nullopt;
            return memory.substr(address, count);
        };
        EXPECT_EQ(pcsim::qemu::MemoryChainFault(kListOfLists, read), c.fault);
    }
}

}  // namespace
