// What the DOSBox and QEMU tests share: a private folder per test, PC folders made from
// profiles, and pcsim runs on any engine with what they printed and left behind.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tools/pcsim/engine_run.h"
#include "tools/pcsim/temp_folder.h"

namespace dosbox_test {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline bool Installed(const char* program) {
    return std::system((std::string("command -v ") + program + " > /dev/null 2>&1").c_str()) == 0;
}

inline bool DosboxInstalled() { return Installed("dosbox"); }

// One line that says what is missing for the QEMU runs, "" when nothing is.
inline std::string QemuToolsMissing() {
    for (const char* tool : {"qemu-system-i386", "mcopy", "mattrib"})
        if (!Installed(tool))
            return std::string(tool) + " is missing: apt-get install qemu-system-x86 mtools";
    return "";
}

// The job of one run of a built DOS program, with a 30-second limit; fails the test when the
// program is not built or the key names are not known.
inline pcsim::EngineJob DosJob(const char* program, const char* tail, const char* cwd,
                               const char* keys) {
    pcsim::EngineJob job;
    job.program = pcsim::DosProgramFolder() / program;
    EXPECT_TRUE(fs::exists(job.program)) << job.program;
    job.tail = tail;
    job.cwd = cwd;
    EXPECT_TRUE(sim::ParseKeys(keys, job.keys)) << keys;
    job.limit = std::chrono::seconds(30);
    return job;
}

// Kept, as the engines' own run folders are, when PCSIM_KEEP_STAGING is set: both PCs' disks
// can then be compared by hand.
struct WorkFolder : pcsim::TempFolder {
    WorkFolder() : TempFolder("zwdosboxtest", std::getenv("PCSIM_KEEP_STAGING") != nullptr) {}
};

struct PcsimRun {
    int status = -1;
    std::string out, err;
    std::string dump;  // the --dump file, "" if none was written
};

inline std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// pcsim run FOLDER --engine ENGINE --dump … [--cwd CWD] [--keys KEYS] [--limit SECONDS] --
// PROGRAM ARGS; the tag names the output files in work.
inline PcsimRun RunPcsim(const fs::path& work, const std::string& tag, const fs::path& folder,
                         const std::string& engine, const std::string& cwd,
                         const std::string& keys, const std::string& programAndArgs,
                         unsigned limitSeconds = 0) {
    const fs::path out = work / (tag + ".out"), err = work / (tag + ".err"),
                   dump = work / (tag + ".dump");
    std::string command = std::string(ZW_PCSIM) + " run " + Quote(folder.string());
    command += " --engine " + engine;
    command += " --dump " + Quote(dump.string());
    if (!cwd.empty()) command += " --cwd " + Quote(cwd);
    if (!keys.empty()) command += " --keys " + Quote(keys);
    if (limitSeconds) command += " --limit " + std::to_string(limitSeconds);
    command += " -- " + programAndArgs + " > " + Quote(out.string()) + " 2> " +
               Quote(err.string());
    const int raw = std::system(command.c_str());
    PcsimRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = ReadFile(out);
    run.err = ReadFile(err);
    if (fs::exists(dump)) run.dump = ReadFile(dump);
    return run;
}

// The disk of a PC folder as text: one line per directory and file (path, size, a digest of
// the contents, attributes unless left out), the partition boot sector's digest, then each
// diskette on the shelf.
inline void ListTree(const sim::Pc& pc, const std::string& dosDir, bool attributes,
                     std::ostringstream& out) {
    for (const sim::Entry& e : pc.HostList(dosDir)) {
        const std::string path = (dosDir.back() == '\\' ? dosDir : dosDir + "\\") + e.name;
        out << sim::Cp437ToUtf8(path);
        if (attributes) out << " attr=" << std::hex << int{e.attributes} << std::dec;
        if (e.attributes & zw::kAttrDirectory) {
            out << " <DIR>\n";
            ListTree(pc, path, attributes, out);
        } else {
            out << " size=" << e.size << " digest="
                << std::hash<std::string>{}(pc.HostReadFile(path).value_or("")) << '\n';
        }
    }
}

inline std::string DiskListing(const fs::path& folder, bool attributes) {
    const sim::Pc pc = sim::Pc::LoadFolder(folder);
    std::ostringstream out;
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        if (pc.HasDrive(letter)) ListTree(pc, std::string{letter} + ":\\", attributes, out);
    const auto sector = pc.ReadBootSector();
    out << "boot sector digest="
        << std::hash<std::string>{}(std::string(sector.begin(), sector.end())) << '\n';
    // The shelf: each diskette as it would be in A:.
    for (const std::string& name : pc.ShelfNames()) {
        sim::Pc shelved = sim::Pc::LoadFolder(folder);
        if (shelved.settings().diskette != sim::Diskette::None) shelved.TakeDisketteOut("ZWLISTED");
        shelved.PutDisketteIn(name);
        out << "shelf " << name << ":\n";
        ListTree(shelved, "A:\\", attributes, out);
    }
    return out.str();
}

// The files C4PROBE.COM works on, and what its steps must leave: BOOT-DOS.─── renamed to
// BOOT-W95.─── with its attributes, NEU.─── created, ALT.─── deleted, the directory A───.
inline void PrepareC4Probe(sim::Pc& pc) {
    pc.HostWriteFile("C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4", std::string(512, 's'), 0x21);
    pc.HostWriteFile("C:\\SYSTEME\\ALT.\xC4\xC4\xC4", "alt");
}

inline void ExpectC4ProbeDone(const sim::Pc& pc) {
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4"));
    EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4"), std::string(512, 's'));
    EXPECT_EQ(pc.HostAttributes("C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4"), 0x21);
    EXPECT_EQ(pc.HostReadFile("C:\\SYSTEME\\NEU.\xC4\xC4\xC4"), "neu");
    EXPECT_FALSE(pc.HostAttributes("C:\\SYSTEME\\ALT.\xC4\xC4\xC4"));
    EXPECT_EQ(pc.HostAttributes("C:\\A\xC4\xC4\xC4"), zw::kAttrDirectory);
}

}  // namespace dosbox_test
