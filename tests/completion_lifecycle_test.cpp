// The whole completion on the simulated PC, for Windows 95 set up on C: and on D:; each
// leaves out some of Windows 95's optional files, so reserve markers stand for them.
#include "tests/completion_lifecycle.h"

namespace {

TEST(CompletionLifecycle, PreparedOnC) {
    lifecycle::CompleteAfterSetup(PCSIM_PATH, "sim", {"prepared-c", "--no-scandisk-log", {"08"}});
}

TEST(CompletionLifecycle, PreparedOnD) {
    lifecycle::CompleteAfterSetup(PCSIM_PATH, "sim",
                                  {"prepared-d", "--no-dblspace --no-drvspace", {"06", "07"}});
}

}  // namespace
