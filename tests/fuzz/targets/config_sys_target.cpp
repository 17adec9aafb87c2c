// The CONFIG.SYS scan every program shares: the input is C:\CONFIG.SYS, searched for its
// DoubleSpace line and its SMARTDRV call. The line each search reports must lie within the
// file, and the file keeps its own attributes: the searches only read it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/dblspace_line.h"
#include "platform/sim/pc.h"
#include "preinstall/smartdrv_line.h"
#include "tests/fuzz/targets/targets.h"

namespace fuzz {

namespace {

// The most lines the file can hold: one more than its CR and LF bytes.
size_t MostLines(const std::string& text) {
    size_t lines = 1;
    for (const char c : text) lines += c == '\r' || c == '\n';
    return lines;
}

void CheckLine(bool found, unsigned line, size_t lines, const char* search) {
    if (found && (line == 0 || line > lines)) {
        std::fprintf(stderr, "%s search: line %u of a file of at most %zu lines\n", search, line, lines);
        std::abort();
    }
}

}  // namespace

int RunConfigSysInput(std::string_view input) {
    sim::Pc pc;
    const std::string text(input);
    constexpr uint8_t kOwnAttributes = zw::kAttrReadOnly | zw::kAttrHidden;
    pc.HostWriteFile("C:\\CONFIG.SYS", text, kOwnAttributes);
    uint8_t dblspace = 0;
    uint16_t smartdrv = 0;
    const bool hasDblspace = zw::FindDblspaceLine(pc, dblspace);
    const bool hasSmartdrv = zw::FindSmartdrvLine(pc, smartdrv);
    const size_t lines = MostLines(text);
    // The DoubleSpace line counts in a byte, so beyond line 255 it names the line modulo 256.
    CheckLine(hasDblspace && dblspace != 0, dblspace, lines, "DoubleSpace");
    CheckLine(hasSmartdrv, smartdrv, lines, "SMARTDRV");
    if (pc.HostAttributes("C:\\CONFIG.SYS") != kOwnAttributes) {
        std::fprintf(stderr, "CONFIG.SYS did not keep its own attributes through the scans\n");
        std::abort();
    }
    return 0;
}

}  // namespace fuzz
