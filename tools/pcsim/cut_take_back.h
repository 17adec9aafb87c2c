// The PC's drives taken back from a QEMU machine whose disks a power cut left, or which
// started from disks kept after one (cut_disks.h): each judged by fsck.fat -n before mtools
// reads it (mtools passes over what does not add up), then taken back all or nothing, and
// its disk kept in the PC folder as it is wherever the folder's files cannot describe it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/pcsim/qemu_disks.h"

namespace pcsim::qemu {

struct JudgedDrive {
    char letter;
    const DiskImage* image;
    std::function<void()> takeBack;  // makes the PC's drive what the image holds; may throw
};

// Each finding and each drive that cannot be read is an event line ("damage: C: …"); the
// PC keeps the files it had before of a drive that cannot be read. With pcFolder empty
// nothing is kept.
void TakeBackJudged(const std::vector<JudgedDrive>& drives, const std::filesystem::path& scratch,
                    const std::filesystem::path& pcFolder, std::vector<std::string>& events);

}  // namespace pcsim::qemu
