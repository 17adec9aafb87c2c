// The scratch file of the call line, copied in blocks behind its first line.
#include "common/disk/call_line_file.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/scratch_guard.h"

namespace zw {

namespace {
constexpr uint8_t kCtrlZ = 0x1A;
}

void WriteBehindCallLine(Machine& pc, TextView source, TextView scratch) {
    SetAttributesQuietly(pc, scratch, kAttrArchive);
    const DosResult created = pc.CreateFile(Asciiz(scratch), 0);
    if (!created.ok()) EndWithIoError(pc, created.error());
    const ScratchGuard guard(scratch);
    const uint16_t out = created.ax;
    WriteExactlyOrEnd(pc, out, kCallLine.data(), kCallLine.size());
    WriteExactlyOrEnd(pc, out, "\r\n", 2);
    // A source that is not there holds no lines: the scratch file is the call line alone.
    const DosResult opened = pc.OpenFile(Asciiz(source), kOpenRead);
    if (!opened.ok() && opened.error() == kErrFileNotFound) return CloseOrEnd(pc, out);
    if (!opened.ok()) EndWithIoError(pc, opened.error());
    // The text ends at the first Ctrl-Z or at the end of the file; a last line that stops
    // there without its line end gets CR LF, in front of the Ctrl-Z.
    uint8_t last = '\n';
    bool textEnded = false;
    const auto write = [&](const void* bytes, uint16_t count) {
        if (count > 0) WriteExactlyOrEnd(pc, out, bytes, count);
    };
    const auto endText = [&] {
        if (last != '\r' && last != '\n') write("\r\n", 2);
        textEnded = true;
    };
    uint8_t block[512];
    for (;;) {
        const DosResult read = pc.ReadFile(opened.ax, block, sizeof block);
        if (!read.ok()) EndWithIoError(pc, read.error());
        if (read.ax == 0) break;
        uint16_t text = 0;  // the bytes of this block before the text's end
        if (!textEnded) {
            while (text < read.ax && block[text] != kCtrlZ) ++text;
            write(block, text);
            if (text > 0) last = block[text - 1];
            if (text < read.ax) endText();
        }
        write(block + text, read.ax - text);
    }
    if (!textEnded) endText();
    CloseOrEnd(pc, opened.ax);
    CloseOrEnd(pc, out);
}

}  // namespace zw
