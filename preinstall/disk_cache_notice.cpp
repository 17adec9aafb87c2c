// The notice stands under the switcher's own title, in a single-line red box.
#include "preinstall/disk_cache_notice.h"

#include "common/disk_cache.h"
#include "common/screen/frames.h"
#include "common/screen/key_wait.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"

namespace zw {

void ShowDiskCacheNotice(PreInstaller& p) {
    const DiskCacheResult cache = DetectDiskCache(p.pc);
    if (cache == kNoDiskCache) return;
    Console& con = p.con;
    ShowTitleBar(con, "PC-ZWEIWELT"_t);
    con.SetBackground(4);
    WriteAt(con, 25, 3, 14, "FÜR DIE BETRIEBSSYSTEME MS-DOS UND WINDOWS-95"_t);
    con.SetTextColor(14);
    DrawFrame(con, 2, 7, 77, 16, 4);
    DrawShadow(con, 2, 7, 77, 16, 0);
    con.SetBackground(4);
    WriteAt(con, 3, 8, 15, "           ACHTUNG! EIN DATENTRÄGER-CACHE-PROGRAMM IST AKTIV."_t);
    if (cache == kDiskCacheDevice) {
        WriteAt(con, 5, 10, 14, "EIN TSR PROGRAMM KANN DIE INSTALLATION STARK BEHINDERN, DESHALB PRÜFEN"_t);
        WriteAt(con, 5, 11, 14, "   SIE NACH DER INSTALLATION IHRE NEUE ZWEIWELT-NOTSTARTDISKETTTE. "_t);
    } else {
        WriteAt(con, 5, 10, 14, "DAS PROGRAMM SMARTDRV WURDE ERKANNT UND STÖRT DIE INSTALLATION, DESHALB"_t);
        WriteAt(con, 5, 11, 14, "    PRÜFEN SIE NACH DER INSTALLATION IHRE NEUE NOTSTARTDISKETTTE."_t);
    }
    WriteAt(con, 4, 13, 15, "   DAS IST NUR EIN HINWEIS, DENN BEIM SPÄTEREN BETRIEBSSYSTEMWECHSEL"_t);
    WriteAt(con, 4, 14, 15, "             VERZÖGERT DIESES PROGRAMM AUCH DEN DATENUMBAU."_t);
    WriteAt(con, 22, 15, 11, "Lesen und weiter mit der Leertaste."_t);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
