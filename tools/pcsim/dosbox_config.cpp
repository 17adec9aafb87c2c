// The DOSBox configuration of one run.
#include "tools/pcsim/dosbox_config.h"

#include <sstream>

namespace pcsim::dosbox {

std::string DosboxConfig(const Autoexec& a) {
    std::ostringstream c;
    // Surface output and no sound run without a display; cycles=max keeps a run to seconds
    // (the BIOS tick counter runs in real time whatever the speed).
    c << "[sdl]\noutput=surface\n"
      << "[cpu]\ncycles=max\n"
      << "[mixer]\nnosound=true\n"
      << "[dos]\nkeyboardlayout=none\n"
      << "[autoexec]\n"
      // Nothing may print over the screen the program leaves: echo off, mount messages to nul.
      << "@echo off\n";
    for (const Mount& m : a.mounts) {
        c << "mount " << static_cast<char>(m.letter | 0x20) << ' ' << m.host.string();
        if (m.type == Mount::Type::Floppy) c << " -t floppy";
        if (m.type == Mount::Type::CdRom) c << " -t cdrom";
        if (m.freeData && m.type != Mount::Type::CdRom)
            c << " -size " << m.freeData->cx << ',' << m.freeData->ax << ',' << m.freeData->dx
              << ',' << m.freeData->bx;
        if (!m.label.empty()) c << " -label " << m.label;
        c << " > nul\n";
    }
    c << "imgmount 2 " << a.hd0.string() << " -t hdd -size 512,63,16," << a.hd0Cylinders
      << " -fs none > nul\n";
    c << "mount " << static_cast<char>(kProgramDrive | 0x20) << ' ' << a.programFolder.string()
      << " > nul\n";
    // "ver set 6.22" would mean 6.00; major and minor go separately.
    c << "ver set " << unsigned{a.dosMajor} << ' ' << unsigned{a.dosMinor} << '\n';
    const std::string y = std::string{kProgramDrive} + ":\\";
    c << y << "ZWC4MAP.COM\n";
    c << y << "ZWKEYEND.COM\n";
    if (a.clobberRegisters) c << y << "ZWCLOBBR.COM\n";
    c << a.cwd.substr(0, 2) << '\n';
    c << "cd " << (a.cwd.size() > 2 ? a.cwd.substr(2) : "\\") << '\n';
    c << y << "ZWRUN.COM " << y << " < " << y << "KEYS.BIN\n";
    c << "exit\n";
    return c.str();
}

std::string RunnerJob(char drive, const std::string& program, const std::string& tail) {
    std::string job = std::string{drive} + ":\\" + program;
    job += '\0';
    job += static_cast<char>(tail.size());
    job += tail;
    job += '\r';
    return job;
}

}  // namespace pcsim::dosbox
