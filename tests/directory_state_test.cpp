// The directory state of the switcher's start check, all seven values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/disk/dos_path.h"
#include "platform/sim/pc.h"
#include "switcher/directory_state.h"

namespace {

using namespace zw;

struct Case {
    const char* what;
    std::vector<std::string> directories;
    std::vector<std::string> files;
    uint8_t state;
};

TEST(DirectoryState, AllValues) {
    const std::vector<std::string> base = {"C:\\DOS", "C:\\WINDOWS"};
    const Case cases[] = {
        {"C:\\WINDOWS missing", {"C:\\DOS"}, {}, kDirsMissing},
        {"C:\\DOS missing, trees present", {"C:\\WINDOWS", "C:\\DOS-7", "C:\\WIN-95"}, {}, kDirsMissing},
        {"plain system", base, {}, kNotInstalled},
        {"empty C:\\WINDOWS\\COMMAND", {"C:\\DOS", "C:\\WINDOWS\\COMMAND"}, {}, kNotInstalled},
        {"Windows 95 in C:\\WINDOWS", base, {"C:\\WINDOWS\\COMMAND\\ATTRIB.EXE"}, kWin95InWindows},
        {"Windows 95 in C:\\WINDOWS beats trees",
         {"C:\\DOS", "C:\\DOS-7", "C:\\WIN-95"}, {"C:\\WINDOWS\\COMMAND\\X.COM"}, kWin95InWindows},
        {"DOS-7 without WIN-95", {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7"}, {}, kNotInstalled},
        {"prepared on C:", {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7", "C:\\WIN-95"}, {}, kPreparedOnC},
        {"prepared on C:, empty COMMAND",
         {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7", "C:\\WIN-95\\COMMAND"}, {}, kPreparedOnC},
        {"set up on C:", {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7"}, {"C:\\WIN-95\\COMMAND\\A.COM"}, kSetUpOnC},
        {"a subdirectory is an entry too",
         {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7", "C:\\WIN-95\\COMMAND\\EBD"}, {}, kSetUpOnC},
        {"hidden file is no entry for mask 16",
         {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7", "C:\\WIN-95\\COMMAND"}, {"C:\\WIN-95\\COMMAND\\H.SYS:h"}, kPreparedOnC},
        {"prepared on D:", {"C:\\DOS", "C:\\WINDOWS", "D:\\DOS-7", "D:\\WIN-95"}, {}, kPreparedOnD},
        {"set up on D:", {"C:\\DOS", "C:\\WINDOWS", "D:\\DOS-7"}, {"D:\\WIN-95\\COMMAND\\A.COM"}, kSetUpOnD},
        {"trees on both drives give D:",
         {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7", "D:\\DOS-7", "D:\\WIN-95"}, {"C:\\WIN-95\\COMMAND\\A.COM"}, kPreparedOnD},
    };
    for (const Case& c : cases) {
        sim::Pc pc;
        pc.AddDrive('D', sim::DriveGeometry{400u * 1000 * 1000}, 200u * 1000 * 1000);
        for (const auto& d : c.directories) pc.HostMkdir(d);
        for (auto f : c.files) {
            uint8_t attributes = kAttrArchive;
            if (f.size() > 2 && f.substr(f.size() - 2) == ":h") {
                f.resize(f.size() - 2);
                attributes |= kAttrHidden;
            }
            pc.HostWriteFile(f, "x", attributes);
        }
        (void)pc.ChangeDirectory("C:\\DOS");
        EXPECT_EQ(DetermineDirectoryState(pc), c.state) << c.what;
        Text current;
        ASSERT_TRUE(CurrentDirectoryOf(pc, 2, current));
        EXPECT_EQ(std::string(current.data(), current.size()), "C:\\") << c.what;
    }
}

TEST(DirectoryState, NoDriveDMeansNoDTree) {
    sim::Pc pc;
    for (const char* d : {"C:\\DOS", "C:\\WINDOWS", "C:\\DOS-7", "C:\\WIN-95"}) pc.HostMkdir(d);
    EXPECT_EQ(DetermineDirectoryState(pc), kPreparedOnC);
}

}  // namespace
