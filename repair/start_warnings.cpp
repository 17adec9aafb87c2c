// The disk-cache and DoubleSpace warnings of the repair program.
#include "repair/start_warnings.h"

#include "common/dblspace_line.h"
#include "common/disk_cache.h"
#include "common/help_viewer.h"
#include "common/screen/dblspace_warning.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "repair/repair_screens.h"
#include "repair/repair_titles.h"

namespace zw {

namespace {

constexpr uint8_t kHelpLineDblspace = 25;

constexpr DblspaceWarningTexts kRepairDblspace = {
    "          Notstart darf nicht mit Dblspace gestartet werden."_t,
    "  Konfigurationsdatei Config.sys, denn dieser Eintrag hält Notstart an."_t,
    kDblspaceMustStop,
};

}  // namespace

void CheckDiskCacheAtStart(Repair& r) {
    const DiskCacheResult cache = DetectDiskCache(r.pc);
    if (cache == kNoDiskCache) return;
    namespace rs = repair_screens;
    ShowTitleBar(r.con, kRepairTitle);
    DrawScreen(r.con, kDiskCacheBox);
    DrawScreen(r.con, rs::kDiskCacheWarning, cache == kDiskCacheDevice ? rs::kDiskCacheDeviceLines : rs::kSmartdrvLines);
    if (WaitForKey(r.con, kKeyEsc, kKeySpace) == kKeyEsc) EndRepair(r);
}

void CheckDblspaceAtStart(Repair& r) {
    uint8_t line = 0;
    if (!FindDblspaceLine(r.pc, line)) return;
    for (;;) {
        DrawDblspaceWarning(r.con, line, kRepairDblspace);
        DrawKeyLabel(r.con, kLabelEscCancel);
        // F1 arrives as 0 and its scan code; the 0 matches nothing.
        if (WaitForKey(r.con, kKeyEsc, kKeyF1) == kKeyEsc) CancelRepair(r);
        ShowHelpText(r.pc, r.con, kHelpLineDblspace);
    }
}

}  // namespace zw
