// The guards standing form a chain through the stack, innermost first.
#include "common/disk/scratch_guard.h"

#include "common/disk/file_ops.h"

namespace zw {

namespace {
ScratchGuard* innermost = nullptr;
}

ScratchGuard::ScratchGuard(TextView path) : path_(path), outer_(innermost) { innermost = this; }

ScratchGuard::~ScratchGuard() { innermost = outer_; }

void ScratchGuard::DeleteGuarded(Machine& pc) {
    for (ScratchGuard* guard = innermost; guard != nullptr; guard = guard->outer_) (void)Delete(pc, guard->path_);
}

}  // namespace zw
