// Each marker is one existence test with every attribute allowed.
#include "preinstall/installation_markers.h"

#include "common/disk/catalogue.h"
#include "common/disk/file_ops.h"

namespace zw {

uint8_t MarkerLevel(Machine& pc) {
    if (Exists(pc, kMarkerFloppyComplete)) return 3;
    if (Exists(pc, kMarker002C)) return 2;
    if (Exists(pc, kMarker001C)) return 1;
    return 0;
}

char EarlierTargetDrive(Machine& pc) {
    if (Exists(pc, kMarkerDC)) return 'D';
    if (Exists(pc, kMarkerCC)) return 'C';
    return 0;
}

}  // namespace zw
