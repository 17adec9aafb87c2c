// A diskette made from the host's side: the files of a folder, laid out as a drive folder of
// the PC folder is, or of a 1.44 MB FAT12 diskette image (read with mtools).
#pragma once

#include <filesystem>
#include <string>

#include "platform/sim/pc.h"

namespace pcsim {

// Fill the new, empty diskette in A: with what the source holds. Return "" when done, else
// the reason the source is refused, one line; A: may then hold part of it.
// A folder: every name an 8.3 name (any case), plain files and folders only, all of it fitting
// on a 1.44 MB diskette; the files get the archive attribute.
std::string ImportDisketteFolder(sim::Pc& pc, const std::filesystem::path& folder);
// An image: exactly 1 474 560 bytes with a FAT12 boot sector of that size; its files,
// directories, attributes and volume label.
std::string ImportDisketteImage(sim::Pc& pc, const std::filesystem::path& image);

}  // namespace pcsim
