// Synthetic files of the sizes a Windows directory holds: most of them some kilobytes, every
// twenty-fifth a megabyte or so, a few exactly on the copy's block boundary. The contents are
// a short text naming the file and a byte pattern from its name, so no two files are alike.
#include "simulation/profiles/large_windows.h"

#include <cstdio>
#include <string>
#include <vector>

namespace sim {

namespace {

struct LargeFile {
    std::string path;
    uint32_t size;
};

constexpr uint32_t kBlock = 65520;  // the copy's largest block

std::vector<LargeFile> LargeFiles() {
    std::vector<LargeFile> files;
    const auto add = [&](const char* directory, const char* format, unsigned count, unsigned seed) {
        for (unsigned n = 1; n <= count; ++n) {
            char name[16];
            std::snprintf(name, sizeof name, format, n);
            const unsigned hash = (n * 2654435761u) ^ seed;
            uint32_t size = 4096 + hash % 120'000;
            if (n % 25 == 0) size = 600'000 + hash % 700'000;
            if (n % 40 == 7) size = kBlock * (1 + n % 3);
            files.push_back({std::string(directory) + "\\" + name, size});
        }
    };
    add("C:\\WINDOWS", "GROSS%03u.DAT", 150, 0x5A17);
    add("C:\\WINDOWS\\SYSTEM", "GRSYS%03u.DLL", 220, 0x3C9E);
    return files;
}

std::string Contents(const LargeFile& file) {
    std::string bytes = "synthetic " + file.path + " for the simulated PC\r\n";
    bytes.resize(file.size);
    unsigned state = static_cast<unsigned>(file.path.size()) * 7919u + file.size;
    for (size_t i = bytes.find('\n') + 1; i < bytes.size(); ++i) {
        state = state * 1103515245u + 12345u;
        bytes[i] = static_cast<char>(state >> 24);
    }
    return bytes;
}

}  // namespace

void AddLargeWindowsFiles(Pc& pc) {
    for (const LargeFile& file : LargeFiles()) pc.HostWriteFile(file.path, Contents(file));
}

uint64_t LargeWindowsBytes() {
    uint64_t total = 0;
    for (const LargeFile& file : LargeFiles()) total += file.size;
    return total;
}

}  // namespace sim
