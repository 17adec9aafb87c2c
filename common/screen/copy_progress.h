// The file line of a copy on a progress screen: it names the target, a spinner turns with
// every block, and " 00." or " OK." ends the line. It only draws: the copy that tells it of
// each block is the caller's.
#pragma once

#include <stdint.h>

#include "common/block_progress.h"
#include "common/screen/console.h"
#include "common/text.h"

namespace zw {

class CopyLine final : public CopyProgress {
public:
    // Blanks the line at row and names target on it.
    CopyLine(Console& con, uint8_t row, TextView target);
    void BlockDone() override;
    void Missing();  // " 00.": the source is not there, nothing was copied
    void Done();     // " OK."

private:
    Console& con_;
    uint8_t row_;
    uint8_t state_ = 0, turns_ = 1;
};

}  // namespace zw
