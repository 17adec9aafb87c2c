// The staged PC with what the floppy builder writes, written by hand so the programs' own
// results can be compared against it, never made by running them.
#include "simulation/profiles/floppy_made.h"

#include <initializer_list>
#include <string>

#include "common/disk/catalogue.h"
#include "simulation/profiles/marker_texts.h"
#include "simulation/profiles/rescue_floppy.h"
#include "simulation/profiles/staged.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr uint8_t kMarker = kAttrReadOnly | kAttrArchive;

std::string Lines(std::initializer_list<const char*> lines) {
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\r\n";
    return text;
}

void WriteMarkers(Pc& pc, const std::string& directory) {
    for (const char* suffix : {"001", "DAT"})
        pc.HostWriteFile(directory + "\\NOTKENN." + suffix, FirstRunMarker(suffix), kMarker);
}

}  // namespace

void MakeFloppyMade(Pc& pc) {
    const std::string systeme(kDirSystemeC.data(), kDirSystemeC.size());
    StageInstallation(pc);

    // The floppy first, then the start files set aside and the substitutes in their place.
    pc.PutDisketteIn(kNewDisketteName);
    WriteFirstRunFloppy(pc);
    pc.HostWriteFile("C:\\CONFIG.ZWO", *pc.HostReadFile("C:\\CONFIG.SYS"), *pc.HostAttributes("C:\\CONFIG.SYS"));
    pc.HostWriteFile("C:\\AUTOEXEC.ZWO", *pc.HostReadFile("C:\\AUTOEXEC.BAT"),
                     *pc.HostAttributes("C:\\AUTOEXEC.BAT"));
    pc.HostWriteFile("C:\\CONFIG.SYS",
                     Lines({"BREAK=ON", "BUFFERS=30", "FILES=30", "LASTDRIVE=K",
                            "COUNTRY=49,,C:\\DOS\\COUNTRY.SYS", "SHELL=C:\\DOS\\COMMAND.COM /P /E:512"}));
    pc.HostWriteFile("C:\\AUTOEXEC.BAT",
                     Lines({"@ECHO OFF", "SET COMSPEC=C:\\DOS\\COMMAND.COM", "VERIFY OFF",
                            "PATH C:;C:\\DOS;C:\\WINDOWS;C:\\SYSTEME", "PROMPT $p$g",
                            "KEYB GR,,C:\\DOS\\KEYBOARD.SYS", "C:", "CD\\", "CD SYSTEME",
                            "EINBAUEN D D"}));

    WriteMarkers(pc, systeme);
    WriteMarkers(pc, "A:\\SYSTEME");
    pc.state().SortDirectories();
    pc.TakeDisketteOut("RESCUE");
}

}  // namespace sim
