// The main installer's program-wide state, one instance for the whole run, and the texts
// every one of its screens may end with.
#pragma once

#include <stdint.h>

#include "common/disk/boot_sector.h"
#include "common/screen/console.h"
#include "common/text.h"
#include "common/types.h"
#include "platform/machine.h"

namespace zw {

inline constexpr TextView kInstallerTitle =
    " INSTALLATIONS UND DATENSICHERUNGSPROGRAMM FÜR PC-ZWEIWELT"_t;
// After a refusal by the start guards, and everywhere else.
inline constexpr TextView kInstallerGuardEndTitle =
    "  INSTALLATIONS-HAUPTPROGRAMM FÜR DIE INSTALLATION VON PC-ZWEIWELT."_t;
inline constexpr TextView kInstallerEndTitle =
    "      INSTALLATIONSPROGRAMM MIT DATENSICHERUNG FÜR PC-ZWEIWELT "_t;

// Windows 95 needs this many decimal megabytes free on the drive that takes it.
inline constexpr int16_t kWindows95NeedMb = 120;

struct Installer {
    explicit Installer(Machine& machine) : pc(machine), con(machine) {}

    Machine& pc;
    Console con;
    SectorBuffer sector;
    uint8_t state = 0;    // the copying stages' result byte (the tree copy takes it)
    SystemCode systemCode = kSystemUnknown;
    Text systemName;
    Text versionText;
    TextView adapterName;
    int16_t mbFreeC = 0;  // millions of bytes; 0 for a drive absent or not counted
    int16_t mbFreeD = 0;
    Text drive;           // "C:" or "D:", the prefix of \DOS-7 and \WIN-95 for every stage
    Text startDirectory;  // always C:\SYSTEME once the start guards let the program on
};

}  // namespace zw
