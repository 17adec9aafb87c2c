// The line reader, buffered in blocks of 128 bytes.
#include "common/disk/text_lines.h"

#include "common/disk/file_ops.h"

namespace zw {

namespace {
constexpr uint8_t kCtrlZ = 0x1A;
}

int TextLineReader::Peek() {
    if (ended_) return -1;
    if (at_ == filled_) {
        const DosResult r = pc_.ReadFile(handle_, buffer_, sizeof buffer_);
        // A failed read is no end of the file: what was read so far is not the whole text.
        if (!r.ok()) EndWithIoError(pc_, r.error());
        at_ = 0;
        filled_ = static_cast<uint8_t>(r.ax);
        if (filled_ == 0) {
            ended_ = true;
            return -1;
        }
    }
    if (buffer_[at_] == kCtrlZ) {
        ended_ = true;
        return -1;
    }
    return buffer_[at_];
}

int TextLineReader::Next() {
    const int c = Peek();
    if (c >= 0) ++at_;
    return c;
}

bool TextLineReader::ReadLine(Text& line) {
    line.Clear();
    int c = Next();
    if (c < 0) return false;
    for (; c >= 0 && c != '\r' && c != '\n'; c = Next()) line.AppendTruncating(static_cast<char>(c));
    if (c == '\r' && Peek() == '\n') (void)Next();
    return true;
}

bool TextLineReader::ReadLinePart(Text& part, bool& more) {
    part.Clear();
    int c = Peek();
    if (c < 0 && !inLine_) return false;
    const auto inLine = [](int k) { return k >= 0 && k != '\r' && k != '\n'; };
    for (; inLine(c) && part.size() < 255; c = Peek()) part.AppendTruncating(static_cast<char>(Next()));
    more = inLine(c);
    if (!more && c >= 0) {
        (void)Next();
        if (c == '\r' && Peek() == '\n') (void)Next();
    }
    inLine_ = more;
    return true;
}

}  // namespace zw
