// Stand-in until the staging is built.
#include "preinstall/staging.h"

namespace zw {

void StageInstallation(PreInstaller& p) { EndProgram(p.pc, 0); }

}  // namespace zw
