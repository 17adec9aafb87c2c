// The boot diskette and the tools diskette of a QEMU run.
#include "tools/pcsim/qemu_boot.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "platform/sim/run.h"
#include "tools/pcsim/dosbox_config.h"
#include "tools/pcsim/dosbox_files.h"
#include "tools/pcsim/engine_run.h"

#ifndef ZW_FREEDOS_DISKETTE
#error "ZW_FREEDOS_DISKETTE (the FreeDOS boot diskette of the test machine) must be defined"
#endif

namespace pcsim::qemu {
namespace fs = std::filesystem;

namespace {

std::string Lines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::string ConfigSys(const BootSetup& s) {
    char version[16];
    std::snprintf(version, sizeof version, "%u.%02u", unsigned{s.dosMajor}, unsigned{s.dosMinor});
    // /MSG keeps the shell's messages in memory: drive A: changes before the program starts.
    return Lines({"SWITCHES=/N", "FILES=30", "BUFFERS=20", "LASTDRIVE=Z",
                  std::string("VERSION=") + version, s.ctrlBreak ? "BREAK=ON" : "BREAK=OFF",
                  "SHELL=A:\\COMMAND.COM A:\\ /E:512 /MSG /P"});
}

std::string AutoexecBat(const BootSetup& s) {
    std::string mpx = "B:\\ZWMPX.COM ";
    mpx += s.diskCache ? 'S' : '-';
    mpx += s.cdromCount ? s.cdromFirst : '-';
    mpx += static_cast<char>('0' + s.cdromCount);
    return Lines({"@ECHO OFF", mpx, s.cwd.substr(0, 2),
                  "CD " + (s.cwd.size() > 2 ? s.cwd.substr(2) : std::string("\\")),
                  "B:\\ZWQRUN.COM B:\\"});
}

}  // namespace

fs::path FreedosDiskette() {
    const char* path = std::getenv("PCSIM_FREEDOS_DISKETTE");
    return path && *path ? fs::path(path) : fs::path(ZW_FREEDOS_DISKETTE);
}

void MakeBootDiskette(DiskImage& image, const BootSetup& setup, const Mtools& mtools,
                      const fs::path& scratch) {
    const fs::path fixture = FreedosDiskette();
    const std::array<uint8_t, 512> bootSector = ReadImageSector(fixture, 0);
    image.fat = sim::ReadParameterBlock(bootSector);
    FormatImage(image, bootSector, "");
    fs::create_directories(scratch);
    const std::string target = std::string{image.mtoolsDrive} + ":/";
    for (const char* file : {"KERNEL.SYS", "COMMAND.COM"}) {
        mtools.Must({"mcopy", "-n", "-i", fixture.string(), std::string("::") + file,
                     (scratch / file).string()});
        mtools.Must({"mcopy", "-n", (scratch / file).string(), target});
    }
    dosbox::WriteStaged(scratch / "CONFIG.SYS", ConfigSys(setup));
    dosbox::WriteStaged(scratch / "AUTOEXEC.BAT", AutoexecBat(setup));
    mtools.Must({"mcopy", "-n", (scratch / "CONFIG.SYS").string(),
                 (scratch / "AUTOEXEC.BAT").string(), target});
    // A start directory on A: is made on this diskette too, so AUTOEXEC.BAT's CD gets there:
    // the kernel keeps a drive's current directory through the change of diskette that puts
    // the PC's own in before the program starts (on the boot diskette's root alone, a start in
    // A:\SYSTEME was one in A:\).
    if (setup.cwd.starts_with("A:\\") && setup.cwd.size() > 3) {
        std::string level = target;  // each directory of the path, outermost first
        for (const char c : sim::Cp437ToUtf8(setup.cwd.substr(3)) + '\\') {
            if (c == '\\') mtools.Must({"mmd", level});
            level += c == '\\' ? '/' : c;
        }
    }
}

void MakeToolsDiskette(const DiskImage& image, const fs::path& program, const std::string& tail,
                       const Mtools& mtools, const fs::path& scratch) {
    FormatImage(image, PlainBootSector(image.fat), "");
    fs::create_directories(scratch);
    const fs::path job = scratch / "JOB.BIN";
    dosbox::WriteStaged(job, dosbox::RunnerJob('B', program.filename().string(), tail));
    const fs::path helpers = DosProgramFolder();
    mtools.Must({"mcopy", "-n", program.string(), (helpers / "ZWQRUN.COM").string(),
                 (helpers / "ZWMPX.COM").string(), job.string(),
                 std::string{image.mtoolsDrive} + ":/"});
}

}  // namespace pcsim::qemu
