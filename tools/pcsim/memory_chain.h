// The chain of memory control blocks as DOS keeps it, walked from the host: from the first
// block (the word before the kernel's list of lists), each 'M' block followed by the next
// right after its paragraphs, up to one 'Z' block that ends at the top of conventional
// memory (the BIOS's word at 0040:0013, in KB). A program that wrote past its block, or a
// resident that left the chain torn, shows here.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace pcsim::qemu {

// count bytes of the machine's memory at a linear address; nullopt when they cannot be read.
using ReadMemory = std::function<std::optional<std::string>(uint32_t address, size_t count)>;

// "" for a whole chain, else what is broken, in a line ("the block at 1A2Fh is neither M
// nor Z (type 00h)").
std::string MemoryChainFault(uint32_t listOfLists, const ReadMemory& read);

}  // namespace pcsim::qemu
