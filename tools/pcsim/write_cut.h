// A power cut at the n-th disk write of a QEMU machine. The PC's disk images are served to
// QEMU over NBD from this process (one Unix socket each), so every write request of the guest
// passes here. The n-th is written to its image whole; then the machine is killed before QEMU
// hears that the write is done, and nothing after it reaches any image. What the images hold
// then is exactly what the disks held at that moment of a real PC's power cut: no buffer of
// QEMU's, no later request.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pcsim::qemu {

class WriteCut {
public:
    // cutAt counts from 1 over the write requests to every image served; 0 never cuts.
    // The sockets are made in folder.
    WriteCut(uint64_t cutAt, std::filesystem::path folder);
    ~WriteCut();  // stops serving
    WriteCut(const WriteCut&) = delete;
    WriteCut& operator=(const WriteCut&) = delete;

    // Serves image (raw, its size fixed) on a socket of its own: the value for QEMU's
    // `-drive file=` or the monitor's `change`, with format raw. A read-only image refuses
    // writes, as a diskette with its tab open does.
    std::string Serve(const std::filesystem::path& image, bool readOnly);
    // The QEMU process to stop at the cut. A cut due before this waits for it.
    void Arm(pid_t qemu);

    bool Cut() const { return cut_; }
    uint64_t Writes() const { return writes_; }  // write requests that reached an image

private:
    struct Export;
    void Accept(Export& disk);
    void Transmit(Export& disk, int connection);

    const uint64_t cutAt_;
    const std::filesystem::path folder_;
    std::vector<std::unique_ptr<Export>> exports_;
    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable armed_;
    pid_t qemu_ = -1;
    std::atomic<bool> cut_{false}, stopping_{false};
    std::atomic<uint64_t> writes_{0};
    int stopPipe_[2] = {-1, -1};
};

}  // namespace pcsim::qemu
