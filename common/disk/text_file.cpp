// Writing and appending single lines.
#include "common/disk/text_file.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

namespace {

// A new file with an empty line stays empty; an appended empty line is still a line.
void WriteLineAndClose(Machine& pc, DosResult opened, TextView line, bool endEmptyLine) {
    if (!opened.ok()) EndWithIoError(pc, opened.error());
    if (!line.empty()) WriteExactlyOrEnd(pc, opened.ax, line.data(), line.size());
    if (!line.empty() || endEmptyLine) WriteExactlyOrEnd(pc, opened.ax, "\r\n", 2);
    CloseOrEnd(pc, opened.ax);
}

}  // namespace

void WriteTextFile(Machine& pc, TextView path, TextView line) {
    SetAttributesQuietly(pc, path, kAttrArchive);
    WriteLineAndClose(pc, pc.CreateFile(Asciiz(path), 0), line, false);
}

void AppendLine(Machine& pc, TextView path, TextView line) {
    SetAttributesQuietly(pc, path, kAttrArchive);
    const DosResult opened = pc.OpenFile(Asciiz(path), kOpenWrite);
    if (opened.ok()) {
        uint32_t end = 0;
        const DosResult sought = pc.SeekFile(opened.ax, kSeekEnd, 0, end);
        if (!sought.ok()) EndWithIoError(pc, sought.error());
    }
    WriteLineAndClose(pc, opened, line, true);
}

}  // namespace zw
