#include "tools/pcsim/memory_chain.h"

#include <cstdio>

namespace pcsim::qemu {
namespace {

constexpr uint32_t kBiosMemorySize = 0x413;

std::string Hex(uint32_t value, int digits) {
    char text[16];
    std::snprintf(text, sizeof text, "%0*Xh", digits, static_cast<unsigned>(value));
    return text;
}

}  // namespace

std::string MemoryChainFault(uint32_t listOfLists, const ReadMemory& read) {
    const auto word = [&](uint32_t address) -> std::optional<uint32_t> {
        const std::optional<std::string> bytes = read(address, 2);
        if (!bytes || bytes->size() < 2) return std::nullopt;
        return static_cast<uint8_t>((*bytes)[0]) | static_cast<uint8_t>((*bytes)[1]) << 8;
    };
    const std::optional<uint32_t> kb = word(kBiosMemorySize), first = word(listOfLists - 2);
    if (!kb || !first) return "the memory chain cannot be read";
    const uint32_t top = *kb * 64;  // paragraphs
    // Each block lies above the one before, so the walk ends at the top at the latest.
    for (uint32_t segment = *first;;) {
        const std::optional<std::string> head = read(segment * 16, 5);
        if (!head || head->size() < 5) return "the block at " + Hex(segment, 4) + " cannot be read";
        const char type = (*head)[0];
        const uint32_t next =
            segment + 1 + (static_cast<uint8_t>((*head)[3]) | static_cast<uint8_t>((*head)[4]) << 8);
        if (type == 'Z') {
            if (next == top) return "";
            return "the last block (Z at " + Hex(segment, 4) + ") ends at " + Hex(next, 4) +
                   ", not at the top of conventional memory " + Hex(top, 4);
        }
        if (type != 'M')
            return "the block at " + Hex(segment, 4) + " is neither M nor Z (type " +
                   Hex(static_cast<uint8_t>(type), 2) + ")";
        if (next >= top)
            return "the block at " + Hex(segment, 4) + " runs to " + Hex(next, 4) +
                   ", past the top of conventional memory " + Hex(top, 4) + ", without a Z";
        segment = next;
    }
}

}  // namespace pcsim::qemu
