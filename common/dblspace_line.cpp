// The DoubleSpace search through C:\CONFIG.SYS.
#include "common/dblspace_line.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/text_lines.h"

namespace zw {

bool FindDblspaceLine(Machine& pc, uint8_t& line) {
    line = 0;
    SetAttributesQuietly(pc, kConfigSys, kAttrArchive);
    const DosResult opened = pc.OpenFile(Asciiz(kConfigSys), kOpenRead);
    if (!opened.ok()) return false;
    TextLineReader reader(pc, opened.ax);
    Text text;
    bool found = false;
    while (!found && reader.ReadLine(text)) {
        ++line;
        found = Find(text, "DBLSPACE.SYS"_t) >= 0 || Find(text, "dblspace.sys"_t) >= 0;
    }
    (void)pc.CloseFile(opened.ax);
    return found;
}

}  // namespace zw
