// The six labels of the status screen, which the pre-test screen shows as well.
#pragma once

#include "common/text.h"

namespace zw {

inline constexpr TextView kStatusLabels[6] = {
    " Das aktuelle Betriebssystem auf C:\\  :                                  "_t,
    " Bestand der gesicherten Bootsektoren :                                  "_t,
    " Die gesicherten MS-DOS-Systemdateien :                                  "_t,
    " Die gesicherten WIN-95-Systemdateien :                                  "_t,
    " Neue Verzeichnisse für Windows 95    :                                  "_t,
    " Stand der Zweiweltaktivierung        :                                  "_t,
};

inline constexpr TextView kStatusRule =
    "═════════════════════════════════════════════════════════════════════════"_t;

}  // namespace zw
