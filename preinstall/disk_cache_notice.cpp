// The notice stands under the switcher's own title, in the red warning box.
#include "preinstall/disk_cache_notice.h"

#include "common/disk_cache.h"
#include "common/screen/key_wait.h"
#include "common/screen/zweiwelt_title.h"
#include "preinstall/pre_installer_screens.h"

namespace zw {

void ShowDiskCacheNotice(PreInstaller& p) {
    namespace ps = pre_installer_screens;
    const DiskCacheResult cache = DetectDiskCache(p.pc);
    if (cache == kNoDiskCache) return;
    Console& con = p.con;
    DrawScreen(con, kZweiweltTitleBar);
    DrawScreen(con, kDiskCacheBox);
    DrawScreen(con, ps::kDiskCacheNotice, cache == kDiskCacheDevice ? ps::kDiskCacheDeviceLines : ps::kSmartdrvLines);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
