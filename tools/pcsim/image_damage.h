// What an independent judge says of the file system on a disk image: dosfstools' fsck.fat,
// run without repairing (-n). A power cut inside a write can leave a FAT that mtools reads
// without a word (a chain shorter than the file's size comes back as a shorter file), so the
// engines ask this judge before they take a drive back and name what it found.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/pcsim/qemu_disks.h"

namespace pcsim::qemu {

// The findings, one line each ("FATs differ but appear to be intact.", "\BIG.BIN: file size
// is 5000 bytes, cluster chain length is 1024 bytes."), empty for a file system without
// fault. A hard disk's partition is judged from a copy at `scratch`. Throws when fsck.fat
// cannot be run.
std::vector<std::string> ImageDamage(const DiskImage& image, const std::filesystem::path& scratch);

}  // namespace pcsim::qemu
