// The batch files the main installer writes, written out here by hand so that its own can be
// compared against them: the guards that answer the renamed disk tools, and DOSSHELL.BAT for
// the copied tree.
#pragma once

#include <string>
#include <string_view>

namespace sim {

// C:\DOS\<tool>.BAT for DBLSPACE, SCANDISK or DEFRAG, CP437.
std::string GuardBatchFile(std::string_view tool);
// <drive>\DOS-7\DOSSHELL.BAT for drive 'C' or 'D'.
std::string DosshellBat(char drive);

}  // namespace sim
