#include "installer/batch_file.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

void WriteBatchFile(Machine& pc, TextView path, const TextView* lines, uint8_t count) {
    SetAttributesQuietly(pc, path, kAttrArchive);
    const DosResult created = pc.CreateFile(Asciiz(path), 0);
    if (created.ok()) {
        Text line;  // every line is short enough to go with its CR LF in one write
        for (uint8_t i = 0; i < count; ++i) {
            line.Assign(lines[i]);
            line.AppendTruncating("\r\n"_t);
            WriteExactlyOrEnd(pc, created.ax, line.data(), line.size());
        }
        (void)pc.CloseFile(created.ax);
    }
    SetAttributesQuietly(pc, path, kAttrArchive);
}

}  // namespace zw
