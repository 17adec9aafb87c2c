// The scratch file of the call line, copied in blocks behind its first line.
#include "common/disk/call_line_file.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

void WriteBehindCallLine(Machine& pc, TextView source, TextView scratch) {
    SetAttributesQuietly(pc, scratch, kAttrArchive);
    const DosResult created = pc.CreateFile(Asciiz(scratch), 0);
    if (!created.ok()) EndWithIoError(pc, created.error());
    WriteExactlyOrEnd(pc, created.ax, kCallLine.data(), kCallLine.size());
    WriteExactlyOrEnd(pc, created.ax, "\r\n", 2);
    const DosResult opened = pc.OpenFile(Asciiz(source), kOpenRead);
    if (!opened.ok()) EndWithIoError(pc, opened.error());
    uint8_t block[512];
    for (;;) {
        const DosResult read = pc.ReadFile(opened.ax, block, sizeof block);
        if (!read.ok()) EndWithIoError(pc, read.error());
        if (read.ax == 0) break;
        WriteExactlyOrEnd(pc, created.ax, block, read.ax);
    }
    CloseOrEnd(pc, opened.ax);
    CloseOrEnd(pc, created.ax);
}

}  // namespace zw
