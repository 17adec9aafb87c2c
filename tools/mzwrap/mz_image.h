// Turns a linked small-model program (an ELF file with a code and a data load segment, both
// at offset 0 of their own segment) into an MZ .EXE without relocations.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mzwrap {

struct Layout {
    uint32_t codeBytes = 0;      // size of the code segment
    uint32_t dataFileBytes = 0;  // initialised data, as stored in the file
    uint32_t dataBytes = 0;      // the whole data segment: data, bss, stack
    uint16_t entry = 0;          // IP
};

// The value of a symbol in the ELF file's symbol table; false when the file has no such
// symbol (or no symbol table).
bool FindSymbol(const std::vector<uint8_t>& elf, const std::string& name, uint32_t& value);

// Fills exe and layout; false with the reason in error when the ELF file is not such a
// program (wrong class, segments not where the linker script puts them, over 64 KiB, or a
// stack that does not end exactly at __stack_top inside the __data_paragraphs the startup
// keeps of its memory block).
bool WrapElf(const std::vector<uint8_t>& elf, std::vector<uint8_t>& exe, Layout& layout,
             std::string& error);

}  // namespace mzwrap
