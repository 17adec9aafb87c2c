// The drive overview: a red table over the menu's background, one row per drive.
#include "switcher/drive_overview.h"

#include "common/cdrom_drives.h"
#include "common/screen/cursor.h"
#include "common/screen/key_wait.h"
#include "switcher/menu_background.h"
#include "switcher/switcher_screens.h"

namespace zw {

namespace {

constexpr TextView kSeparator = "╠═════════════════════════════════════════════════════════════╣"_t;

// A table row in white on red with its two-cell black shadow.
void WriteRow(Console& con, TextView row) {
    con.SetBackground(kRed);
    con.SetTextColor(kWhite);
    con.Write(row);
    con.SetTextColor(kBlack);
    con.WriteLine("██"_t);
}

// Megabytes with three decimals from a count of 1000 bytes: "5271, 58" style, 8 characters.
void AppendMegabytes(Text& row, uint32_t kilo) {
    row.AppendDecimal(kilo / 1000, 4);
    row.AppendTruncating(',');
    row.AppendDecimal(kilo % 1000, 3);
}

void WriteCdRomRow(Console& con, char letter) {
    Text row;
    row.Assign("║ CD - ROM    "_t);
    row.AppendTruncating(letter);
    row.AppendTruncating(':');
    row.AppendTruncating("     - Nach CD. -     100 %       0,  0 MByte ║"_t);
    WriteRow(con, row);
}

// One row per hard disk (more than two sectors per cluster) or RAM drive (exactly two), from
// C: on, up to the first drive MS-DOS does not report.
void WriteDriveRows(Switcher& s, const CdRomDrives& cd) {
    for (uint8_t drive = 3; drive <= 26; ++drive) {
        const Regs free = s.pc.GetDiskFreeData(drive);
        if (free.ax == 0xFFFF) return;
        const char letter = static_cast<char>('A' + drive - 1);
        const uint32_t cluster = static_cast<uint32_t>(free.ax) * free.cx;
        const uint32_t totalKilo = cluster * free.dx / 1000;
        const uint32_t freeKilo = cluster * free.bx / 1000;
        if (free.ax < 2 || cd.Names(letter)) continue;
        if (free.ax == 2) WriteRow(s.con, kSeparator);
        Text row;
        row.Assign(free.ax == 2 ? "║ Ramdrive    "_t : "║ Festplatte  "_t);
        row.AppendTruncating(letter);
        row.AppendTruncating(":   "_t);
        AppendMegabytes(row, totalKilo);
        row.AppendTruncating(" MByte     "_t);
        row.AppendDecimal(totalKilo == 0 ? 0 : 100 - freeKilo * 100 / totalKilo, 3);
        row.AppendTruncating(" %    "_t);
        AppendMegabytes(row, freeKilo);
        row.AppendTruncating(" MByte ║"_t);
        WriteRow(s.con, row);
    }
}

}  // namespace

void ShowDriveOverview(Switcher& s) {
    Console& con = s.con;
    CursorOff(con);
    const CdRomDrives cd = FindCdRomDrives(s.pc);

    con.SetWindow(9, 7, 74, 23);
    con.SetBackground(kRed);
    con.SetTextColor(kWhite);
    con.WriteLine("╔═════════════════════════════════════════════════════════════╗"_t);
    WriteRow(con, "║ Laufwerk:  Name:  Gesamtspeicher:  genutzt:   noch freie MB ║"_t);
    WriteRow(con, kSeparator);
    WriteRow(con, "║ Diskette   A: B:    -,--- MByte       - %       Kein Test.  ║"_t);
    WriteDriveRows(s, cd);
    if (cd.count != 0) {
        WriteRow(con, kSeparator);
        WriteCdRomRow(con, cd.first);
        if (cd.count > 1) WriteCdRomRow(con, cd.last);
    }
    con.SetTextColor(kWhite);
    con.Write("╚═════════════════════════════════════════════════════════════╝"_t);
    con.SetTextColor(kBlack);
    con.WriteLine("██"_t);
    con.SetBackground(kBlack);
    con.GotoXY(3, con.CursorRow());  // the shadow row stands two columns to the right
    for (uint8_t i = 0; i < 63; ++i) con.Write(' ');

    RepaintBackgroundRow(con, 24);
    DrawScreen(con, switcher_screens::kDriveOverviewKey);
    WaitForKey(con, kKeySpace);
}

}  // namespace zw
