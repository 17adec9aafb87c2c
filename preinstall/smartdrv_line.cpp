// The SMARTDRV search through C:\CONFIG.SYS, line by line.
#include "preinstall/smartdrv_line.h"

#include "common/config_sys_line.h"

namespace zw {

namespace {

bool BeginsWith(TextView line, TextView start) {
    if (line.size() < start.size()) return false;
    for (uint8_t i = 0; i < start.size(); ++i)
        if (line[i] != start[i]) return false;
    return true;
}

}  // namespace

bool IsActiveSmartdrvCall(TextView line) {
    if (Find(line, "SMARTDRV"_t) < 0 && Find(line, "smartdrv"_t) < 0) return false;
    // A line that names the cache is never empty.
    const char first = line[0];
    if (first == 'R' || first == 'r' || first == 'M' || first == 'm' || first == ';') return false;
    return !BeginsWith(line, "ECH"_t) && !BeginsWith(line, "ech"_t);
}

bool FindSmartdrvLine(Machine& pc, uint16_t& line) {
    return FindConfigSysLine(pc, IsActiveSmartdrvCall, line);
}

}  // namespace zw
