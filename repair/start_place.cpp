// The start-place check: the data drive is the start directory's drive; on A: the diskette
// must take a scratch directory, since every repair writes to it or needs it unchanged.
#include "repair/start_place.h"

#include "common/disk/dos_path.h"
#include "common/disk/floppy_check.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "common/screen/rule_line.h"
#include "common/screen/title_and_message_window.h"
#include "common/screen/write_at.h"
#include "repair/repair_titles.h"

namespace zw {

namespace {

bool IsAcceptablePlace(TextView directory) {
    return Equal(directory, "A:\\SYSTEME"_t) || Equal(directory, "C:\\SYSTEME"_t) ||
           Equal(directory, "A:\\"_t);
}

[[noreturn]] void ShowWrongPlace(Repair& r) {
    Console& con = r.con;
    OpenMessageWindow(con, 14);
    con.Write("        >> DIESE DATEI WIRD IM FALSCHEN VERZEICHNIS GESTARTET. <<        "_t);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    WriteMessageLine(con, 11, 15, "               DAS PROGRAMM NOTSTART IST NUR IM ORIGINALEN               "_t);
    WriteMessageLine(con, 12, 15, "                   INSTALLATIONSVERZEICHNIS STARTFÄHIG.                  "_t);
    WriteAt(con, 24, 14, 11, "> NUR A:\\SYSTEME ODER C:\\SYSTEME <"_t);
    DrawKeyLabel(con, kLabelEscCancel);
    WaitForKey(con, kKeyEsc);
    EndRepair(r);
}

// The diskette cannot be tested: none in the drive, or it is write-protected.
void ShowDisketteProblem(Console& con, bool noDiskette) {
    OpenMessageWindow(con, 13);
    con.Write("     >> DIE ZWEIWELT-NOTSTARTDISKETTE KANN NICHT GETESTET WERDEN. <<     "_t);
    WriteMessageLine(con, 9, 11, kDoubleRule);
    WriteMessageLine(con, 11, 15,
                     noDiskette ? "          IM DISKETTENLAUFWERK A WURDE KEINE DISKETTE GEFUNDEN.          "_t
                                : "     BITTE DEN SCHREIBSCHUTZ DER DISKETTE IM LAUFWERK A: SCHLIESSEN.     "_t);
    DrawKeyLabel(con, 46, 77, kLabelCyan, " LEERTASTE = Test wiederholen"_t);
    DrawKeyLabel(con, kLabelEscCancel);
}

}  // namespace

void CheckRepairStart(Repair& r) {
    for (;;) {
        CurrentDirectory(r.pc, r.startDirectory);
        if (!IsAcceptablePlace(r.startDirectory)) ShowWrongPlace(r);
        r.dataDrive = r.startDirectory[0];
        if (r.dataDrive != 'A') return;

        bool noDiskette = !DisketteInDriveA(r.pc);
        bool writable = false;
        if (!noDiskette) {
            writable = r.pc.MakeDirectory("A:\\TX1").ok();
            (void)r.pc.RemoveDirectory("A:\\TX1");
        }
        (void)ChangeDirectory(r.pc, r.startDirectory);
        if (writable) return;
        ShowDisketteProblem(r.con, noDiskette);
        if (WaitForKey(r.con, kKeyEsc, kKeySpace) == kKeyEsc) EndRepair(r);
    }
}

}  // namespace zw
