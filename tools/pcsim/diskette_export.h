// A diskette of the PC written out as a 1.44 MB FAT12 diskette image, with every file,
// directory, attribute and the volume label: what `pcsim shelve` reads back unchanged.
#pragma once

#include <filesystem>
#include <string>

#include "platform/sim/pc.h"

namespace pcsim {

// Writes the diskette in the PC's drive A: to `image` (replaced whole, or left as it was when
// this fails). The boot sector is our loader with the diskette's parameter block; it starts
// IO.SYS when the diskette is bootable (IO.SYS and MSDOS.SYS in its root). Returns "" when
// done, else the reason, one line (the files do not fit, the image cannot be written).
std::string ExportDisketteImage(const sim::Pc& pc, const std::filesystem::path& image);

}  // namespace pcsim
