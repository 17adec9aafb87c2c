// The synthetic files the profiles are built from: the contents of C:\DOS, C:\WINDOWS and
// its SYSTEM directory, the start files of both systems, and filler bytes for programs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

struct ProfileFile {
    std::string name;
    uint8_t attributes;
    std::string bytes;
};

// A short recognisable text ("synthetic SYS.COM for the simulated PC") padded to a size
// that depends on the name, so copies can be told apart from other files by content. For a
// name ending in .COM or .EXE the text follows a tiny program that ends with status 0, so a
// start file that runs it works on a real DOS too.
std::string SyntheticBytes(std::string_view what);
// The same as an .EXE program whatever the name (a program staged under another name).
std::string SyntheticProgram(std::string_view what);

std::vector<ProfileFile> DosDirectoryFiles();       // C:\DOS, about 100
std::vector<ProfileFile> WindowsDirectoryFiles();   // C:\WINDOWS, about 150 (INI files too)
std::vector<ProfileFile> WindowsSystemFiles();      // C:\WINDOWS\SYSTEM, 300
std::vector<ProfileFile> Windows95CommandFiles();   // WIN-95\COMMAND after Windows 95's set-up

// Start files. dosDir and winDir are the directories the lines name ("C:\\DOS" or, after
// the path patcher, "C:\\DOS-7"). The patcher turns only the first C:\DOS of a line, so the
// SHELL line's second path and KEYB's KEYBOARD.SYS name C:\DOS in either.
std::string DosConfigSys(std::string_view dosDir);
std::string DosAutoexecBat(std::string_view dosDir, std::string_view winDir, bool callLine);
// Windows 95's own start files for the tree winDir ("C:\\WIN-95"). Its set-up keeps the
// switcher's call line among its own lines, not first; the guard puts one in front again.
enum class CallLine { None, First, Kept };
std::string Windows95ConfigSys(std::string_view winDir);
std::string Windows95AutoexecBat(std::string_view winDir, CallLine callLine);
std::string Windows95MsdosSys(std::string_view winDir);

// The same INI text for a Windows directory of either tree.
std::string WindowsIni(std::string_view fileName, std::string_view winDir);

}  // namespace sim
