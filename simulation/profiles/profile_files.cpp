// Synthetic contents for the profiles. Nothing here is taken from a real system: the
// programs are a few bytes that end at once and a short text padded with filler, the start
// files are typical line sets.
#include "simulation/profiles/profile_files.h"

#include <cstdio>

namespace sim {

namespace {

// The DOS archive bit; 0x21 further down adds the read-only bit 0x01.
constexpr uint8_t kArchive = 0x20;

// The bytes depend on the name alone, not on the directory: HIMEM.SYS comes out identical for
// C:\DOS and C:\WINDOWS.
std::vector<ProfileFile> Programs(std::initializer_list<const char*> names) {
    std::vector<ProfileFile> files;
    for (const char* name : names) files.push_back({name, kArchive, SyntheticBytes(name)});
    return files;
}

// Fills a directory up to count with generated names after the named files.
void FillUp(std::vector<ProfileFile>& files, size_t count, const char* format) {
    // count is the total including the files already there, so a list that has reached it stays as
    // it is. Numbers start at 1 and are not checked against the names present.
    for (unsigned n = 1; files.size() < count; ++n) {
        // Room for an 8.3 name: SYS00001.DLL takes 12 characters and the closing zero. A longer
        // result would be cut off by snprintf.
        char name[16];
        std::snprintf(name, sizeof name, format, n);
        files.push_back({name, kArchive, SyntheticBytes(name)});
    }
}

// mov ax,4C00h; int 21h: a program that ends at once with status 0.
constexpr char kExitCode[] = "\xB8\x00\x4C\xCD\x21";

enum class Form { Data, Com, Exe };

// What a program file starts with, so a start file can run it on a real DOS: the exit code
// for a .COM; for an .EXE a 32-byte header without relocations (code right after it, the
// stack at the image's end) before the same code.
std::string ProgramPrefix(Form form, size_t imageBytes) {
    // The length is given because the second code byte is zero; built as a C string, the code
    // would end after its first byte.
    if (form == Form::Com) return std::string(kExitCode, 5);
    if (form == Form::Data) return "";
    // Fields not set below stay zero: no relocations, and CS:IP 0:0, which starts the program at
    // the first byte after the header, where the exit code lies.
    std::string header(32, '\0');
    // Stores a 16-bit value low byte first, as the EXE header requires; higher bits are dropped.
    const auto word = [&](size_t at, size_t v) {
        header[at] = static_cast<char>(v & 0xFF);
        header[at + 1] = static_cast<char>(v >> 8 & 0xFF);
    };
    const size_t fileBytes = 32 + imageBytes;
    header[0] = 'M';
    header[1] = 'Z';
    // Bytes used in the last 512-byte page, then the number of pages, rounded up. A file of 1000
    // bytes gives 488 and 2; one of 1024 gives 0 and 2, where 0 means the last page is full.
    word(2, fileBytes % 512);
    word(4, (fileBytes + 511) / 512);
    word(8, 2);                            // header paragraphs
    word(10, 16);                          // minimum extra paragraphs: room for the stack
    // The maximum equals the minimum, so the program asks for 256 bytes beyond its image and not
    // for all free memory.
    word(12, 16);
    // Rounded up to whole paragraphs so that the stack cannot overlap the image: 968 bytes give
    // 61, which is offset 976.
    word(14, (imageBytes + 15) / 16);      // SS: right behind the image
    // The stack grows down from the end of its 256 bytes.
    word(16, 256);                         // SP
    return header + std::string(kExitCode, 5);
}

// Text, then 64 to 3063 zero bytes depending on the name, all behind the prefix for the form. For
// SYS.COM the text has 40 bytes and the hash leaves 2472, so 40 + 64 + 2472 = 2576, and 2581 with
// the exit code.
std::string Synthetic(std::string_view what, Form form) {
    std::string bytes = "synthetic " + std::string(what) + " for the simulated PC\r\n";
    unsigned hash = 0;
    // Unsigned arithmetic wraps without error, and the cast keeps characters above 127 from
    // counting as negative.
    for (char c : what) hash = hash * 31 + static_cast<unsigned char>(c);
    bytes.resize(bytes.size() + 64 + hash % 3000, '\0');
    // The 5 is the exit code, which belongs to the image; without it the sizes in the EXE header
    // would be too small.
    return ProgramPrefix(form, bytes.size() + 5) + bytes;
}

}  // namespace

std::string SyntheticBytes(std::string_view what) {
    // Just the ending counts, in capitals: "MS-DOS 6.22 COMMAND.COM" becomes a program, while a
    // name in small letters would be plain data.
    const Form form = what.ends_with(".COM")   ? Form::Com
                      : what.ends_with(".EXE") ? Form::Exe
                                               : Form::Data;
    return Synthetic(what, form);
}

std::string SyntheticProgram(std::string_view what) { return Synthetic(what, Form::Exe); }

std::vector<ProfileFile> DosDirectoryFiles() {
    auto files = Programs({
        "COMMAND.COM", "COUNTRY.SYS", "KEYB.COM", "KEYBOARD.SYS", "SYS.COM", "UNDELETE.EXE",
        "DBLSPACE.EXE", "DBLSPACE.SYS", "DBLSPACE.HLP", "SCANDISK.EXE", "SCANDISK.INI",
        "DEFRAG.EXE", "DEFRAG.HLP", "DOSSHELL.EXE", "DOSSHELL.INI", "DOSSHELL.HLP",
        "DOSSWAP.EXE", "HIMEM.SYS", "EMM386.EXE", "SMARTDRV.EXE", "SMARTMON.EXE",
        "MSCDEX.EXE", "ANSI.SYS", "DISPLAY.SYS", "EGA.CPI", "DRIVER.SYS", "RAMDRIVE.SYS",
        "SETVER.EXE", "POWER.EXE", "INTERLNK.EXE", "INTERSVR.EXE", "ATTRIB.EXE", "CHKDSK.EXE",
        "CHOICE.COM", "DEBUG.EXE", "DELTREE.EXE", "DISKCOMP.COM", "DISKCOPY.COM",
        "DOSKEY.COM", "EDIT.COM", "EDIT.HLP", "EXPAND.EXE", "FC.EXE", "FDISK.EXE", "FIND.EXE",
        "FORMAT.COM", "HELP.COM", "HELP.HLP", "LABEL.EXE", "LOADFIX.COM", "MEM.EXE",
        "MEMMAKER.EXE", "MEMMAKER.HLP", "MODE.COM", "MORE.COM", "MOVE.EXE", "MSAV.EXE",
        "MSBACKUP.EXE", "MSD.EXE", "NLSFUNC.EXE", "PRINT.EXE", "QBASIC.EXE", "QBASIC.HLP",
        "REPLACE.EXE", "RESTORE.EXE", "SHARE.EXE", "SIZER.EXE", "SORT.EXE", "SUBST.EXE",
        "TREE.COM", "UNFORMAT.COM", "VSAFE.COM", "XCOPY.EXE", "APPEND.EXE", "GRAPHICS.COM",
        "GRAPHICS.PRO", "KEYBRD2.SYS", "README.TXT", "NETWORKS.TXT", "OS2.TXT",
    });
    // Added by hand because Programs would give it filler instead of a line that runs. It must
    // come before FillUp to be counted: 80 names and this one leave 19 generated files,
    // DOSHLP01.DAT to DOSHLP19.DAT.
    files.push_back({"DOSSHELL.BAT", kArchive, "@C:\\DOS\\DOSSHELL.EXE %1 %2 %3\r\n"});
    FillUp(files, 100, "DOSHLP%02u.DAT");
    return files;
}

std::vector<ProfileFile> WindowsDirectoryFiles() {
    auto files = Programs({
        "WIN.COM", "PROGMAN.EXE", "WINFILE.EXE", "CONTROL.EXE", "NOTEPAD.EXE", "WRITE.EXE",
        "PBRUSH.EXE", "CALC.EXE", "CLOCK.EXE", "CARDFILE.EXE", "CALENDAR.EXE", "TERMINAL.EXE",
        "PRINTMAN.EXE", "SETUP.EXE", "SOL.EXE", "WINMINE.EXE", "TASKMAN.EXE", "CLIPBRD.EXE",
        "SYSEDIT.EXE", "EMM386.EXE", "HIMEM.SYS", "SMARTDRV.EXE", "MOUSE.COM", "MAIN.GRP",
        "ACCESSOR.GRP", "GAMES.GRP", "STARTUP.GRP", "NETWORK.GRP", "WINHELP.EXE",
        "WINTUTOR.EXE", "README.WRI", "NETWORKS.WRI", "ARCADE.BMP", "CASTLE.BMP",
        "256COLOR.BMP", "LEAVES.BMP", "CHIMES.WAV", "DING.WAV", "TADA.WAV", "CHORD.WAV",
    });
    // CopyFiles in profiles.cpp does not copy these for the new tree but calls WindowsIni again
    // with its directory. An INI file added here with text from elsewhere would lose that text
    // there.
    files.push_back({"WIN.INI", kArchive, WindowsIni("WIN.INI", "C:\\WINDOWS")});
    files.push_back({"SYSTEM.INI", kArchive, WindowsIni("SYSTEM.INI", "C:\\WINDOWS")});
    files.push_back({"PROGMAN.INI", kArchive, WindowsIni("PROGMAN.INI", "C:\\WINDOWS")});
    files.push_back({"CONTROL.INI", kArchive, WindowsIni("CONTROL.INI", "C:\\WINDOWS")});
    // A read-only INI file, as some network set-ups leave one.
    files.push_back({"PROTOCOL.INI", 0x21, WindowsIni("PROTOCOL.INI", "C:\\WINDOWS")});
    // 40 programs and five INI files are present, so 105 help files follow.
    FillUp(files, 150, "WINH%04u.HLP");
    return files;
}

std::vector<ProfileFile> WindowsSystemFiles() {
    auto files = Programs({
        "KRNL386.EXE", "KRNL286.EXE", "USER.EXE", "GDI.EXE", "VGA.DRV", "KEYBOARD.DRV",
        "MOUSE.DRV", "SOUND.DRV", "SYSTEM.DRV", "COMM.DRV", "MMSYSTEM.DLL", "SHELL.DLL",
        "COMMDLG.DLL", "OLECLI.DLL", "OLESVR.DLL", "DDEML.DLL", "TOOLHELP.DLL", "VER.DLL",
        "LZEXPAND.DLL", "WIN386.EXE", "WINOA386.MOD", "VGAFULL.3GR", "DOSAPP.FON",
        "VGASYS.FON", "VGAFIX.FON", "VGAOEM.FON", "SERIFE.FON", "SSERIFE.FON", "COURE.FON",
        "CPWIN386.CPL", "MAIN.CPL", "DRIVERS.CPL", "VTDAPI.386", "WSHELL.DLL",
    });
    FillUp(files, 300, "SYS%05u.DLL");
    return files;
}

// These names also occur in DosDirectoryFiles and so have the same bytes there; a comparison by
// content cannot tell the two sets apart.
std::vector<ProfileFile> Windows95CommandFiles() {
    return Programs({"ATTRIB.EXE", "CHKDSK.EXE", "DEBUG.EXE", "DELTREE.EXE", "DISKCOPY.COM",
                     "EDIT.COM", "FORMAT.COM", "KEYB.COM", "MODE.COM", "MORE.COM", "SYS.COM",
                     "XCOPY.EXE", "COUNTRY.SYS", "KEYBOARD.SYS", "SCANDISK.EXE"});
}

std::string DosConfigSys(std::string_view dosDir) {
    const std::string d(dosDir);
    // HIMEM.SYS stands before EMM386.EXE, which needs the extended memory it manages.
    return "DEVICE=" + d + "\\HIMEM.SYS\r\n"
           "DEVICE=" + d + "\\EMM386.EXE NOEMS\r\n"
           "DOS=HIGH,UMB\r\n"
           "FILES=40\r\n"
           "BUFFERS=20\r\n"
           "COUNTRY=049,437," + d + "\\COUNTRY.SYS\r\n"
           "SHELL=" + d + "\\COMMAND.COM C:\\DOS\\ /P\r\n";
}

std::string DosAutoexecBat(std::string_view dosDir, std::string_view winDir, bool callLine) {
    const std::string d(dosDir), w(winDir);
    // The call line comes ahead of @ECHO OFF, making it the first line of the file. The
    // std::string around the choice lets + join it to the literals.
    return std::string(callLine ? "ZWEIWELT ZWEIWELT\r\n" : "") +
           "@ECHO OFF\r\n"
           "PROMPT $P$G\r\n"
           "PATH " + w + ";" + d + "\r\n"
           "SET TEMP=" + d + "\r\n"
           "LH " + d + "\\KEYB GR,,C:\\DOS\\KEYBOARD.SYS\r\n"
           "LH " + d + "\\SMARTDRV.EXE /X\r\n";
}

std::string Windows95ConfigSys(std::string_view winDir) {
    const std::string w(winDir);
    return "DEVICE=" + w + "\\HIMEM.SYS\r\n"
           "DOS=HIGH,UMB\r\n"
           "COUNTRY=049,850," + w + "\\COMMAND\\COUNTRY.SYS\r\n";
}

std::string Windows95AutoexecBat(std::string_view winDir, CallLine callLine) {
    const std::string w(winDir);
    const std::string call = "ZWEIWELT ZWEIWELT\r\n";
    // At most one of the two places yields the call line: First puts it at the very top, Kept
    // between SET PATH and KEYB, None leaves both empty.
    return std::string(callLine == CallLine::First ? call : "") +
           "@ECHO OFF\r\n"
           "SET PATH=" + w + ";" + w + "\\COMMAND\r\n" +
           (callLine == CallLine::Kept ? call : "") +
           "KEYB GR,," + w + "\\COMMAND\\KEYBOARD.SYS\r\n";
}

std::string Windows95MsdosSys(std::string_view winDir) {
    const std::string w(winDir);
    // Windows 95 reads MSDOS.SYS as text, and the semicolon makes this line a comment. The boot
    // drive below stays C whatever winDir names.
    return ";synthetic Windows 95 MSDOS.SYS for the simulated PC\r\n"
           "[Paths]\r\n"
           "WinDir=" + w + "\r\n"
           "WinBootDir=" + w + "\r\n"
           "HostWinBootDrv=C\r\n"
           "[Options]\r\n"
           "BootGUI=1\r\n";
}

std::string WindowsIni(std::string_view fileName, std::string_view winDir) {
    const std::string w(winDir);
    // The wallpaper is a file that WindowsDirectoryFiles creates, as are the three groups of
    // PROGMAN.INI.
    if (fileName == "WIN.INI")
        return "[windows]\r\nload=\r\nrun=\r\nBeep=yes\r\n\r\n[Desktop]\r\nWallpaper=" + w +
               "\\LEAVES.BMP\r\n\r\n[Extensions]\r\ntxt=notepad.exe ^.txt\r\n";
    if (fileName == "SYSTEM.INI")
        return "[boot]\r\nshell=progman.exe\r\nsystem.drv=system.drv\r\n\r\n[386Enh]\r\n"
               "device=*vpicd\r\nPagingFile=" + w + "\\386SPART.PAR\r\n";
    if (fileName == "PROGMAN.INI")
        return "[Settings]\r\nWindow=60 28 565 388 1\r\n\r\n[Groups]\r\nGroup1=" + w +
               "\\MAIN.GRP\r\nGroup2=" + w + "\\ACCESSOR.GRP\r\nGroup3=" + w + "\\GAMES.GRP\r\n";
    // Any other name gets a section called after its part before the dot: PROTOCOL.INI gives
    // [PROTOCOL] and a path line. Without a dot, find returns npos and substr takes the whole
    // name.
    return "[" + std::string(fileName.substr(0, fileName.find('.'))) + "]\r\npath=" + w + "\r\n";
}

}  // namespace sim
