// The write cut stops a real machine at exactly the n-th write request: SeaBIOS boots a
// diskette whose boot sector writes six sectors of the hard disk, one int 13h call each, and
// the hard disk is served through the cut. Every write up to the n-th is on the image whole,
// none after it, and QEMU was killed before it could go on.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "tools/pcsim/host_tool.h"
#include "tools/pcsim/temp_folder.h"
#include "tools/pcsim/write_cut.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string Sector(const fs::path& image, int index) {
    std::ifstream file(image, std::ios::binary);
    std::string bytes(512, '\0');
    file.seekg(index * 512).read(bytes.data(), 512);
    return bytes;
}

// The exit status of QEMU, or -1 when it did not end within the bound (a boot gone wrong).
int AwaitQemu(pid_t pid) {
    for (int i = 0; i < 6000; ++i) {
        int status = 0;
        if (::waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        std::this_thread::sleep_for(10ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return -1;
}

TEST(WriteCut, StopsTheMachineAtTheNthWriteRequest) {
    struct Case {
        uint64_t cutAt;
        uint64_t writesOnDisk;
        int status;
    };
    const Case cases[] = {
        {0, 6, 0x2A << 1 | 1},  // no cut: the boot sector ends QEMU itself
        {1, 1, 128 + SIGKILL},
        {4, 4, 128 + SIGKILL},
        {6, 6, 128 + SIGKILL},  // the last write: the program never learns it went through
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cut at " + std::to_string(c.cutAt));
        pcsim::TempFolder folder("write-cut");
        const fs::path disk = folder.path() / "hd.img";
        std::ofstream(disk, std::ios::binary) << std::string(16 * 63 * 512, '\0');
        pcsim::qemu::WriteCut cut(c.cutAt, folder.path());
        const std::string served = cut.Serve(disk, false);
        const pid_t qemu = pcsim::SpawnLogged(
            {"qemu-system-i386", "-display", "none", "-no-user-config", "-nic", "none",
             "-boot", "a", "-device", "isa-debug-exit,iobase=0xf4,iosize=1", "-drive",
             "file=" ZW_SIX_WRITES ",if=floppy,index=0,format=raw", "-drive",
             "file=" + served + ",if=ide,index=0,format=raw"},
            folder.path() / "qemu.log");
        ASSERT_GT(qemu, 0);
        cut.Arm(qemu);
        EXPECT_EQ(AwaitQemu(qemu), c.status);
        EXPECT_EQ(cut.Writes(), c.writesOnDisk);
        EXPECT_EQ(cut.Cut(), c.cutAt != 0);
        for (int k = 1; k <= 6; ++k) {
            const char fill = k <= static_cast<int>(c.writesOnDisk) ? static_cast<char>(k) : '\0';
            EXPECT_EQ(Sector(disk, k), std::string(512, fill)) << "sector " << k;
        }
        EXPECT_EQ(Sector(disk, 0), std::string(512, '\0'));
    }
}

}  // namespace
