// The line table's block: the offsets of the lines first (two bytes per line), then the
// lines one after another, each its length byte and its characters.
#include "common/disk/help_lines.h"

#include "common/disk/dos_path.h"
#include "common/disk/text_lines.h"

namespace zw {

namespace {

constexpr uint16_t kTableBytes = kHelpLineLimit * 2;
// Room for 200 lines of 255 characters: 51600 bytes, well inside one segment.
constexpr uint16_t kFullParagraphs = (kTableBytes + kHelpLineLimit * 256 + 15) / 16;

}  // namespace

bool HelpLines::Load(TextView path) {
    Free();
    const DosResult opened = pc_.OpenFile(Asciiz(path), kOpenRead);
    if (!opened.ok()) return false;
    uint16_t paragraphs = kFullParagraphs, largest = 0;
    DosResult block = pc_.AllocateMemory(paragraphs, largest);
    // Short of memory: the lines that fit in the largest block are shown.
    if (!block.ok() && largest * 16u > kTableBytes) {
        paragraphs = largest;
        block = pc_.AllocateMemory(paragraphs, largest);
    }
    if (block.ok()) {
        segment_ = block.ax;
        capacity_ = static_cast<uint16_t>(paragraphs * 16u - kTableBytes);
        TextLineReader reader(pc_, opened.ax);
        Text line;
        while (count_ < kHelpLineLimit && used_ + 256u <= capacity_ && reader.ReadLine(line))
            Store(line);
    }
    (void)pc_.CloseFile(opened.ax);
    return true;
}

void HelpLines::Store(const Text& line) {
    const uint16_t at = static_cast<uint16_t>(kTableBytes + used_);
    pc_.WriteFar(segment_, static_cast<uint16_t>(count_ * 2u), &at, 2);
    pc_.WriteFar(segment_, at, &line.length, static_cast<uint16_t>(line.size() + 1u));
    used_ = static_cast<uint16_t>(used_ + line.size() + 1u);
    ++count_;
}

void HelpLines::Line(uint8_t n, Text& out) {
    out.Clear();
    if (n < 1 || n > count_) return;
    uint16_t at = 0;
    pc_.ReadFar(segment_, static_cast<uint16_t>((n - 1) * 2u), &at, 2);
    pc_.ReadFar(segment_, at, &out.length, 1);
    pc_.ReadFar(segment_, static_cast<uint16_t>(at + 1u), out.chars, out.length);
}

void HelpLines::Free() {
    if (segment_ != 0) (void)pc_.FreeMemory(segment_);
    segment_ = 0;
    capacity_ = used_ = 0;
    count_ = 0;
}

}  // namespace zw
