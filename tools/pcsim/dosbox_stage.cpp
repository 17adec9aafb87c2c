// Staging a PC's drives for DOSBox and taking back what a run changed.
#include "tools/pcsim/dosbox_stage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

#include "platform/sim/run.h"
#include "tools/pcsim/dosbox_files.h"

#ifndef ZW_C4_STAND_IN
#error "ZW_C4_STAND_IN (the stand-in byte for C4h, as the DOS helpers use it) must be defined"
#endif

namespace pcsim::dosbox {
namespace fs = std::filesystem;

namespace {

ino_t InodeOf(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0)
        throw std::runtime_error("cannot stat " + path.string());
    return info.st_ino;
}

std::string Join(const std::string& dosDir, const std::string& name) {
    return dosDir.back() == '\\' ? dosDir + name : dosDir + '\\' + name;
}

// True when an ancestor of dosPath is in `removed`.
bool UnderRemoved(const std::string& dosPath, const std::vector<std::string>& removed) {
    for (const std::string& gone : removed)
        if (dosPath.size() > gone.size() && dosPath.starts_with(gone) &&
            dosPath[gone.size()] == '\\')
            return true;
    return false;
}

}  // namespace

char C4StandIn() { return static_cast<char>(ZW_C4_STAND_IN); }

std::string HostName(std::string_view dosName) {
    std::string host(dosName);
    for (char& c : host)
        if (c == '\xC4') c = C4StandIn();
    return host;
}

std::string DosName(std::string_view hostName) {
    std::string dos(hostName);
    for (char& c : dos) {
        if (c == C4StandIn()) c = '\xC4';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return dos;
}

Staging::Staging(fs::path pinFolder) : pinFolder_(std::move(pinFolder)) {
    fs::create_directories(pinFolder_);
}

Staging::~Staging() {
    for (int fd : directoryDescriptors_) ::close(fd);
}

void Staging::Stage(const sim::Pc& pc, char letter, const fs::path& hostRoot) {
    StagedDrive drive{letter, hostRoot, {}, {}};
    fs::create_directory(hostRoot);
    StageDirectory(pc, drive, std::string{letter} + ":\\", hostRoot);
    drives_.push_back(std::move(drive));
}

void Staging::StageDirectory(const sim::Pc& pc, StagedDrive& drive, const std::string& dosDir,
                             const fs::path& hostDir) {
    for (const sim::Entry& entry : pc.HostList(dosDir)) {
        if (entry.attributes & zw::kAttrVolumeLabel) continue;
        const std::string dosPath = Join(dosDir, entry.name);
        // Staged, such a name would be the same host file as its twin with C4h.
        if (entry.name.find(C4StandIn()) != std::string::npos)
            throw std::runtime_error(sim::Cp437ToUtf8(dosPath) +
                                     " holds byte FFh, which the DOSBox engine stages C4h as; "
                                     "run it on the simulator");
        const fs::path host = hostDir / HostName(entry.name);
        const bool directory = entry.attributes & zw::kAttrDirectory;
        if (directory) {
            fs::create_directory(host);
            StageDirectory(pc, drive, dosPath, host);
        } else {
            WriteStaged(host, pc.HostReadFile(dosPath).value_or(""));
        }
        drive.entries[dosPath] = {entry.attributes, directory};
        Pin(drive, dosPath, host, directory);
    }
}

void Staging::Pin(StagedDrive& drive, const std::string& dosPath, const fs::path& host,
                  bool directory) {
    if (directory) {
        const int fd = ::open(host.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0) throw std::runtime_error("cannot open staged folder " + host.string());
        directoryDescriptors_.push_back(fd);
    } else {
        fs::create_hard_link(host, pinFolder_ / std::to_string(pins_++));
    }
    drive.byInode[InodeOf(host)] = dosPath;
}

void Staging::TakeBack(sim::Pc& pc) {
    for (const StagedDrive& drive : drives_) TakeBackDrive(pc, drive);
}

void Staging::TakeBackDrive(sim::Pc& pc, const StagedDrive& drive) {
    struct Now {
        bool directory;
        ino_t inode;
        fs::path host;
    };
    std::map<std::string, Now> now;  // sorted: a directory comes before what it holds
    const std::string root = std::string{drive.letter} + ":\\";
    for (auto it = fs::recursive_directory_iterator(drive.hostRoot);
         it != fs::recursive_directory_iterator(); ++it) {
        const fs::path relative = fs::relative(it->path(), drive.hostRoot);
        std::string dosPath = root;
        for (const fs::path& part : relative) dosPath = Join(dosPath, DosName(part.string()));
        if (!now.emplace(dosPath, Now{it->is_directory(), InodeOf(it->path()), it->path()}).second)
            throw std::runtime_error("two files of the DOSBox run are one MS-DOS name: " +
                                     sim::Cp437ToUtf8(dosPath));
    }

    // Gone, or turned from file into directory or back.
    std::vector<std::string> removed;
    for (const auto& [dosPath, original] : drive.entries) {
        const auto found = now.find(dosPath);
        if (found != now.end() && found->second.directory == original.directory) continue;
        if (UnderRemoved(dosPath, removed)) continue;
        pc.HostRemove(dosPath);
        removed.push_back(dosPath);
    }

    for (const auto& [dosPath, entry] : now) {
        const auto original = drive.entries.find(dosPath);
        const bool stayed = original != drive.entries.end() &&
                            original->second.directory == entry.directory;
        // A renamed entry is its old inode under a new name; it keeps its attributes.
        std::optional<uint8_t> attributes;
        if (stayed) {
            attributes = original->second.attributes;
        } else if (const auto old = drive.byInode.find(entry.inode);
                   old != drive.byInode.end() && !now.contains(old->second)) {
            const Original& was = drive.entries.at(old->second);
            if (was.directory == entry.directory) attributes = was.attributes;
        }

        if (entry.directory) {
            if (stayed) continue;
            pc.HostMkdir(dosPath);
            if (attributes) pc.HostSetAttributes(dosPath, *attributes);
            continue;
        }
        const std::string bytes = ReadStaged(entry.host);
        if (stayed && pc.HostReadFile(dosPath) == bytes) continue;
        pc.HostWriteFile(dosPath, bytes, attributes.value_or(zw::kAttrArchive));
    }
}

}  // namespace pcsim::dosbox
