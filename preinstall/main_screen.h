// The pre-installer's main screen: what the installation will do, the keys to the help, the
// test result and the information, and ENTER once nothing stands in the way.
#pragma once

#include "preinstall/pre_installer.h"

namespace zw {

// The heading and the two lines on the program that the test-result screen shows as well.
void WriteMainHeading(Console& con);

// Returns when the staging is to go on: ENTER without errors and warnings, or "l" on the
// test-result screen. ESC ends the program (status 101), as ESC on the information screens
// does (status 100).
void RunMainScreen(PreInstaller& p);

}  // namespace zw
