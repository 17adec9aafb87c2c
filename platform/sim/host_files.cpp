// Checked host file access for the PC folder.
#include "platform/sim/host_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace sim {

namespace fs = std::filesystem;

namespace {

// Starts with a dot, so no MS-DOS name can be one.
constexpr std::string_view kTemporaryPrefix = ".pcsim-new-";

[[noreturn]] void Fail(const std::string& what, const fs::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

unsigned gFailFrom = 0;  // FailHostWritesFrom: 0 = never
unsigned gKillAt = 0;    // KillAtHostWrite: 0 = never
unsigned gWrites = 0;

// Counts one write-class operation; ends the process or throws if the sweep says so.
void CountWrite(const fs::path& path) {
    if (gFailFrom == 0 && gKillAt == 0) return;
    ++gWrites;
    if (gKillAt != 0 && gWrites == gKillAt) ::kill(::getpid(), SIGKILL);
    if (gFailFrom == 0 || gWrites < gFailFrom) return;
    errno = ENOSPC;
    Fail("cannot write", path);
}

}  // namespace

std::optional<uint64_t> RegularFileSize(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return static_cast<uint64_t>(info.st_size);
}

std::string ReadRegularFile(const fs::path& path, std::optional<uint64_t> expectedSize) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) Fail("cannot read", path);
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        throw std::runtime_error(path.string() + " is not a regular file");
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    if (expectedSize && size != *expectedSize) {
        ::close(fd);
        throw std::runtime_error(path.string() + " changed size since the PC was loaded");
    }
    std::string bytes(size, '\0');
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            if (n == 0) throw std::runtime_error(path.string() + " got shorter while read");
            Fail("cannot read", path);
        }
        done += static_cast<size_t>(n);
    }
    ::close(fd);
    return bytes;
}

void WriteNewFile(const fs::path& path, std::string_view bytes) {
    CountWrite(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) Fail("cannot write", path);
    const auto fail = [&](const char* what) {
        const int error = errno;
        ::unlink(path.c_str());
        errno = error;
        Fail(what, path);
    };
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;
            ::close(fd);
            fail("cannot write");
        }
        done += static_cast<size_t>(n);
    }
    // No fsync: the save's journal guards against an interrupted or killed pcsim, which is
    // what happens to a test tool; syncing every file of a PC costs seconds a save.
    if (::close(fd) != 0) fail("cannot write");
}

void RenameHostEntry(const fs::path& from, const fs::path& to) {
    CountWrite(to);
    if (::rename(from.c_str(), to.c_str()) != 0) Fail("cannot rename " + from.string() + " to", to);
}

void MakeHostFolder(const fs::path& path) {
    CountWrite(path);
    if (::mkdir(path.c_str(), 0777) != 0) Fail("cannot make the folder", path);
}

void RemoveHostEntry(const fs::path& path) {
    CountWrite(path);
    fs::remove_all(path);
}

void FailHostWritesFrom(unsigned nth) {
    gFailFrom = nth;
    gWrites = 0;
}

void KillAtHostWrite(unsigned nth) {
    gKillAt = nth;
    gWrites = 0;
}

bool IsTemporaryName(std::string_view name) { return name.starts_with(kTemporaryPrefix); }

}  // namespace sim
