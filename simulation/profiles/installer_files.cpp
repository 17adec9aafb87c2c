/*
 * Builds the expected batch file texts in memory and returns them as CP437 bytes. Both public
 * functions list their lines in UTF-8 and hand them to Cp437Lines, which ends each with CR LF and
 * converts the joined text once. Nothing is written to disk here.
 */
#include "simulation/profiles/installer_files.h"

#include <initializer_list>

#include "platform/sim/run.h"

namespace sim {

namespace {

std::string Cp437Lines(std::initializer_list<std::string> lines) {
    std::string utf8;
    for (const std::string& line : lines) utf8 += line + "\r\n";
    std::string cp437;
    Utf8ToCp437(utf8, cp437);
    return cp437;
}

// The dash takes three bytes in UTF-8, so it is appended as a string; width counts characters, not
// bytes.
std::string Rule(size_t blanks, size_t width) {
    std::string rule = "ECHO" + std::string(blanks, ' ');
    for (size_t i = 0; i < width; ++i) rule += "─";
    return rule;
}

constexpr const char* kClosing = "ECHO              LESEN UND TASTEN DIE TASTE  STRG + UNTBR  DRÜCKEN.";

}  // namespace

std::string GuardBatchFile(std::string_view tool) {
    if (tool == "DBLSPACE")
        return Cp437Lines({"ECHO OFF", "CLS", "ECHO.",
                           "ECHO Dieser Aufruf würde die Windows-95-Dateien und Zweiwelt beschädigen, deshalb",
                           "ECHO     wurde die DBLSPACE.EXE wurde vorsichtshalber umbenannt in DBLSPACE.EX- .",
                           "ECHO.", "ECHO        Im Windows-95 hat lautet der Befehl DriveSpace, aber Vorsicht.",
                           "ECHO.", "ECHO.", "ECHO       PC ZWEIWELT IST MIT DEM DBLSPACE- UND DRIVESPACE AUFRUF ZERSTÖRT.",
                           Rule(7, 65), "ECHO.", "ECHO.", kClosing, "PAUSE >NUL"});
    // SCANDISK and DEFRAG: the same twelve lines around the tool's name.
    const std::string name(tool);
    // SCANDISK is two letters longer than DEFRAG, so indents and rule differ to keep the lines
    // centred. The rule underlines the name plus " von Windows-95": 8 + 15 = 23 dashes after 11 +
    // 34 = 45 blanks, for DEFRAG 21 after 46.
    const bool scandisk = tool == "SCANDISK";
    return Cp437Lines({"ECHO OFF", "CLS", "ECHO.",
                       "ECHO     Dieser Aufruf würde die Windows-95-Dateien beschädigen, deshalb wurde",
                       std::string(scandisk ? "ECHO       die " : "ECHO         die ") + name +
                           ".EXE wurde vorsichtshalber umbenannt in " + name + ".EX- .",
                       "ECHO.",
                       std::string(scandisk ? "ECHO           " : "ECHO            ") +
                           "Benutzen Sie bitte nur den Aufruf " + name + " von Windows-95.",
                       scandisk ? Rule(45, 23) : Rule(46, 21), "ECHO.", "ECHO.", kClosing, "PAUSE >NUL"});
}

std::string DosshellBat(char drive) {
    // Drive and directory are set first because SHELLB and SHELLC are called without a path.
    // ERRORLEVEL 255 skips SHELLC, but both ways reach BREAK=ON.
    return Cp437Lines({std::string("@") + drive + ":", "@CD\\", "@CD DOS-7", "@SHELLB DOSSHELL",
                       "@IF ERRORLEVEL 255 GOTO END", ":COMMON", "@BREAK=OFF",
                       "@SHELLC /TRAN/COLOR/DOS/MENU/MUL/SND/MEU:SHELL.MEU/CLR:SHELL.CLR/PROMPT/MAINT/EXIT/SWAP/DATE",
                       ":END", "@BREAK=ON"});
}

}  // namespace sim
