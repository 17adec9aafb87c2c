// The pre-installer's title and end title, as every one of its screens shows them.
#pragma once

#include "common/text.h"

namespace zw {

inline constexpr TextView kPreInstallerTitle = " INSTALLATIONSVORBEREITUNG FÜR DIE DATEIEN VON PC-ZWEIWELT"_t;
inline constexpr TextView kPreInstallerEndTitle =
    "INSTALLATIONS-ANLAUFENDATEI FÜR DIE INSTALLATION VON ZWEIWELTDATEIEN."_t;

}  // namespace zw
