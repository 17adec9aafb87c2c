// What a copy in blocks tells of its progress, between the copy (common/disk/block_copy.h)
// and the screen that shows it (common/screen/copy_progress.h).
#pragma once

namespace zw {

// Told after every block written, so a progress screen can move on; the copy draws nothing.
class CopyProgress {
public:
    virtual void BlockDone() = 0;

protected:
    ~CopyProgress() = default;
};

}  // namespace zw
