// The progress line of a copy and its spinner.
#include "common/screen/copy_progress.h"

#include "common/disk/block_copy.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/scratch_guard.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kNameColumn = 29, kResultColumn = 55, kSpinnerColumn = 70;

class Spinner final : public CopyProgress {
public:
    Spinner(Console& con, uint8_t row, uint8_t& state) : con_(con), row_(row), state_(state) {
        state_ = 0;
    }

    void BlockDone() override {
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

private:
    Console& con_;
    uint8_t row_;
    uint8_t& state_;
    uint8_t turns_ = 1;
};

// The file line naming target; false (with " 00.") when source is missing.
bool StartFileLine(Machine& pc, Console& con, uint8_t row, TextView source, TextView target) {
    con.GotoXY(kNameColumn - 1, row);
    for (uint8_t i = 0; i < 38; ++i) con.Write(' ');
    WriteAt(con, kNameColumn, row, 15, target);
    if (Exists(pc, source)) return true;
    WriteAt(con, kResultColumn, row, 11, " 00."_t);
    return false;
}

}  // namespace

void CopyWithProgress(Machine& pc, Console& con, uint8_t row, TextView source, TextView target,
                      uint8_t attributes, uint8_t& spinner) {
    if (!StartFileLine(pc, con, row, source, target)) return;
    Spinner progress(con, row, spinner);
    (void)BlockCopy(pc, source, target, &progress);
    SetAttributesQuietly(pc, source, attributes);
    SetAttributesQuietly(pc, target, attributes);
    WriteAt(con, kResultColumn, row, 10, " OK."_t);
}

void ReplaceWithProgress(Machine& pc, Console& con, uint8_t row, TextView source,
                         TextView target, uint8_t attributes, uint8_t& spinner) {
    if (!StartFileLine(pc, con, row, source, target)) return;
    // The scratch file stands in the target's directory, so the rename stays on its drive.
    Text scratch;
    ScratchBeside(target, scratch);
    SetAttributesQuietly(pc, scratch, 32);
    (void)Delete(pc, scratch);
    Spinner progress(con, row, spinner);
    bool copied = false;
    {
        const ScratchGuard guard(scratch);
        copied = BlockCopy(pc, source, scratch, &progress);
    }
    // A source that a second search no longer finds copies nothing: the target stays.
    if (!copied) {
        WriteAt(con, kResultColumn, row, 11, " 00."_t);
        return;
    }
    SetAttributesQuietly(pc, source, attributes);
    SetAttributesQuietly(pc, scratch, attributes);
    SetAttributesQuietly(pc, target, 32);
    (void)Delete(pc, target);
    RenameWithRetry(pc, scratch, target);
    WriteAt(con, kResultColumn, row, 10, " OK."_t);
}

}  // namespace zw
