// The pre-installer's main sequence (stand-in: goes straight to the staging).
#include "preinstall/anlaufen.h"
#include "preinstall/pre_installer.h"
#include "preinstall/staging.h"

namespace zw {

void RunAnlaufen(Machine& pc) {
    PreInstaller p(pc);
    for (;;) StageInstallation(p);
}

}  // namespace zw
