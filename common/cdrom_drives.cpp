// The CD-ROM extension's installation check: BX the number of drives, CX the first (0 = A:).
#include "common/cdrom_drives.h"

namespace zw {

CdRomDrives FindCdRomDrives(Machine& pc) {
    const Regs out = pc.Multiplex({0x1500, 0, 0, 0});
    CdRomDrives cd;
    cd.count = out.bx;
    if (cd.count != 0) {
        cd.first = static_cast<char>('A' + out.cx);
        cd.last = static_cast<char>('A' + out.cx + out.bx - 1);
    }
    return cd;
}

}  // namespace zw
