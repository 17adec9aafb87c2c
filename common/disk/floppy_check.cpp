// The diskette test of drive A:.
#include "common/disk/floppy_check.h"

#include "common/disk/dos_path.h"

namespace zw {

bool DisketteInDriveA(Machine& pc) { return ChangeDirectory(pc, "A:\\"_t).ok(); }

}  // namespace zw
