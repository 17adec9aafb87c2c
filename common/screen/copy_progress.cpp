// The progress line of a copy and its spinner.
#include "common/screen/copy_progress.h"

#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kNameColumn = 29, kResultColumn = 55, kSpinnerColumn = 70;

}  // namespace

CopyLine::CopyLine(Console& con, uint8_t row, TextView target) : con_(con), row_(row) {
    con.GotoXY(kNameColumn - 1, row);
    for (uint8_t i = 0; i < 38; ++i) con.Write(' ');
    WriteAt(con, kNameColumn, row, 15, target);
}

void CopyLine::BlockDone() {
    if (++state_ == 8) ++turns_;
    if (state_ > 8) state_ = 1;
    static constexpr char kBars[4] = {'/', '\xC4', '\\', '|'};
    Text shown;
    if (turns_ < 100) shown.AppendTruncating(' ');
    if (turns_ < 10) shown.AppendTruncating(' ');
    shown.AppendDecimal(turns_);
    shown.AppendTruncating(' ');
    shown.AppendTruncating(kBars[(state_ - 1) % 4]);
    WriteAt(con_, kSpinnerColumn, row_, 14, shown);
}

void CopyLine::Missing() { WriteAt(con_, kResultColumn, row_, 11, " 00."_t); }

void CopyLine::Done() { WriteAt(con_, kResultColumn, row_, 10, " OK."_t); }

}  // namespace zw
