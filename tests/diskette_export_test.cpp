// pcsim image: a diskette of the shelf or in A: written as a 1.44 MB FAT12 image, the
// counterpart of shelve. What mtools lists of it (names in order, attributes, label, bytes)
// comes out as it went in, and the boot sector starts IO.SYS exactly on a bootable diskette.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/boot/loader_layout.h"
#include "platform/sim/pc.h"
#include "tests/pcsim_command.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pcsim_command::ReadFile;

// What an mtools command prints.
std::string Mtools(const std::string& command) {
    const std::string line = "MTOOLS_SKIP_CHECK=1 LC_ALL=C.UTF-8 " + command + " 2>&1";
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(line.c_str(), "r"), pclose);
    char buffer[4096];
    for (size_t n; pipe && (n = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;) out.append(buffer, n);
    return out;
}

// Names with attributes in directory order, the label, and every file's bytes.
struct Listing {
    std::string attributes, label, files;
};

Listing List(const fs::path& image, const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    const std::string i = " -i " + pcsim_command::Quoted(image.string()) + " ";
    Mtools("mcopy -s -n -m" + i + "'::/*' " + pcsim_command::Quoted(scratch.string()));
    Listing listing{Mtools("mattrib -/" + i + "::"), Mtools("mlabel -s" + i + "::"), ""};
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(scratch))
        if (e.is_regular_file())
            listing.files += fs::relative(e.path(), scratch).string() + "\n" + ReadFile(e.path());
    return listing;
}

class DisketteExport : public testing::Test {
protected:
    pcsim_command::Result Pcsim(const std::vector<std::string>& args) {
        return pcsim_command::Run(PCSIM_PATH, args, work_.path());
    }
    fs::path Path(const char* name) const { return work_.path() / name; }
    std::string Pc() const { return (work_.path() / "pc").string(); }

    pcsim::TempFolder work_{"zwexporttest"};
};

TEST_F(DisketteExport, ADisketteGoesOnTheShelfAndOutAgainUnchanged) {
    struct Case {
        const char* profile;
        std::string image;  // shelved first; "" takes the profile's RESCUE
        bool bootable;
    };
    for (const Case& c : {Case{"plain", ZW_MEDIUM_IMAGE, false}, Case{"complete-dos", "", true}}) {
        SCOPED_TRACE(c.profile);
        fs::remove_all(Pc());
        ASSERT_EQ(Pcsim({"new", Pc(), "--profile", c.profile}).status, 0);
        fs::path first = c.image;
        if (c.image.empty()) {
            first = Path("rescue.img");
            ASSERT_EQ(Pcsim({"image", Pc(), "RESCUE", first.string()}).err, "");
        }
        ASSERT_EQ(Pcsim({"shelve", Pc(), "IN", first.string()}).status, 0);
        ASSERT_EQ(Pcsim({"image", Pc(), "IN", Path("out.img").string()}).status, 0);
        EXPECT_EQ(fs::file_size(Path("out.img")), 1'474'560u);
        const Listing before = List(first, Path("before")), after = List(Path("out.img"), Path("after"));
        EXPECT_NE(before.attributes.find(c.bootable ? "SHR     ::/IO.SYS" : "::/ANLAUFEN.EXE"),
                  std::string::npos) << before.attributes;
        EXPECT_EQ(after.attributes, before.attributes);
        EXPECT_EQ(after.label, before.label);
        EXPECT_EQ(after.files, before.files);
        EXPECT_NE(after.files, "");

        // The loader names IO.SYS only where the diskette can start a system.
        const std::string boot = ReadFile(Path("out.img")).substr(0, 512);
        EXPECT_EQ(boot.substr(510), "\x55\xAA");
        EXPECT_EQ(boot.substr(boot::kLoaderNameAt, 11), c.bootable ? "IO      SYS" : std::string(11, '\0'));
    }
}

TEST_F(DisketteExport, TheDisketteInTheDriveAndWhatIsRefused) {
    ASSERT_EQ(Pcsim({"new", Pc()}).status, 0);
    const std::string ini = ReadFile(fs::path(Pc()) / "pc.ini");
    for (const char* name : {"A:", "RESCUE"}) {
        const pcsim_command::Result refused = Pcsim({"image", Pc(), name, Path("no.img").string()});
        EXPECT_EQ(refused.status, 2) << name;
        EXPECT_EQ(std::count(refused.err.begin(), refused.err.end(), '\n'), 1) << refused.err;
    }
    EXPECT_FALSE(fs::exists(Path("no.img")));

    pcsim_command::WriteFile(Path("eigen.txt"), "meins\r\n");
    ASSERT_EQ(Pcsim({"set", Pc(), "diskette=present", "drive.A.label=EIGENE"}).status, 0);
    ASSERT_EQ(Pcsim({"put", Pc(), "A:\\DATEN\\EIGEN.TXT", Path("eigen.txt").string()}).status, 0);
    const std::string withDiskette = ReadFile(fs::path(Pc()) / "pc.ini");
    ASSERT_EQ(Pcsim({"image", Pc(), "a:", Path("a.img").string()}).status, 0);
    const Listing a = List(Path("a.img"), Path("a"));
    EXPECT_EQ(a.files, "DATEN/EIGEN.TXT\nmeins\r\n");
    EXPECT_NE(a.label.find("EIGENE"), std::string::npos) << a.label;
    EXPECT_EQ(ReadFile(fs::path(Pc()) / "pc.ini"), withDiskette);
    EXPECT_NE(ini, withDiskette);
}

}  // namespace
