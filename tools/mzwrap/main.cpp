// mzwrap ELF EXE: writes the MZ .EXE of a linked DOS program and prints its size.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/mzwrap/mz_image.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mzwrap PROGRAM.ELF PROGRAM.EXE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<uint8_t> elf{std::istreambuf_iterator<char>(in), {}};
    std::vector<uint8_t> exe;
    mzwrap::Layout layout;
    std::string error;
    if (!in || !mzwrap::WrapElf(elf, exe, layout, error)) {
        std::cerr << "mzwrap: " << argv[1] << ": " << (error.empty() ? "cannot read" : error)
                  << '\n';
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(exe.data()), static_cast<std::streamsize>(exe.size()));
    if (!out.flush()) {
        std::cerr << "mzwrap: cannot write " << argv[2] << '\n';
        return 1;
    }
    std::string name = argv[2];
    name = name.substr(name.find_last_of('/') + 1);
    std::cout << name << ": " << exe.size() << " bytes (code " << layout.codeBytes
              << ", data " << layout.dataFileBytes << ", data segment " << layout.dataBytes
              << " with bss and stack)\n";
    return 0;
}
