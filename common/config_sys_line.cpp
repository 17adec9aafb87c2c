// C:\CONFIG.SYS line by line; a failing close changes nothing of the finding.
#include "common/config_sys_line.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/text_lines.h"

namespace zw {

bool FindConfigSysLine(Machine& pc, ConfigSysLineTest& test, uint16_t& line) {
    line = 0;
    const uint8_t attributes = ArchiveForReading(pc, kConfigSys);
    const DosResult opened = pc.OpenFile(Asciiz(kConfigSys), kOpenRead);
    if (!opened.ok()) {
        GiveAttributesBack(pc, kConfigSys, attributes);
        return false;
    }
    TextLineReader reader(pc, opened.ax);
    Text part;
    bool more = false, found = false;
    while (!found && reader.ReadLinePart(part, more)) {
        ++line;
        test.Look(part, true);
        while (more && reader.ReadLinePart(part, more)) test.Look(part, false);
        found = test.EndOfLine();
    }
    (void)pc.CloseFile(opened.ax);
    GiveAttributesBack(pc, kConfigSys, attributes);
    return found;
}

}  // namespace zw
