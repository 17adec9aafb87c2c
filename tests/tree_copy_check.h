// What the tree copy's tests share: running BuildTrees on the simulated PC, and the changes a
// whole tree copy makes to a disk, so a test can check a finished copy against its sources.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/screen/console.h"
#include "installer/build_trees.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tests/kit/changed_exactly.h"

namespace tree_copy {

using namespace zw::literals;

struct Pair {
    std::string source, target;  // target after the drive letter
};
inline const Pair kPairs[] = {{"C:\\DOS", ":\\DOS-7"}, {"C:\\WINDOWS", ":\\WIN-95"},
                       {"C:\\WINDOWS\\SYSTEM", ":\\WIN-95\\SYSTEM"}};

inline sim::Outcome Build(sim::Pc& pc, char drive, uint8_t& errors) {
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    return sim::RunProgram(
        pc,
        [&](zw::Machine& m) {
            zw::Console con(m);
            zw::BuildTrees(m, con, errors, drive == 'D' ? "D:"_t : "C:"_t);
            m.Exit(0);
        },
        options);
}

inline sim::Pc Plain() {
    sim::Pc pc;
    EXPECT_TRUE(sim::MakeProfile("plain", pc));
    pc.HostMkdir("C:\\SYSTEME");  // where the installer runs
    return pc;
}

// plain cut down to a few files of each kind, so a sweep or an engine run stays short, with one
// file in C:\WINDOWS\SYSTEM, so the last file shown does not hang on the directory order: a hidden read-only
// program, an empty file, a read-only INI file, one of two blocks and a subdirectory.
inline sim::Pc SmallTrees() {
    sim::Pc pc = Plain();
    for (const Pair& pair : kPairs)
        for (const sim::Entry& e : pc.HostList(pair.source))
            if (!(e.attributes & zw::kAttrDirectory) && e.name != "COMMAND.COM" && e.name != "PROTOCOL.INI" &&
                e.name != "WIN.INI" && e.name != "USER.EXE")
                pc.HostRemove(pair.source + "\\" + e.name);
    pc.HostWriteFile("C:\\DOS\\VERSTECK.SYS", "hidden and read-only", 0x23);
    pc.HostWriteFile("C:\\DOS\\LEER.DAT", "");
    pc.HostWriteFile("C:\\WINDOWS\\ZWEI.DAT", std::string(70'000, 'z'));
    pc.HostWriteFile("C:\\WINDOWS\\MSAPPS\\MSINFO.EXE", "not copied");
    pc.HostWriteFile("C:\\CONFIG.ZWO", "FILES=40\r\n");
    pc.HostWriteFile("C:\\AUTOEXEC.ZWO", "PATH C:\\DOS\r\n");
    return pc;
}

// Whether path is a file directly in directory.
inline bool FileIn(const std::string& path, const kit::DiskSnapshot::Entry& entry,
                   const std::string& directory) {
    return path.starts_with(directory + "\\") &&
           path.find('\\', directory.size() + 1) == std::string::npos &&
           !(entry.attributes & zw::kAttrDirectory);
}

// The changes a whole tree copy makes: the three target directories and a copy of every file
// (not subdirectory) of the sources with its attributes; already there, only the contents.
inline std::vector<kit::DiskChange> TreeCopyChanges(const kit::DiskSnapshot& before, char drive) {
    std::vector<kit::DiskChange> changes;
    for (const Pair& pair : kPairs) {
        const std::string target = std::string(1, drive) + pair.target;
        if (!before.entries.count(target)) changes.push_back({kit::DiskChange::Kind::Added, target, 0x10});
        for (const auto& [path, entry] : before.entries) {
            if (!FileIn(path, entry, pair.source)) continue;
            const std::string copy = target + path.substr(pair.source.size());
            const auto old = before.entries.find(copy);
            if (old == before.entries.end()) {
                changes.push_back({kit::DiskChange::Kind::Added, copy, entry.attributes});
                continue;
            }
            if (old->second.bytes != entry.bytes) changes.push_back({kit::DiskChange::Kind::Contents, copy});
            if (old->second.attributes != entry.attributes)
                changes.push_back({kit::DiskChange::Kind::Attributes, copy, entry.attributes});
        }
    }
    return changes;
}

// "" when the disk is before with the whole tree copy made, and nothing else changed; else
// what differs.
inline std::string TreeCopyFaults(const sim::Pc& pc, const kit::DiskSnapshot& before, char drive) {
    const kit::DiskSnapshot after = kit::TakeSnapshot(pc);
    const testing::AssertionResult changes = kit::ChangedExactly(before, after, TreeCopyChanges(before, drive));
    std::string faults = changes ? "" : changes.message();
    for (const Pair& pair : kPairs)
        for (const auto& [path, entry] : before.entries) {
            if (!FileIn(path, entry, pair.source)) continue;
            const std::string copy = std::string(1, drive) + pair.target + path.substr(pair.source.size());
            const auto made = after.entries.find(copy);
            if (made != after.entries.end() && made->second.bytes != entry.bytes)
                faults += copy + " differs from its source; ";
        }
    return faults;
}

}  // namespace tree_copy
