// Opening and saving PC folders for the commands, with the host's errors turned into messages.
// A command holds the folder's lock from its load to its end, so commands on one PC folder
// run one after the other.
#include "tools/pcsim/pc_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <filesystem>
#include <iostream>
#include <set>

#include "platform/sim/dos_names.h"
#include "platform/sim/run.h"
#include "tools/pcsim/cli.h"
#include "tools/pcsim/cut_disks.h"

namespace pcsim {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = "pc.lock";

// Takes the folder's lock for the rest of the process, waiting while another command has
// it. The descriptor stays open (and is not inherited by DOSBox) until the process ends.
bool LockFolder(const std::string& folder) {
    static std::set<fs::path> held;
    std::error_code ec;
    const fs::path key = fs::weakly_canonical(folder, ec);
    if (held.contains(key)) return true;
    const std::string path = (fs::path(folder) / kLockFile).string();
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS)) {
        // A folder this user may only read: nothing is saved, but ls and cat still work.
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0 && errno == ENOENT) return true;
    }
    if (fd < 0) {
        std::cerr << "pcsim: cannot lock " << folder << ": " << std::strerror(errno) << '\n';
        return false;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        std::cerr << "pcsim: waiting for another pcsim command on " << folder << '\n';
        while (::flock(fd, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            std::cerr << "pcsim: cannot lock " << folder << ": " << std::strerror(errno) << '\n';
            ::close(fd);
            return false;
        }
    }
    held.insert(key);
    return true;
}

// Ctrl-C, a hang-up or a kill during a save takes effect once the save is done.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t ending;
        sigemptyset(&ending);
        for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&ending, signal);
        ::sigprocmask(SIG_BLOCK, &ending, &saved_);
    }
    ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &saved_, nullptr); }

private:
    sigset_t saved_;
};

}  // namespace

bool LockPcFolder(const std::string& folder) { return LockFolder(folder); }

int CheckCutDisks(const std::string& folder, char letter) {
    int status = kOk;
    for (const CutDisk& disk : CurrentCutDisks(folder)) {
        if (letter && disk.letter != letter) continue;
        if (disk.readable) {
            Warn(DescribeCutDisk(disk));
            continue;
        }
        std::cerr << "pcsim: " << DescribeCutDisk(disk)
                  << "; its files in the folder are those of before the cut\n";
        status = kFailed;
    }
    return status;
}

std::optional<sim::Pc> OpenPcFolder(const std::string& folder, int* failure) {
    std::error_code ec;
    if (failure) *failure = kBadArguments;
    if (!fs::is_directory(folder, ec)) {
        std::cerr << "pcsim: no PC folder " << folder << '\n';
        return std::nullopt;
    }
    if (failure) *failure = kFailed;
    if (!LockFolder(folder)) return std::nullopt;
    try {
        std::vector<std::string> warnings;
        const SignalsHeld held;  // the load may finish a save cut short
        sim::Pc pc = sim::Pc::LoadFolder(folder, &warnings);
        for (const std::string& warning : warnings) Warn(warning);
        return pc;
    } catch (const std::exception& e) {
        std::cerr << "pcsim: " << folder << " is not a PC folder: " << e.what() << '\n';
        return std::nullopt;
    }
}

bool SavePcFolder(const sim::Pc& pc, const std::string& folder) {
    try {
        fs::create_directories(folder);
        if (!LockFolder(folder)) return false;
        const SignalsHeld held;
        pc.SaveFolder(folder);
        return true;
    } catch (const std::exception& e) {
        std::cerr << "pcsim: cannot save " << folder << ": " << e.what() << '\n';
        return false;
    }
}

std::optional<std::string> DosPathArgument(std::string_view utf8) {
    std::string path;
    if (!sim::Utf8ToCp437(utf8, path)) {
        std::cerr << "pcsim: " << utf8 << " has a character code page 437 does not have\n";
        return std::nullopt;
    }
    if (path.size() >= 2 && path[0] >= 'a' && path[0] <= 'z')
        path[0] = static_cast<char>(path[0] - 'a' + 'A');
    if (path.size() < 2 || path[1] != ':' || path[0] < 'A' || path[0] > 'Z') {
        std::cerr << "pcsim: " << utf8 << " is not a DOS path with a drive (C:\\...)\n";
        return std::nullopt;
    }
    for (char& c : path)
        if (c == '/') c = '\\';
    if (path.size() > 2 && path[2] != '\\') {
        std::cerr << "pcsim: " << utf8 << " does not start at the drive's root (C:\\...)\n";
        return std::nullopt;
    }
    while (path.size() > 3 && path.back() == '\\') path.pop_back();
    if (path.size() == 2) path += '\\';
    return path;
}

bool IsDriveRoot(std::string_view dosPath) { return dosPath.size() == 3 && dosPath[2] == '\\'; }

int CheckWholeDosPath(std::string_view dosPath) {
    if (sim::IsWholeDosPath(dosPath)) return kOk;
    std::cerr << "pcsim: " << sim::Cp437ToUtf8(dosPath)
              << " is no 8.3 name (at most 8 characters, a dot and 3)\n";
    return kFailed;
}

int CheckRunDirectory(const sim::Pc& pc, std::string_view cwd) {
    if (const int status = CheckWholeDosPath(cwd)) return status;
    if (!IsDirectoryOn(pc, cwd))
        return BadArguments("the PC has no directory " + sim::Cp437ToUtf8(cwd));
    return kOk;
}

bool IsDirectoryOn(const sim::Pc& pc, std::string_view dosPath) {
    const sim::Settings& s = pc.settings();
    const char drive = dosPath[0];
    const bool cdrom = s.cdromCount != 0 && drive >= s.cdromFirst &&
                       drive < s.cdromFirst + s.cdromCount;
    if (!pc.HasDrive(drive) || cdrom || (drive == 'A' && s.diskette == sim::Diskette::None))
        return false;
    if (IsDriveRoot(dosPath)) return true;
    const std::optional<uint8_t> attributes = pc.HostAttributes(dosPath);
    return attributes && (*attributes & zw::kAttrDirectory);
}

}  // namespace pcsim
