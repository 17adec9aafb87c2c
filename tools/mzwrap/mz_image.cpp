// ELF program headers in, MZ header and load image out.
#include "tools/mzwrap/mz_image.h"

#include <algorithm>
#include <cstring>

namespace mzwrap {

namespace {

constexpr uint32_t kPtLoad = 1;
constexpr uint32_t kHeaderBytes = 32;  // two paragraphs, no relocation entries

uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
}
uint16_t Read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<uint16_t>(b[at] | b[at + 1] << 8);
}
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t value) {
    b[at] = static_cast<uint8_t>(value);
    b[at + 1] = static_cast<uint8_t>(value >> 8);
}
uint32_t RoundUp16(uint32_t n) { return (n + 15) & ~15u; }

constexpr uint32_t kShtSymtab = 2;

struct Segment {
    uint32_t offset, vaddr, paddr, filesz, memsz;
};

}  // namespace

bool FindSymbol(const std::vector<uint8_t>& elf, const std::string& name, uint32_t& value) {
    if (elf.size() < 52) return false;
    const uint32_t shoff = Read32(elf, 32);
    const uint16_t shentsize = Read16(elf, 46), shnum = Read16(elf, 48);
    auto header = [&](uint32_t index, size_t field) {
        const size_t at = shoff + static_cast<size_t>(index) * shentsize + field;
        return at + 4 <= elf.size() ? Read32(elf, at) : 0;
    };
    for (uint16_t i = 0; i < shnum; ++i) {
        if (header(i, 4) != kShtSymtab) continue;
        const uint32_t symbols = header(i, 16), symbolsSize = header(i, 20);
        const uint32_t strings = header(header(i, 24), 16);
        const uint32_t stringsSize = header(header(i, 24), 20);
        if (static_cast<size_t>(symbols) + symbolsSize > elf.size() ||
            static_cast<size_t>(strings) + stringsSize > elf.size())
            return false;
        for (uint32_t at = symbols; at + 16 <= symbols + symbolsSize; at += 16) {
            const uint32_t nameAt = Read32(elf, at);
            if (nameAt >= stringsSize) continue;
            const char* text = reinterpret_cast<const char*>(elf.data() + strings + nameAt);
            if (name.compare(0, std::string::npos, text,
                             strnlen(text, stringsSize - nameAt)) == 0) {
                value = Read32(elf, at + 4);
                return true;
            }
        }
    }
    return false;
}

bool WrapElf(const std::vector<uint8_t>& elf, std::vector<uint8_t>& exe, Layout& layout,
             std::string& error) {
    if (elf.size() < 52 || elf[0] != 0x7F || elf[1] != 'E' || elf[2] != 'L' || elf[3] != 'F' ||
        elf[4] != 1 || elf[5] != 1) {
        error = "not a 32-bit little-endian ELF file";
        return false;
    }
    const uint32_t entry = Read32(elf, 24);
    const uint32_t phoff = Read32(elf, 28);
    const uint16_t phentsize = Read16(elf, 42);
    const uint16_t phnum = Read16(elf, 44);
    std::vector<Segment> loads;
    for (uint16_t i = 0; i < phnum; ++i) {
        const size_t at = phoff + static_cast<size_t>(i) * phentsize;
        if (at + 32 > elf.size()) {
            error = "program header outside the file";
            return false;
        }
        if (Read32(elf, at) != kPtLoad) continue;
        loads.push_back({Read32(elf, at + 4), Read32(elf, at + 8), Read32(elf, at + 12),
                         Read32(elf, at + 16), Read32(elf, at + 20)});
    }
    if (loads.size() != 2) {
        error = "expected a code and a data load segment";
        return false;
    }
    const Segment& code = loads[0];
    const Segment& data = loads[1];
    const uint32_t dataStart = RoundUp16(code.filesz);
    if (code.vaddr != 0 || code.paddr != 0 || code.memsz != code.filesz || data.vaddr != 0 ||
        data.paddr != dataStart) {
        error = "segments are not laid out as code at 0 and data in the next paragraph";
        return false;
    }
    if (code.filesz > 0x10000 || data.memsz >= 0x10000 || entry >= code.filesz) {
        error = "a segment is larger than 64 KiB or the entry lies outside the code";
        return false;
    }
    uint32_t stackTop = 0, keptParagraphs = 0;
    if (!FindSymbol(elf, "__stack_top", stackTop) ||
        !FindSymbol(elf, "__data_paragraphs", keptParagraphs)) {
        error = "no __stack_top or __data_paragraphs in the symbol table";
        return false;
    }
    // SP starts at the end of the load segment; the startup keeps __data_paragraphs of the
    // data segment. Both must be the stack's end, or the stack lies outside the block.
    if (data.memsz != stackTop || keptParagraphs * 16 != stackTop) {
        error = "the data segment does not end at __stack_top, the end of the kept block";
        return false;
    }
    if (code.offset + code.filesz > elf.size() || data.offset + data.filesz > elf.size()) {
        error = "segment contents outside the file";
        return false;
    }

    const uint32_t imageBytes = dataStart + RoundUp16(data.filesz);
    const uint32_t fileBytes = kHeaderBytes + imageBytes;
    exe.assign(fileBytes, 0);
    exe[0] = 'M';
    exe[1] = 'Z';
    Put16(exe, 2, fileBytes % 512);
    Put16(exe, 4, (fileBytes + 511) / 512);
    Put16(exe, 6, 0);                      // relocations
    Put16(exe, 8, kHeaderBytes / 16);      // header paragraphs
    Put16(exe, 10, (data.memsz - RoundUp16(data.filesz) + 15) / 16);  // bss, stack
    Put16(exe, 12, 0xFFFF);                // the startup shrinks the block itself
    Put16(exe, 14, dataStart / 16);        // SS = the data segment
    Put16(exe, 16, data.memsz);            // SP = its end
    Put16(exe, 20, entry);                 // IP
    Put16(exe, 22, 0);                     // CS = the code segment
    Put16(exe, 24, kHeaderBytes - 4);      // relocation table (empty) right after the fields
    std::copy(elf.begin() + code.offset, elf.begin() + code.offset + code.filesz,
              exe.begin() + kHeaderBytes);
    std::copy(elf.begin() + data.offset, elf.begin() + data.offset + data.filesz,
              exe.begin() + kHeaderBytes + dataStart);

    layout = {code.filesz, data.filesz, data.memsz, static_cast<uint16_t>(entry)};
    return true;
}

}  // namespace mzwrap
