// The lists of backups the renewal and the uninstall copy back into C:\, each line a source
// name in the data drive's SYSTEME directory, a target and the condition it is copied under.
#pragma once

#include <stdint.h>

#include "common/text.h"
#include "repair/repair.h"

namespace zw {

enum class RestoreWhen : uint8_t {
    kAlways,
    kPrepared,    // directory state 3 or 4
    kSetUp,       // directory state 5 or 6
    kTestDosSet,  // <data drive>\SYSTEME\TEST-DOS.DOS exists
};

struct RestoreLine {
    const char* source;  // name in the SYSTEME directory
    TextView target;
    RestoreWhen when;
};

struct RestoreList {
    const RestoreLine* lines;
    uint8_t count;
};

// The renewal with MS-DOS's and with Windows 95's boot sector, and the uninstall.
extern const RestoreList kRenewDosList;
extern const RestoreList kRenewW95List;
extern const RestoreList kUninstallList;

// Counted copies of the list's lines whose condition holds, from <data drive>\SYSTEME.
void RestoreFiles(Repair& r, const RestoreList& list, int16_t& count);

// "A:\SYSTEME" or "C:\SYSTEME" by the data drive.
TextView DataDirectory(const Repair& r);

}  // namespace zw
