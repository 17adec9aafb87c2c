// The round trip of a switch through pcsim boot, on whichever engine carries the program runs:
// MS-DOS active, to Windows 95 and back, each time the next boot coming up as the other
// system. Shared by the simulator's tests and the DOSBox and QEMU ones.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace boot_test {

struct Boot {
    int status = -1;
    std::string out;
};

inline Boot RunPcsim(const std::string& pcsim, const std::string& args,
                     const std::filesystem::path& scratch) {
    const std::filesystem::path out = scratch / "boot.out";
    const int raw = std::system((pcsim + " " + args + " >" + out.string() + " 2>&1 </dev/null").c_str());
    std::ifstream in(out, std::ios::binary);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

// Every file of a PC folder by its path in the folder, with its bytes (the lock left out).
inline std::map<std::string, std::string> FolderFiles(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || entry.path().filename() == "pc.lock") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

// The event lines up to the first screen.
inline std::string Events(const std::string& out) {
    std::string events = out.substr(0, out.find("\n---"));
    while (events.ends_with('\n')) events.pop_back();
    return events;
}

inline void RoundTrip(const std::string& pcsim, const std::string& engine) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                          ("boot_round_trip." + engine + "." + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    std::filesystem::create_directories(scratch);
    const std::string pc = (scratch / "pc").string();
    ASSERT_EQ(RunPcsim(pcsim, "new " + pc + " --profile complete-dos", scratch).status, 0);
    const std::string boot = "boot " + pc + " --engine " + engine + " --keys ";

    // Windows 95 stands below MS-DOS in the menu: DOWN, ENTER to choose, ENTER to confirm.
    Boot there = RunPcsim(pcsim, boot + "'DOWN ENTER ENTER'", scratch);
    EXPECT_EQ(there.status, 0) << there.out;
    EXPECT_EQ(Events(there.out).substr(0, Events(there.out).find("\nnote")),
              "boot 1: MS-DOS 6.22 from C:\n"
              "run C:\\ZWEIWELT.EXE ZWEIWELT: restart\n"
              "boot 2: Windows 95 from C:\n"
              "run C:\\ZWEIWELT.EXE ZWEIWELT: exit 100\n"
              "up: Windows 95")
        << there.out;

    // The next power-on starts Windows 95 and its menu; ENTER keeps it.
    Boot stay = RunPcsim(pcsim, boot + "ENTER", scratch);
    EXPECT_EQ(stay.status, 0) << stay.out;
    EXPECT_TRUE(Events(stay.out).starts_with("boot 1: Windows 95 from C:\n")) << stay.out;
    EXPECT_TRUE(Events(stay.out).ends_with("up: Windows 95")) << stay.out;

    Boot back = RunPcsim(pcsim, boot + "'UP ENTER ENTER'", scratch);
    EXPECT_EQ(back.status, 0) << back.out;
    EXPECT_TRUE(Events(back.out).starts_with("boot 1: Windows 95 from C:\n"
                                             "run C:\\ZWEIWELT.EXE ZWEIWELT: restart\n"
                                             "boot 2: MS-DOS 6.22 from C:\n"
                                             "run C:\\ZWEIWELT.EXE ZWEIWELT: exit 100\n"))
        << back.out;
    EXPECT_TRUE(Events(back.out).ends_with("up: MS-DOS 6.22")) << back.out;
    std::filesystem::remove_all(scratch);
}

}  // namespace boot_test
