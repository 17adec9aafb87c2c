// The DoubleSpace search through C:\CONFIG.SYS.
#include "common/dblspace_line.h"

#include "common/config_sys_line.h"

namespace zw {

namespace {

bool NamesDblspace(TextView line) {
    return Find(line, "DBLSPACE.SYS"_t) >= 0 || Find(line, "dblspace.sys"_t) >= 0;
}

}  // namespace

bool FindDblspaceLine(Machine& pc, uint8_t& line) {
    uint16_t counted = 0;
    const bool found = FindConfigSysLine(pc, NamesDblspace, counted);
    line = static_cast<uint8_t>(counted);  // the byte counter's wrap after line 255
    return found;
}

}  // namespace zw
