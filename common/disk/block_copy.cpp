// The block copy: one read and one write call per block.
#include "common/disk/block_copy.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

namespace {

constexpr uint32_t kLargestBlock = 65520;  // 4095 paragraphs: one segment's worth

uint16_t OpenOrEnd(Machine& pc, DosResult opened) {
    if (!opened.ok()) EndWithIoError(pc, opened.error());
    return opened.ax;
}

// The open file's length: a seek to its end and back.
uint32_t LengthOf(Machine& pc, uint16_t handle) {
    uint32_t length = 0, start = 0;
    const DosResult end = pc.SeekFile(handle, kSeekEnd, 0, length);
    if (!end.ok()) EndWithIoError(pc, end.error());
    const DosResult back = pc.SeekFile(handle, kSeekStart, 0, start);
    if (!back.ok()) EndWithIoError(pc, back.error());
    return length;
}

}  // namespace

CopyBuffer TakeCopyBuffer(Machine& pc, uint32_t length) {
    if (length > kLargestBlock) length = kLargestBlock;
    uint16_t paragraphs = static_cast<uint16_t>((length + 15) / 16);
    if (paragraphs == 0) paragraphs = 1;
    uint16_t largest = 0;
    DosResult block = pc.AllocateMemory(paragraphs, largest);
    if (!block.ok() && largest > 0) {
        paragraphs = largest;
        block = pc.AllocateMemory(paragraphs, largest);
    }
    // No memory at all: the programs never copy in that state; ending is the safe answer.
    if (!block.ok()) EndWithIoError(pc, kErrNotEnoughMemory);
    // Never more than the 4095 paragraphs asked first: the largest block is smaller than those.
    return CopyBuffer{block.ax, static_cast<uint16_t>(paragraphs * 16)};
}

void GiveBackCopyBuffer(Machine& pc, const CopyBuffer& buffer) { (void)pc.FreeMemory(buffer.segment); }

bool BlockCopy(Machine& pc, TextView source, TextView target, CopyProgress* progress,
               SourceAttributes sourceAttributes, const CopyKnown* known) {
    if (sourceAttributes == SourceAttributes::kSetArchive)
        SetAttributesQuietly(pc, source, kAttrArchive);
    const DosResult opened = pc.OpenFile(Asciiz(source), kOpenRead);
    if (MissingOnOpen(opened)) return false;
    const uint16_t in = OpenOrEnd(pc, opened);
    if (!known || !known->targetCleared) SetAttributesQuietly(pc, target, kAttrArchive);
    const uint16_t out = OpenOrEnd(pc, pc.CreateFile(Asciiz(target), 0));

    uint32_t left = known && known->source ? known->source->size : LengthOf(pc, in);
    const CopyBuffer buffer = known && known->buffer ? *known->buffer : TakeCopyBuffer(pc, left);
    const uint16_t size = buffer.bytes;
    // Reads stop at the length, so a file of whole blocks takes no read that finds nothing.
    while (left > 0) {
        const DosResult read = pc.ReadFileFar(in, buffer.segment, left < size ? static_cast<uint16_t>(left) : size);
        if (!read.ok()) EndWithIoError(pc, read.error());
        if (read.ax == 0) break;
        const DosResult written = pc.WriteFileFar(out, buffer.segment, read.ax);
        if (!written.ok()) EndWithIoError(pc, written.error());
        if (written.ax != read.ax) EndWithIoError(pc, kErrDiskFull);
        if (progress) progress->BlockDone();
        left -= read.ax;
    }
    if (!known || !known->buffer) GiveBackCopyBuffer(pc, buffer);
    CloseOrEnd(pc, in);
    CloseOrEnd(pc, out);
    return true;
}

}  // namespace zw
