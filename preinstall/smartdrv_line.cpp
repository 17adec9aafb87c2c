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

bool BeginsAsActiveLine(TextView start) {
    if (!start.empty()) {
        const char first = start[0];
        if (first == 'R' || first == 'r' || first == 'M' || first == 'm' || first == ';') return false;
    }
    return !BeginsWith(start, "ECH"_t) && !BeginsWith(start, "ech"_t);
}

bool IsActiveSmartdrvCall(TextView line) {
    if (Find(line, "SMARTDRV"_t) < 0 && Find(line, "smartdrv"_t) < 0) return false;
    return BeginsAsActiveLine(line);
}

bool FindSmartdrvLine(Machine& pc, uint16_t& line) {
    return FindConfigSysLine(pc, IsActiveSmartdrvCall, line);
}

}  // namespace zw
