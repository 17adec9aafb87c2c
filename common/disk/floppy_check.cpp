// The diskette test of drive A:.
#include "common/disk/floppy_check.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"

namespace zw {

bool DisketteInDriveA(Machine& pc) { return ChangeDirectory(pc, kRootA).ok(); }

}  // namespace zw
