// The status screen's window, its heading in white and the labels in light cyan.
#include "repair/status_frame.h"

#include "common/screen/frames.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr TextView kLabels[6] = {
    " Das aktuelle Betriebssystem auf C:\\  :                                  "_t,
    " Bestand der gesicherten Bootsektoren :                                  "_t,
    " Die gesicherten MS-DOS-Systemdateien :                                  "_t,
    " Die gesicherten WIN-95-Systemdateien :                                  "_t,
    " Neue Verzeichnisse für Windows 95    :                                  "_t,
    " Stand der Zweiweltaktivierung        :                                  "_t,
};

}  // namespace

void DrawStatusFrame(Console& con, TextView heading, uint8_t directoryColumn, TextView directory) {
    OpenMessageWindow(con, 16);
    SetFullScreenWindow(con);
    con.SetBackground(4);
    WriteAt(con, 4, 9, 11, kDoubleRule);
    WriteAt(con, 4, 8, 15, heading);
    WriteAt(con, directoryColumn, 8, 14, directory);
    for (uint8_t i = 0; i < 6; ++i) WriteAt(con, 4, static_cast<uint8_t>(10 + i), 11, kLabels[i]);
}

}  // namespace zw
