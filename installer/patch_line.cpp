// The two readings of a line: where the paths stand, then the line written with them replaced.
#include "installer/patch_line.h"

#include "common/disk/catalogue.h"

namespace zw {

void PathsInLine::Look(TextView part) {
    dosUpper_.Feed(part);
    dosLower_.Feed(part);
    windowsUpper_.Feed(part);
    windowsLower_.Feed(part);
}

void PathsInLine::EndOfLine() {
    dosUpper_.EndOfLine();
    dosLower_.EndOfLine();
    windowsUpper_.EndOfLine();
    windowsLower_.EndOfLine();
    dosAt_ = dosUpper_.found() ? dosUpper_.at() : dosLower_.at();
    windowsAt_ = windowsUpper_.found() ? windowsUpper_.at() : windowsLower_.at();
}

void PathsInLine::Rewrite(TextView part, TextView drive, LineSink& out) {
    Text piece;
    for (uint8_t i = 0; i < part.size(); ++i, ++rewritten_) {
        if (piece.size() > 255 - 9) {  // room for a replacement
            out.Write(piece);
            piece.Clear();
        }
        if (skip_ > 0) {
            --skip_;
        } else if (rewritten_ == dosAt_) {
            piece.AppendTruncating(drive);
            piece.AppendTruncating(kTreeDos7);
            skip_ = 6 - 1;
        } else if (rewritten_ == windowsAt_) {
            piece.AppendTruncating(drive);
            piece.AppendTruncating(kTreeWin95);
            skip_ = 10 - 1;
        } else {
            piece.AppendTruncating(part[i]);
        }
    }
    if (!piece.empty()) out.Write(piece);
}

}  // namespace zw
