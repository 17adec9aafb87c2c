// The SMARTDRV search through C:\CONFIG.SYS, line by line.
#include "preinstall/smartdrv_line.h"

#include "common/config_sys_line.h"
#include "preinstall/smartdrv_lines.h"

namespace zw {

namespace {

bool BeginsWith(TextView line, TextView start) {
    if (line.size() < start.size()) return false;
    for (uint8_t i = 0; i < start.size(); ++i)
        if (line[i] != start[i]) return false;
    return true;
}

// The proposal's own rule over the whole line, so the line reported is the line it disables.
class LoadsSmartdrv final : public ConfigSysLineTest {
public:
    void Look(TextView part, bool first) override {
        if (first) line_ = SmartdrvLine(StartFile::kConfigSys);
        line_.Look(part);
    }
    bool EndOfLine() override {
        line_.EndOfLine();
        return !line_.Prefix().empty();
    }

private:
    SmartdrvLine line_{StartFile::kConfigSys};
};

}  // namespace

bool BeginsAsActiveLine(TextView start) {
    if (!start.empty()) {
        const char first = start[0];
        if (first == 'R' || first == 'r' || first == 'M' || first == 'm' || first == ';') return false;
    }
    return !BeginsWith(start, "ECH"_t) && !BeginsWith(start, "ech"_t);
}

bool FindSmartdrvLine(Machine& pc, uint16_t& line) {
    LoadsSmartdrv test;
    return FindConfigSysLine(pc, test, line);
}

}  // namespace zw
