// Each marker is one existence test with every attribute allowed.
#include "preinstall/installation_markers.h"

#include "common/disk/file_ops.h"

namespace zw {

uint8_t MarkerLevel(Machine& pc) {
    if (Exists(pc, "C:\\SYSTEME\\NOTKENN.003"_t)) return 3;
    if (Exists(pc, "C:\\SYSTEME\\NOTKENN.002"_t)) return 2;
    if (Exists(pc, "C:\\SYSTEME\\NOTKENN.001"_t)) return 1;
    return 0;
}

char EarlierTargetDrive(Machine& pc) {
    if (Exists(pc, "C:\\SYSTEME\\NOTKENN.DDD"_t)) return 'D';
    if (Exists(pc, "C:\\SYSTEME\\NOTKENN.CCC"_t)) return 'C';
    return 0;
}

}  // namespace zw
