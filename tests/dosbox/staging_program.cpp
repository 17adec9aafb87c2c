// One staging, ended with its loop state once the user asks for a repetition.
#include "tests/dosbox/staging_program.h"

#include "preinstall/pre_installer.h"
#include "preinstall/staging.h"

namespace zw_staging {

void StagingProgram(zw::Machine& pc) {
    zw::PreInstaller p(pc);
    zw::StageInstallation(p);
    zw::EndProgram(pc, p.loopState);
}

}  // namespace zw_staging
