// The rescue floppy of the profiles: its files copied from the PC's own, as the floppy
// builder and the installer copy them.
#include "simulation/profiles/rescue_floppy.h"

#include <string>

#include "common/disk/catalogue.h"
#include "simulation/profiles/profile_files.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr std::string_view kRescueName = "RESCUE";

std::string Str(TextView text) { return std::string(text.data(), text.size()); }

void CopyIfThere(Pc& pc, const std::string& from, const std::string& to) {
    if (const auto bytes = pc.HostReadFile(from))
        pc.HostWriteFile(to, *bytes, *pc.HostAttributes(from));
}

// Each slot's backup, or its reserve marker, under the floppy's name.
void CopySet(Pc& pc, const Slot* slots, uint8_t count) {
    for (uint8_t i = 0; i < count; ++i) {
        CopyIfThere(pc, Str(slots[i].backup), Str(slots[i].floppy));
        CopyIfThere(pc, Str(slots[i].backup) + "R", Str(slots[i].floppy) + "R");
    }
}

}  // namespace

void WriteFirstRunFloppy(Pc& pc) {
    const std::string systeme = Str(kDirSystemeC);
    // Made bootable with the MS-DOS of C:, DBLSPACE.BIN along as SYS takes it where C: has one.
    for (uint8_t slot : {4, 3, 5, 2})  // IO.SYS, MSDOS.SYS, DBLSPACE.BIN, COMMAND.COM
        CopyIfThere(pc, Str(kDosSet[slot].live), "A:" + Str(kDosSet[slot].live).substr(2));
    pc.HostWriteFile("A:\\CONFIG.SYS", "BREAK=ON\r\nBUFFERS=30\r\nFILES=30\r\nLASTDRIVE=K\r\n"
                                       "COUNTRY=49,,COUNTRY.SYS\r\n"
                                       "SHELL=A:\\COMMAND.COM /P /E:256\r\n");
    pc.HostWriteFile("A:\\AUTOEXEC.BAT",
                     "@ECHO OFF\r\nSET COMSPEC=A:\\COMMAND.COM\r\nVERIFY OFF\r\n"
                     "PATH A:;A:\\SYSTEME\r\nVER\r\nPROMPT $p$g\r\nKEYB GR,,KEYBOARD.SYS\r\n"
                     "A:\r\nCD\\\r\nCD SYSTEME\r\nREPARIER\r\n");
    for (const char* tool : {"COUNTRY.SYS", "KEYB.COM", "KEYBOARD.SYS", "SYS.COM", "UNDELETE.EXE"})
        CopyIfThere(pc, Str(kDirDos) + "\\" + tool, std::string("A:\\") + tool);
    CopyIfThere(pc, systeme + "\\REPARIER.DAT", "A:\\SYSTEME\\REPARIER.EXE");
    CopyIfThere(pc, systeme + "\\RATGEBER.TXT", "A:\\SYSTEME\\RATGEBER.TXT");
    CopyIfThere(pc, systeme + "\\RATGEBER.TXT", "A:\\RATGEBER.TXT");
    CopyIfThere(pc, systeme + "\\ZWEIWELT.DAT", "A:\\SYSTEME\\ZWEIWELT.DAT");
    // The user's own start files, as they were before the installation.
    pc.HostWriteFile("A:\\ORIGINAL\\CONFIG.SYS", DosConfigSys("C:\\DOS"));
    pc.HostWriteFile("A:\\ORIGINAL\\AUTOEXEC.BAT", DosAutoexecBat("C:\\DOS", "C:\\WINDOWS", false));
}

void PrepareRescueFloppy(Pc& pc) {
    pc.PutDisketteIn(kRescueName);
    const std::string systeme = Str(kDirSystemeC);
    // The installer's markers, level 002 in place of 001, and the MS-DOS side.
    for (const char* marker : {"NOTKENN.CCC", "NOTKENN.DDD", "NOTKENN.002"})
        CopyIfThere(pc, systeme + "\\" + marker, Str(kDirSystemeA) + "\\" + marker);
    pc.HostRemove(Str(kDirSystemeA) + "\\NOTKENN.001");
    CopySet(pc, kDosSet, kDosSlotCount);
    for (const char* start : {"DOS-01-A", "DOS-02-A", "DOS-01-W", "DOS-02-W"})
        CopyIfThere(pc, systeme + "\\" + start, Str(kDirSystemeA) + "\\" + start);
    CopyIfThere(pc, Str(kBootDosC), Str(kBootDosA));
    pc.state().SortDirectories();
    pc.TakeDisketteOut(kRescueName);
}

void CompleteRescueFloppy(Pc& pc) {
    pc.PutDisketteIn(kRescueName);
    // BOOT-DOS again too, now hidden only as the switch to MS-DOS has left it.
    CopyIfThere(pc, Str(kBootDosC), Str(kBootDosA));
    CopySet(pc, kW95Set, kW95SlotCount);
    CopyIfThere(pc, Str(kBootW95C), Str(kBootW95A));
    // Level 003 joins 002 there: only C:\SYSTEME loses its predecessor.
    CopyIfThere(pc, Str(kMarkerFloppyComplete), Str(kDirSystemeA) + "\\NOTKENN.003");
    const TextView markers[] = {kMarkerBoot4, kMarkerTestDos};
    for (TextView marker : markers)
        CopyIfThere(pc, Str(marker), Str(kDirSystemeA) + Str(marker).substr(10));
    pc.state().SortDirectories();
    pc.TakeDisketteOut(kRescueName);
}

}  // namespace sim
