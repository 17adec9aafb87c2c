// The key=value lines of the PC folder's settings file (FOLDER-FORMAT.md).
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/sim/pc.h"

namespace sim {

// "drive.X.FIELD=value" (size, free, cluster, sector-size, label) and "drive.X=none".
bool ApplyDriveSetting(Pc& pc, char letter, std::string_view field, std::string_view value,
                       std::string& error);

// The machine settings as the file writes them, in its order.
std::vector<std::pair<std::string, std::string>> MachineSettingLines(const Settings& settings);

}  // namespace sim
