// The switch's stop and wait screens.
#include "switcher/switch_screens.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk_cache.h"
#include "common/screen/cursor.h"
#include "common/screen/frames.h"
#include "common/screen/key_wait.h"
#include "switcher/switcher_screens.h"
#include "switcher/title_frame.h"

namespace zw {

namespace ss = switcher_screens;

namespace {

TextView BootSectorErrorLine(uint8_t error, SystemCode system) {
    const bool dos = system == kSystemMsDos;
    switch (error) {
        case kBootFileNotRecreated:
            return dos ? "Die Datei C:\\SYSTEME\\BOOT-DOS.─── konnte nicht überschrieben werden.?"_t
                       : "Die Datei C:\\SYSTEME\\BOOT-W95.─── konnte nicht überschrieben werden.?"_t;
        case kBootFileNotCreated:
            return dos ? "Die Datei C:\\SYSTEME\\BOOT-DOS.─── konnte nicht neu angelegt werden..?"_t
                       : "Die Datei C:\\SYSTEME\\BOOT-W95.─── konnte nicht neu angelegt werden..?"_t;
        case kBootFileNotOpened:
            return dos ? "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-DOS.───, kein Wechsel.!"_t
                       : "Fehler in der Bootsektordatei C:\\SYSTEME\\BOOT-W95.───, kein Wechsel.!"_t;
        default:
            return "  Der Bootsektor wurde nicht fehlerfrei geschrieben, kein Wechsel.!  "_t;
    }
}

}  // namespace

void ShowMissingTargetScreen(Switcher& s, SystemCode chosen) {
    const TextView line = chosen == kSystemWindows95 ? ss::kWindows95Missing : ss::kMsDosMissing;
    DrawScreen(s.con, ss::kMissingTarget, &line);
}

void ShowBootSectorErrorScreen(Switcher& s, uint8_t error) {
    Console& con = s.con;
    const SystemCode named = error == kBootFileNotOpened ? s.chosenSystem : s.currentSystem;
    const TextView line = BootSectorErrorLine(error, named);
    DrawScreen(con, ss::kBootSectorError, &line);
    WaitForKey(con, kKeySpace);
    // The switch made C:\SYSTEME current; the boot goes on from the root it started in.
    (void)ChangeDirectory(s.pc, kRootC);
    SetFullScreenWindow(con);
    CursorOn(con);
    con.SetBackground(kBlack);
    con.SetTextColor(kLightGrey);
    con.ClearWindow();
    EndProgram(s.pc, kExitCancelled);
}

void ShowCacheWaitScreen(Switcher& s) {
    const DiskCacheResult cache = DetectDiskCache(s.pc);
    DrawTitleFrame(s, TitleFrameBackground::kClearScreen);
    DrawScreen(s.con, ss::kCacheWait, cache == kDiskCacheDevice ? ss::kCacheDeviceLines : ss::kSmartdrvLines);
    WaitForKey(s.con, kKeySpace);
}

}  // namespace zw
