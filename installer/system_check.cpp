// The checks in their fixed order; each failed one shows its screen, and after the last the
// summary ends the program when any was shown.
#include "installer/system_check.h"

#include "common/dblspace_line.h"
#include "common/disk/system_recognition.h"
#include "common/free_space.h"
#include "common/video_adapter.h"
#include "installer/directory_recognition.h"
#include "installer/system_check_screens.h"

namespace zw {

void RunSystemTest(Installer& in) {
    SystemTestSummary summary;
    in.systemCode = RecogniseSystem(in.pc, in.sector, kInstallerSystemTexts, in.systemName,
                                    in.versionText);
    in.adapterName = VideoAdapterText(in.pc);
    const Directories found = RecogniseDirectories(in.pc);

    uint8_t line = 0;
    if (FindDblspaceLine(in.pc, line)) ShowDblspaceWarning(in, line);
    if (in.systemCode < kSystemMsDos) ShowSystemScreen(in, summary, found.prior);
    if (found.prior != kNoPriorInstallation || found.windows95InWindows || !found.baseValid)
        ShowDirectoryScreen(in, summary, found);
    if (found.prior == kNoPriorInstallation) {
        const FreeSpace space = MeasureFreeSpace(in.pc);
        in.mbFreeC = space.mbFreeC;
        in.mbFreeD = space.mbFreeD;
        if (in.mbFreeC < kWindows95NeedMb && in.mbFreeD < kWindows95NeedMb)
            ShowSpaceScreen(in, summary, space);
    }
    if (summary.errorCount > 0) ShowSummaryScreen(in, summary);
}

}  // namespace zw
