// A PC's drives as host folders DOSBox can mount, and what a run changed taken back into the
// PC. DOSBox refuses byte C4h in file names, so staged names carry a stand-in byte instead
// (the resident filter ZWC4MAP.COM maps the program's names the same way). A name that holds
// the stand-in byte itself is refused on both sides, so it cannot meet its twin with C4h.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sim/pc.h"

namespace pcsim::dosbox {

// The byte that stands for C4h in staged names, the one the DOS helpers were built with.
char C4StandIn();

// One DOS name component on the host and back: C4h <-> the stand-in, upper case on the way
// back (DOSBox keeps the case a program wrote).
std::string HostName(std::string_view dosName);
std::string DosName(std::string_view hostName);

// The drives of one run, staged. Every staged file keeps a second hard link and every staged
// directory an open descriptor until TakeBack, so a file DOSBox renamed is still known by its
// inode and no inode of a deleted one is reused meanwhile.
class Staging {
public:
    explicit Staging(std::filesystem::path pinFolder);
    ~Staging();
    Staging(const Staging&) = delete;
    Staging& operator=(const Staging&) = delete;

    // Writes drive `letter` of pc into hostRoot (which must not exist yet).
    void Stage(const sim::Pc& pc, char letter, const std::filesystem::path& hostRoot);

    // Makes pc's staged drives what the host folders hold now: files and directories DOSBox
    // created, renamed or deleted, contents rewritten. Files that still exist (or were renamed)
    // keep their attributes, new ones get the archive bit.
    void TakeBack(sim::Pc& pc);

private:
    struct Original {
        uint8_t attributes;
        bool directory;
    };
    struct StagedDrive {
        char letter;
        std::filesystem::path hostRoot;
        std::map<std::string, Original> entries;  // by DOS path, "C:\DOS\KEYB.COM"
        std::map<ino_t, std::string> byInode;     // DOS path of each staged entry
    };

    void StageDirectory(const sim::Pc& pc, StagedDrive& drive, const std::string& dosDir,
                        const std::filesystem::path& hostDir);
    void Pin(StagedDrive& drive, const std::string& dosPath, const std::filesystem::path& host,
             bool directory);
    static void TakeBackDrive(sim::Pc& pc, const StagedDrive& drive);

    std::filesystem::path pinFolder_;
    unsigned pins_ = 0;
    std::vector<int> directoryDescriptors_;
    std::vector<StagedDrive> drives_;
};

}  // namespace pcsim::dosbox
