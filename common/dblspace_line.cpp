// The DoubleSpace search through C:\CONFIG.SYS.
#include "common/dblspace_line.h"

#include "common/config_sys_line.h"

namespace zw {

namespace {

// Only a line's first 255 characters are searched; the rest of a longer line is passed over.
class NamesDblspace final : public ConfigSysLineTest {
public:
    void Look(TextView part, bool first) override {
        if (first) named_ = Find(part, "DBLSPACE.SYS"_t) >= 0 || Find(part, "dblspace.sys"_t) >= 0;
    }
    bool EndOfLine() override { return named_; }

private:
    bool named_ = false;
};

}  // namespace

bool FindDblspaceLine(Machine& pc, uint8_t& line) {
    uint16_t counted = 0;
    NamesDblspace test;
    const bool found = FindConfigSysLine(pc, test, counted);
    line = static_cast<uint8_t>(counted);  // the byte counter's wrap after line 255
    return found;
}

}  // namespace zw
