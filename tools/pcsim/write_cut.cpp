// The NBD server behind a write cut: the fixed newstyle handshake, the options QEMU asks for
// (GO, or EXPORT_NAME from an older client; every other one refused, so the replies stay the
// simple ones), then reads, writes and flushes against the image file.
#include "tools/pcsim/write_cut.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace pcsim::qemu {
namespace fs = std::filesystem;

namespace {

constexpr uint64_t kServerMagic = 0x4e42444d41474943;  // "NBDMAGIC"
constexpr uint64_t kOptionMagic = 0x49484156454f5054;  // "IHAVEOPT"
constexpr uint64_t kReplyMagic = 0x0003e889045565a9;
constexpr uint32_t kRequestMagic = 0x25609513, kSimpleReplyMagic = 0x67446698;
constexpr uint16_t kFixedNewstyle = 1, kNoZeroes = 2;
constexpr uint32_t kOptExportName = 1, kOptAbort = 2, kOptInfo = 6, kOptGo = 7;
constexpr uint32_t kRepAck = 1, kRepInfo = 3, kRepErrUnsupported = 0x80000001;
constexpr uint16_t kHasFlags = 1, kReadOnly = 2, kSendFlush = 4;
constexpr uint16_t kCmdRead = 0, kCmdWrite = 1, kCmdDisconnect = 2, kCmdFlush = 3,
                   kCmdWriteZeroes = 6;
constexpr uint32_t kEperm = 1, kEio = 5, kEinval = 22;

bool ReadAll(int fd, void* into, size_t count) {
    auto* bytes = static_cast<uint8_t*>(into);
    while (count > 0) {
        const ssize_t n = ::read(fd, bytes, count);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const void* from, size_t count) {
    const auto* bytes = static_cast<const uint8_t*>(from);
    while (count > 0) {
        const ssize_t n = ::send(fd, bytes, count, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes += n;
        count -= static_cast<size_t>(n);
    }
    return true;
}

// Big-endian fields, as the protocol has them.
class Message {
public:
    Message& U16(uint64_t v) { return Put(v, 2); }
    Message& U32(uint64_t v) { return Put(v, 4); }
    Message& U64(uint64_t v) { return Put(v, 8); }
    bool SendTo(int fd) const { return WriteAll(fd, bytes_.data(), bytes_.size()); }

private:
    Message& Put(uint64_t v, int size) {
        for (int i = size - 1; i >= 0; --i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    std::vector<uint8_t> bytes_;
};

uint64_t Field(const uint8_t* at, int size) {
    uint64_t v = 0;
    for (int i = 0; i < size; ++i) v = v << 8 | at[i];
    return v;
}

bool OptionReply(int fd, uint32_t option, uint32_t type, const Message& data, size_t length) {
    return Message().U64(kReplyMagic).U32(option).U32(type).U32(length).SendTo(fd) &&
           (length == 0 || data.SendTo(fd));
}

}  // namespace

struct WriteCut::Export {
    fs::path image, socket;
    bool readOnly = false;
    int file = -1, listener = -1;
    std::atomic<int> connection{-1};
    uint64_t size = 0;
};

WriteCut::WriteCut(uint64_t cutAt, fs::path folder) : cutAt_(cutAt), folder_(std::move(folder)) {
    if (::pipe(stopPipe_) != 0) throw std::runtime_error("write cut: no pipe");
}

WriteCut::~WriteCut() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    armed_.notify_all();
    const char stop = 1;
    [[maybe_unused]] const ssize_t ignored = ::write(stopPipe_[1], &stop, 1);
    for (const auto& disk : exports_) {
        const int connection = disk->connection.load();
        if (connection >= 0) ::shutdown(connection, SHUT_RDWR);
    }
    for (std::thread& thread : threads_) thread.join();
    for (const auto& disk : exports_) {
        if (disk->file >= 0) ::close(disk->file);
        if (disk->listener >= 0) ::close(disk->listener);
        std::error_code ignoredError;
        fs::remove(disk->socket, ignoredError);
    }
    ::close(stopPipe_[0]);
    ::close(stopPipe_[1]);
}

std::string WriteCut::Serve(const fs::path& image, bool readOnly) {
    auto disk = std::make_unique<Export>();
    disk->image = image;
    disk->readOnly = readOnly;
    disk->socket = folder_ / ("nbd" + std::to_string(exports_.size()) + ".sock");
    disk->file = ::open(image.c_str(), readOnly ? O_RDONLY : O_RDWR);
    if (disk->file < 0) throw std::runtime_error("write cut: cannot open " + image.string());
    disk->size = fs::file_size(image);

    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (disk->socket.string().size() >= sizeof address.sun_path)
        throw std::runtime_error("write cut: socket path too long: " + disk->socket.string());
    std::strcpy(address.sun_path, disk->socket.c_str());
    std::error_code ignored;
    fs::remove(disk->socket, ignored);
    disk->listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (disk->listener < 0 ||
        ::bind(disk->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(disk->listener, 2) != 0)
        throw std::runtime_error("write cut: cannot listen on " + disk->socket.string());

    const std::string drive = "nbd:unix:" + disk->socket.string();
    Export& served = *disk;
    exports_.push_back(std::move(disk));
    threads_.emplace_back([this, &served] { Accept(served); });
    return drive;
}

void WriteCut::Arm(pid_t qemu) {
    {
        std::lock_guard lock(mutex_);
        qemu_ = qemu;
    }
    armed_.notify_all();
}

// One connection after the other: QEMU opens a drive's image once, a diskette again at
// every change.
void WriteCut::Accept(Export& disk) {
    while (!stopping_) {
        pollfd waits[2] = {{disk.listener, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(waits, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (waits[1].revents != 0) return;
        const int connection = ::accept4(disk.listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        disk.connection = connection;
        Transmit(disk, connection);
        disk.connection = -1;
        ::close(connection);
    }
}

void WriteCut::Transmit(Export& disk, int fd) {
    if (!Message().U64(kServerMagic).U64(kOptionMagic).U16(kFixedNewstyle | kNoZeroes).SendTo(fd))
        return;
    uint8_t clientFlags[4];
    if (!ReadAll(fd, clientFlags, 4)) return;
    const bool noZeroes = (Field(clientFlags, 4) & kNoZeroes) != 0;
    const uint16_t transmission =
        kHasFlags | kSendFlush | (disk.readOnly ? kReadOnly : uint16_t{0});

    // The options, up to the one that starts the transmission.
    for (;;) {
        uint8_t header[16];
        if (!ReadAll(fd, header, 16) || Field(header, 8) != kOptionMagic) return;
        const auto option = static_cast<uint32_t>(Field(header + 8, 4));
        const auto length = static_cast<uint32_t>(Field(header + 12, 4));
        if (length > 4096) return;
        std::vector<uint8_t> data(length);
        if (!ReadAll(fd, data.data(), length)) return;
        if (option == kOptExportName) {
            Message reply;
            reply.U64(disk.size).U16(transmission);
            if (!reply.SendTo(fd)) return;
            if (!noZeroes && !WriteAll(fd, std::vector<uint8_t>(124).data(), 124)) return;
            break;
        }
        if (option == kOptAbort) {
            OptionReply(fd, option, kRepAck, Message(), 0);
            return;
        }
        if (option == kOptGo || option == kOptInfo) {
            Message info;
            info.U16(0).U64(disk.size).U16(transmission);  // NBD_INFO_EXPORT
            if (!OptionReply(fd, option, kRepInfo, info, 12) ||
                !OptionReply(fd, option, kRepAck, Message(), 0))
                return;
            if (option == kOptGo) break;
            continue;
        }
        if (!OptionReply(fd, option, kRepErrUnsupported, Message(), 0)) return;
    }

    std::vector<uint8_t> buffer;
    for (;;) {
        uint8_t request[28];
        if (!ReadAll(fd, request, 28) || Field(request, 4) != kRequestMagic) return;
        const auto type = static_cast<uint16_t>(Field(request + 6, 2));
        const uint64_t handle = Field(request + 8, 8), offset = Field(request + 16, 8);
        const auto length = static_cast<uint32_t>(Field(request + 24, 4));
        if (type == kCmdDisconnect) return;
        const bool inside = offset <= disk.size && length <= disk.size - offset;
        if (type == kCmdWrite && (length > (32u << 20))) return;
        buffer.assign(type == kCmdRead || type == kCmdWrite ? length : 0, 0);
        if (type == kCmdWrite && !ReadAll(fd, buffer.data(), length)) return;

        uint32_t error = 0;
        if (type == kCmdRead) {
            if (!inside) error = kEinval;
            else if (::pread(disk.file, buffer.data(), length, static_cast<off_t>(offset)) !=
                     static_cast<ssize_t>(length))
                error = kEio;
        } else if (type == kCmdWrite || type == kCmdWriteZeroes) {
            if (disk.readOnly) error = kEperm;
            else if (!inside) error = kEinval;
            else {
                std::unique_lock lock(mutex_);
                if (cut_) return;  // nothing after the cut reaches a disk
                if (type == kCmdWriteZeroes) buffer.assign(length, 0);
                if (::pwrite(disk.file, buffer.data(), length, static_cast<off_t>(offset)) !=
                    static_cast<ssize_t>(length))
                    error = kEio;
                else if (++writes_ == cutAt_) {
                    cut_ = true;
                    armed_.wait(lock, [this] { return qemu_ > 0 || stopping_; });
                    if (qemu_ > 0) ::kill(qemu_, SIGKILL);
                    return;  // QEMU never hears that this write is done
                }
            }
        } else if (type != kCmdFlush) {
            error = kEinval;
        }
        if (cut_) return;
        if (!Message().U32(kSimpleReplyMagic).U32(error).U64(handle).SendTo(fd)) return;
        if (type == kCmdRead && error == 0 && !WriteAll(fd, buffer.data(), length)) return;
    }
}

}  // namespace pcsim::qemu
