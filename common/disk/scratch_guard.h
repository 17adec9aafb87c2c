// A scratch file that must not outlive a failed write: while its guard stands, the program's
// end on an I/O error deletes it first, so a full disk leaves no empty scratch file behind.
#pragma once

#include "common/text.h"
#include "platform/machine.h"

namespace zw {

// Guards stand only while the scratch file is being written, never once the file it replaces
// has been taken away: then the scratch file may hold the only whole copy.
class ScratchGuard {
public:
    explicit ScratchGuard(TextView path);
    ~ScratchGuard();
    ScratchGuard(const ScratchGuard&) = delete;
    ScratchGuard& operator=(const ScratchGuard&) = delete;

    // Deletes the scratch file of every guard standing; errors ignored.
    static void DeleteGuarded(Machine& pc);

private:
    TextView path_;
    ScratchGuard* outer_;
};

}  // namespace zw
