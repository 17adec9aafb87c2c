// The switcher's error screens: a red message window with the key ESC = Abbruch.
#pragma once

#include "switcher/directory_state.h"
#include "switcher/switcher.h"

namespace zw {

[[noreturn]] void ShowSystemErrorScreen(Switcher& s);                           // codes 0, 2..4
[[noreturn]] void ShowDirectoryErrorScreen(Switcher& s, DirectoryState state);  // states 0..2
[[noreturn]] void ShowStartDirectoryScreen(Switcher& s, TextView currentDirectory);
// C:\CONFIG.SYS names DBLSPACE.SYS on the given line.
[[noreturn]] void ShowDblspaceScreen(Switcher& s, uint8_t line);
[[noreturn]] void ShowUnknownErrorScreen(Switcher& s);                          // status 0

}  // namespace zw
