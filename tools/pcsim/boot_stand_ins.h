// What a PC boots for real in QEMU runs of its own drives: its system files, command
// interpreters, drivers and our programs are synthetic bytes nothing could run, so for the
// run each such file holds a stand-in that runs on FreeDOS, and afterwards every file whose
// bytes are a stand-in's holds its original again, wherever the programs renamed or copied
// it to. So the disk after the run compares with the simulated PC's byte for byte.
//   - IO.SYS of either system: the fixture's kernel, a mark of 32 bytes at its end naming the
//     system ("ZW", the name, a number);
//   - COMMAND.COM: FreeCOM;
//   - the CONFIG.SYS a boot reads (made so on the image right before, ConfigFor): the
//     booting system's VERSION= and the lines that load our resident helpers first, then
//     the file; a file with those lines at its head (one a program renamed or made of it)
//     gets them taken off;
//   - a file a CONFIG.SYS loads as a driver: our driver that keeps nothing;
//   - ZWEIWELT, ANLAUFEN, ERSTLAUF, EINBAUEN, REPARIER, LESEN as .EXE or .DAT: the build's.
// Stand-ins of different originals differ (a number in the MZ header's checksum, or after
// a driver's or the kernel's end), so each one gives back exactly its own.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/pc.h"

namespace pcsim::qemu {

struct StandInSources {
    std::string kernel, shell;       // the fixture's KERNEL.SYS and COMMAND.COM
    std::string driver;              // ZWDRIVER.SYS
    std::filesystem::path programs;  // the DOS build's .EXE files
    std::string configLines;         // what a booted CONFIG.SYS gets after VERSION=
};

class BootStandIns {
public:
    explicit BootStandIns(StandInSources sources) : sources_(std::move(sources)) {}

    // Every file of the drive that the boot runs gets its stand-in.
    void PutOn(sim::Pc& pc, char drive);
    // Every file of the drive that holds a stand-in gets its original back.
    void TakeOff(sim::Pc& pc, char drive);
    // The files of the drive that hold a stand-in now (after PutOn).
    std::vector<std::string> StandInsOn(const sim::Pc& pc, char drive) const;
    // The stand-in PutOn gave original, "" for none.
    std::string StandInOf(const std::string& original) const;

    // The system the kernel stand-in's mark names ("MS-DOS 6.22"); "" for no mark.
    static std::string SystemOfMark(std::string_view mark);
    // A CONFIG.SYS as the system's boot reads it: its VERSION= and our lines first (in place
    // of those of an earlier boot).
    std::string ConfigFor(const std::string& system, const std::string& bytes) const;

private:
    // The stand-in of a file's bytes ("" for a file that keeps its own).
    std::string StandInFor(const std::string& bytes);
    std::string ConfigLines(const std::string& system) const;  // what ConfigFor puts first
    std::string WithoutConfigLines(const std::string& bytes) const;
    std::string Numbered(const std::string& key, const std::string& original,
                         std::string standIn);

    StandInSources sources_;
    std::map<std::string, std::string> standIns_;   // kind and original -> stand-in
    std::map<std::string, std::string> originals_;  // stand-in -> original
    std::set<unsigned> numbers_;                     // those the stand-ins carry
};

}  // namespace pcsim::qemu
