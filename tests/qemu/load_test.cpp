// A run on FreeDOS in QEMU gives the same events, screens and disk on two cores kept busy by
// other processes as on an idle machine: the engine waits for what the program says, never
// for the clock.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "tests/boot_round_trip.h"

namespace {


// The first two processors this process may run on, as taskset's list; "" with only one.
std::string TwoCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) != 0) return "";
    std::vector<int> cores;
    for (int cpu = 0; cpu < CPU_SETSIZE && cores.size() < 2; ++cpu)
        if (CPU_ISSET(cpu, &set)) cores.push_back(cpu);
    return cores.size() == 2 ? std::to_string(cores[0]) + "," + std::to_string(cores[1]) : "";
}

// Processes that spin on the two cores for as long as the object lives: eight per core. (With
// four, the engine that watched the screen still passed; with sixteen its ERSTLAUF run ended as
// "keys ran out" in the middle of the floppy's copy, whose screen stands still.)
class CoreHogs {
public:
    explicit CoreHogs(const std::string& cores) {
        cpu_set_t set;
        CPU_ZERO(&set);
        CPU_SET(std::stoi(cores), &set);
        CPU_SET(std::stoi(cores.substr(cores.find(',') + 1)), &set);
        for (int i = 0; i < 16; ++i) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                (void)sched_setaffinity(0, sizeof set, &set);
                ::execlp("sh", "sh", "-c", "while :; do :; done", static_cast<char*>(nullptr));
                ::_exit(127);
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~CoreHogs() {
        for (const pid_t pid : pids_) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    CoreHogs(const CoreHogs&) = delete;
    CoreHogs& operator=(const CoreHogs&) = delete;

private:
    std::vector<pid_t> pids_;
};

struct LoadCase {
    const char* name;
    const char* profile;
    const char* boot;  // pcsim boot's arguments after the PC folder
};

// The switch (the menu's countdown asks for keys while it runs, the restart boots the other
// system) and INSTALL.BAT on the staged PC (a diskette in and out between the keys, a restart,
// the main installer waiting with the keys run out).
const LoadCase kCases[] = {
    {"Switch", "complete-dos", "--keys 'DOWN ENTER ENTER'"},
    {"InstallBat", "staged",
     "--boots 2 --keys 'DISK-IN:EMPTY ENTER DISK-OUT ENTER' --type 'CD \\SYSTEME' --type INSTALL"},
};

class QemuUnderLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(QemuUnderLoad, SameEventsScreensAndDiskAsOnAnIdleMachine) {
    const std::string cores = TwoCores();
    if (cores.empty()) GTEST_SKIP() << "this machine gives the test one processor";
    const LoadCase& c = GetParam();
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() /
        ("qemu_load." + std::string(c.name) + "." + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    boot_test::Boot boots[2];
    std::map<std::string, std::string> folders[2];
    for (int loaded = 0; loaded < 2; ++loaded) {
        const std::string pc = (scratch / (loaded ? "loaded" : "idle")).string();
        ASSERT_EQ(boot_test::RunPcsim(ZW_PCSIM, "new " + pc + " --profile " + c.profile, scratch)
                      .status, 0);
        const std::string boot = "boot " + pc + " --engine qemu " + c.boot;
        if (loaded) {
            const CoreHogs hogs(cores);
            boots[1] = boot_test::RunPcsim("taskset -c " + cores + " " + ZW_PCSIM, boot, scratch);
        } else {
            boots[0] = boot_test::RunPcsim(ZW_PCSIM, boot, scratch);
        }
        folders[loaded] = boot_test::FolderFiles(pc);
    }
    EXPECT_EQ(boots[1].status, boots[0].status) << boots[1].out;
    EXPECT_EQ(boots[1].out, boots[0].out);
    EXPECT_EQ(folders[1].size(), folders[0].size());
    for (const auto& [path, bytes] : folders[0])
        EXPECT_TRUE(folders[1].count(path) && folders[1].at(path) == bytes) << path;
    std::filesystem::remove_all(scratch);
}

INSTANTIATE_TEST_SUITE_P(Runs, QemuUnderLoad, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
