// The pre-installer's staging as a program of its own (STAGING.EXE on the test machines, the
// same function on the simulated PC), so the staging runs without the quick machine test in
// front of it; its exit status is the loop state when the staging returns.
#pragma once

#include "platform/machine.h"

namespace zw_staging {

void StagingProgram(zw::Machine& pc);

}  // namespace zw_staging
