// MS-DOS file semantics of the simulated PC: names, attributes, error numbers, handles,
// free space and the disk-full short write.
#include <gtest/gtest.h>

#include <string>

#include "platform/sim/pc.h"

namespace {

using namespace zw;

struct SimFiles : ::testing::Test {
    sim::Pc pc;

    DosResult Create(const char* path, uint8_t attributes = 0) {
        const DosResult r = pc.CreateFile(path, attributes);
        if (r.ok()) (void)pc.CloseFile(r.ax);
        return r;
    }
    uint16_t WriteBytes(uint16_t handle, size_t count) {
        const std::string bytes(count, 'x');
        const DosResult r = pc.WriteFile(handle, bytes.data(), static_cast<uint16_t>(count));
        EXPECT_TRUE(r.ok());
        return r.ax;
    }
};

// MS-DOS stores names upper case, cuts over-long parts to 8.3, upper-cases CP437 letters
// with the file-name case table it has built in for code page 437 (int 21h/6504h without
// COUNTRY=): the umlauts 81h, 84h, 94h become 9Ah, 8Eh, 99h, accented letters lose the
// accent (82h e-acute becomes E). It refuses space (leading ones too), control codes and
// " * + , / : ; < = > ? [ \ ] | in the names it creates: int 21h/3Ch passes its name
// parser's error on, 2 for a bad last name. A first byte E5h (the deleted-entry mark on
// disk, stored there as 05h) is an ordinary name to the program.
TEST_F(SimFiles, CreatedNamesFollowMsDosRules) {
    struct Case {
        const char* path;
        const char* stored;  // nullptr: refused with error 2
    } cases[] = {
        {"C:\\readme.txt", "README.TXT"},
        {"C:\\LONGFILENAME.TEXT", "LONGFILE.TEX"},
        {"C:\\BOOT-DOS.\xC4\xC4\xC4", "BOOT-DOS.\xC4\xC4\xC4"},
        {"C:\\\x84RGER", "\x8E" "RGER"},
        {"C:\\gr\x81n.\x94l", "GR\x9A" "N.\x99" "L"},
        {"C:\\caf\x82", "CAFE"},
        {"C:\\\xE5" "BC", "\xE5" "BC"},
        {"C:\\A#", "A#"},
        {"C:\\ ABC", nullptr},
        {"C:\\A B", nullptr}, {"C:\\A+B", nullptr}, {"C:\\A=B", nullptr},
        {"C:\\A[1]", nullptr}, {"C:\\A;B", nullptr}, {"C:\\A,B", nullptr},
        {"C:\\A<B", nullptr}, {"C:\\A|B", nullptr}, {"C:\\A\"B", nullptr},
        {"C:\\A*", nullptr}, {"C:\\A?", nullptr}, {"C:\\A.B.C", nullptr},
    };
    for (const Case& c : cases) {
        const DosResult r = Create(c.path);
        if (c.stored) {
            EXPECT_TRUE(r.ok()) << c.path;
            EXPECT_TRUE(pc.HostAttributes(std::string("C:\\") + c.stored)) << c.path;
        } else {
            EXPECT_EQ(r.error(), kErrFileNotFound) << c.path;
        }
    }
    EXPECT_EQ(pc.HostList("C:\\").size(), 8u);
    Dta dta{};
    ASSERT_TRUE(pc.FindFirst("C:\\\xE5*", 0, dta).ok());
    EXPECT_STREQ(dta.name, "\xE5" "BC");
}

TEST_F(SimFiles, LookupIsCaseInsensitive) {
    pc.HostWriteFile("C:\\SYSTEME\\NOTKENN.DAT", "x");
    EXPECT_TRUE(pc.GetAttributes("c:\\systeme\\notkenn.dat").ok());
    EXPECT_TRUE(pc.GetAttributes("C:/Systeme/NotKenn.Dat").ok());  // MS-DOS takes / too
}

// MS-DOS: read-only blocks delete (41h), create anew (3Ch) and open for writing (3Dh) with
// error 5; opening it for reading works, and so does renaming it.
TEST_F(SimFiles, ReadOnlyIsObeyed) {
    pc.HostWriteFile("C:\\RO.TXT", "abc", kAttrReadOnly | kAttrArchive);
    EXPECT_EQ(pc.DeleteFile("C:\\RO.TXT").error(), kErrAccessDenied);
    EXPECT_EQ(pc.CreateFile("C:\\RO.TXT", 0).error(), kErrAccessDenied);
    EXPECT_EQ(pc.OpenFile("C:\\RO.TXT", kOpenWrite).error(), kErrAccessDenied);
    EXPECT_EQ(pc.OpenFile("C:\\RO.TXT", kOpenReadWrite).error(), kErrAccessDenied);
    const DosResult read = pc.OpenFile("C:\\RO.TXT", kOpenRead);
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(read.ax, 5);  // the first handle after the five standard ones
    EXPECT_TRUE(pc.SetAttributes("C:\\RO.TXT", kAttrArchive).ok());
    EXPECT_TRUE(pc.DeleteFile("C:\\RO.TXT").ok());
    // Hidden and system files are deleted like any other.
    pc.HostWriteFile("C:\\HS.SYS", "x", kAttrHidden | kAttrSystem);
    EXPECT_TRUE(pc.DeleteFile("C:\\HS.SYS").ok());
}

// MS-DOS's path translation refuses, before any call looks at the disk: a path of nothing
// but a drive (a null name), a backslash after the last name ("C:\\DOS\\" names an empty
// entry, so chdir, mkdir, rmdir all give 3), a drive that does not exist (3, not 15: only
// 47h and 36h answer "invalid drive"). Open, create and exec pass the parser's error on
// (2 for a null or bad last name, wildcards included); attributes, delete, rename, chdir,
// mkdir and rmdir turn every refused path into 3, so 41h with wildcards is error 3.
TEST_F(SimFiles, ErrorNumbers) {
    pc.HostMkdir("C:\\DIR");
    pc.HostWriteFile("C:\\DIR\\X.TXT", "x");
    pc.settings().diskette = sim::Diskette::None;
    struct Case {
        const char* what;
        DosResult result;
        uint16_t error;
    } cases[] = {
        {"open missing file", pc.OpenFile("C:\\NONE.TXT", kOpenRead), kErrFileNotFound},
        {"open in missing directory", pc.OpenFile("C:\\NODIR\\A.TXT", kOpenRead), kErrPathNotFound},
        {"open a directory", pc.OpenFile("C:\\DIR", kOpenRead), kErrAccessDenied},
        {"bad access code", pc.OpenFile("C:\\DIR", 7), kErrInvalidAccessCode},
        {"create in missing directory", pc.CreateFile("C:\\NODIR\\A", 0), kErrPathNotFound},
        {"create over a directory", pc.CreateFile("C:\\DIR", 0), kErrAccessDenied},
        {"delete missing", pc.DeleteFile("C:\\NONE"), kErrFileNotFound},
        {"delete a directory", pc.DeleteFile("C:\\DIR"), kErrAccessDenied},
        {"attributes of missing", pc.GetAttributes("C:\\NONE"), kErrFileNotFound},
        {"open on a missing drive", pc.OpenFile("B:\\A", kOpenRead), kErrPathNotFound},
        {"chdir to a missing drive", pc.ChangeDirectory("B:\\"), kErrPathNotFound},
        {"delete on a missing drive", pc.DeleteFile("B:\\A"), kErrPathNotFound},
        {"open drive only", pc.OpenFile("C:", kOpenRead), kErrFileNotFound},
        {"create drive only", pc.CreateFile("C:", 0), kErrFileNotFound},
        {"chdir drive only", pc.ChangeDirectory("C:"), kErrPathNotFound},
        {"chdir empty path", pc.ChangeDirectory(""), kErrPathNotFound},
        {"mkdir drive only", pc.MakeDirectory("C:"), kErrPathNotFound},
        {"rmdir drive only", pc.RemoveDirectory("C:"), kErrPathNotFound},
        {"chdir trailing backslash", pc.ChangeDirectory("C:\\DIR\\"), kErrPathNotFound},
        {"mkdir trailing backslash", pc.MakeDirectory("C:\\NEU\\"), kErrPathNotFound},
        {"rmdir trailing backslash", pc.RemoveDirectory("C:\\DIR\\"), kErrPathNotFound},
        {"open trailing backslash", pc.OpenFile("C:\\DIR\\X.TXT\\", kOpenRead), kErrPathNotFound},
        {"attributes trailing backslash", pc.GetAttributes("C:\\DIR\\"), kErrPathNotFound},
        {"delete with wildcards", pc.DeleteFile("C:\\DIR\\*.TXT"), kErrPathNotFound},
        {"attributes with wildcards", pc.GetAttributes("C:\\DIR\\X.*"), kErrPathNotFound},
        {"open with wildcards", pc.OpenFile("C:\\DIR\\X.*", kOpenRead), kErrFileNotFound},
        {"rename with wildcards", pc.RenameFile("C:\\DIR\\*.TXT", "C:\\DIR\\Y.TXT"), kErrPathNotFound},
        {"create with the directory bit", pc.CreateFile("C:\\NEU", kAttrDirectory), kErrAccessDenied},
        {"empty diskette drive", pc.OpenFile("A:\\A", kOpenRead), kErrNotReady},
        {"chdir to empty diskette drive", pc.ChangeDirectory("A:\\"), kErrNotReady},
        {"chdir to a file's name", pc.ChangeDirectory("C:\\NONE"), kErrPathNotFound},
        {"mkdir existing directory", pc.MakeDirectory("C:\\DIR"), kErrAccessDenied},
        {"mkdir existing file", pc.MakeDirectory("C:\\DIR\\X.TXT"), kErrAccessDenied},
        {"read bad handle", pc.ReadFile(19, nullptr, 0), kErrInvalidHandle},
        {"close bad handle", pc.CloseFile(42), kErrInvalidHandle},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(c.result.carry) << c.what;
        EXPECT_EQ(c.result.ax, c.error) << c.what;
    }
    EXPECT_TRUE(pc.HostAttributes("C:\\DIR\\X.TXT"));  // the wildcard delete removed nothing
    EXPECT_FALSE(pc.HostAttributes("C:\\NEU"));
    // Separators in a row count as one; "." and ".." are walked.
    EXPECT_TRUE(pc.GetAttributes("C:\\DIR\\\\X.TXT").ok());
    EXPECT_TRUE(pc.ChangeDirectory("C:\\DIR\\..\\DIR\\.").ok());
}

TEST_F(SimFiles, WriteProtectedDiskette) {
    pc.settings().diskette = sim::Diskette::WriteProtected;
    pc.HostWriteFile("A:\\SYSTEME\\DOS-01", "x");
    EXPECT_TRUE(pc.OpenFile("A:\\SYSTEME\\DOS-01", kOpenRead).ok());
    EXPECT_EQ(pc.CreateFile("A:\\NEU", 0).error(), kErrWriteProtected);
    EXPECT_EQ(pc.MakeDirectory("A:\\TX1").error(), kErrWriteProtected);
    EXPECT_EQ(pc.DeleteFile("A:\\SYSTEME\\DOS-01").error(), kErrWriteProtected);
    pc.settings().diskette = sim::Diskette::Present;
    EXPECT_TRUE(pc.MakeDirectory("A:\\TX1").ok());
}

// MS-DOS gives each process 20 handles, 0..4 taken by the standard devices: 15 opens
// succeed, the 16th fails with error 4.
TEST_F(SimFiles, TwentyHandlesPerProcess) {
    pc.HostWriteFile("C:\\A.TXT", "abc");
    for (uint16_t expected = 5; expected < 20; ++expected)
        EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).ax, expected);
    EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).error(), kErrTooManyOpenFiles);
    EXPECT_TRUE(pc.CloseFile(7).ok());
    EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).ax, 7);
}

TEST_F(SimFiles, ReadWriteSeekAndZeroByteWriteTruncates) {
    const uint16_t h = pc.CreateFile("C:\\DATA.BIN", 0).ax;
    EXPECT_EQ(pc.WriteFile(h, "hello world", 11).ax, 11);
    uint32_t position = 0;
    EXPECT_TRUE(pc.SeekFile(h, kSeekStart, 5, position).ok());
    EXPECT_EQ(position, 5u);
    EXPECT_EQ(pc.WriteFile(h, "", 0).ax, 0);  // MS-DOS: a 0-byte write sets the end here
    EXPECT_EQ(*pc.HostReadFile("C:\\DATA.BIN"), "hello");
    EXPECT_TRUE(pc.SeekFile(h, kSeekEnd, 0, position).ok());
    EXPECT_EQ(position, 5u);
    EXPECT_TRUE(pc.SeekFile(h, kSeekStart, 1, position).ok());
    char buffer[16] = {};
    EXPECT_EQ(pc.ReadFile(h, buffer, sizeof buffer).ax, 4);  // short read at the end
    EXPECT_STREQ(buffer, "ello");
    EXPECT_TRUE(pc.CloseFile(h).ok());
    const uint16_t w = pc.OpenFile("C:\\DATA.BIN", kOpenWrite).ax;
    EXPECT_EQ(pc.ReadFile(w, buffer, 1).error(), kErrAccessDenied);
}

// Free space is whole clusters: a file takes ceil(size / cluster) of them, int 21h/36h
// reports the same, and a write beyond the free clusters comes back short with carry
// clear, as MS-DOS does on a full disk.
TEST_F(SimFiles, FreeSpaceInClustersAndDiskFull) {
    const uint32_t cluster = 64 * 512;
    pc.SetFreeBytes('C', 3 * cluster);
    EXPECT_EQ(pc.FreeBytes('C'), 3 * cluster);
    zw::Regs free = pc.GetDiskFreeData(3);
    EXPECT_EQ(free.ax, 64);
    EXPECT_EQ(free.bx, 3);
    EXPECT_EQ(free.cx, 512);

    const uint16_t h = pc.CreateFile("C:\\BIG.DAT", 0).ax;
    EXPECT_EQ(WriteBytes(h, 1), 1);
    EXPECT_EQ(pc.GetDiskFreeData(0).bx, 2);  // drive 0 = the current drive C:
    EXPECT_EQ(WriteBytes(h, cluster - 1), cluster - 1);
    EXPECT_EQ(pc.GetDiskFreeData(3).bx, 2);  // the first cluster is now full, no new one
    EXPECT_EQ(WriteBytes(h, 50000), 50000);
    EXPECT_EQ(WriteBytes(h, 50000), 2 * cluster - 50000);  // short: two clusters were free
    EXPECT_EQ(WriteBytes(h, 10), 0);
    EXPECT_EQ(pc.FreeBytes('C'), 0u);
    EXPECT_EQ(pc.MakeDirectory("C:\\NEU").error(), kErrAccessDenied);  // no cluster for it
    EXPECT_TRUE(pc.CloseFile(h).ok());
    EXPECT_TRUE(pc.DeleteFile("C:\\BIG.DAT").ok());
    EXPECT_EQ(pc.FreeBytes('C'), 3 * cluster);
    EXPECT_EQ(pc.GetDiskFreeData(2).ax, 0xFFFF);  // B: does not exist
}

// MS-DOS rename (56h): an existing target or a device name is refused with 5, a missing
// source gives 2, a missing path 3, another drive 17; files may move between directories
// of one drive, directories only be renamed in place, and the current directory of a
// drive not at all (16).
TEST_F(SimFiles, RenameRules) {
    pc.AddDrive('D', sim::DriveGeometry{100'000'000, 64, 512}, 50'000'000);
    pc.HostWriteFile("C:\\A.TXT", "a");
    pc.HostWriteFile("C:\\B.TXT", "b", kAttrReadOnly);
    pc.HostMkdir("C:\\SUB\\DEEP");
    ASSERT_TRUE(pc.ChangeDirectory("C:\\SUB").ok());
    struct Case {
        const char* from;
        const char* to;
        uint16_t error;  // 0: works
    } cases[] = {
        {"C:\\A.TXT", "C:\\B.TXT", kErrAccessDenied},
        {"C:\\A.TXT", "C:\\a.txt", kErrAccessDenied},
        {"C:\\A.TXT", "C:\\NUL", kErrAccessDenied},
        {"C:\\NONE.TXT", "C:\\C.TXT", kErrFileNotFound},
        {"C:\\NODIR\\A.TXT", "C:\\C.TXT", kErrPathNotFound},
        {"C:\\A.TXT", "C:\\NODIR\\C.TXT", kErrPathNotFound},
        {"C:\\A.TXT", "D:\\A.TXT", kErrNotSameDevice},
        {"C:\\SUB\\DEEP", "C:\\DEEP", kErrAccessDenied},
        {"C:\\SUB", "C:\\SUB2", kErrCurrentDirectory},
        {"C:\\A.TXT", "C:\\SUB\\A2.TXT", 0},
        {"C:\\B.TXT", "C:\\B2.TXT", 0},
        {"C:\\SUB\\DEEP", "C:\\SUB\\TIEF", 0},
    };
    for (const Case& c : cases) {
        const DosResult r = pc.RenameFile(c.from, c.to);
        EXPECT_EQ(r.error(), c.error) << c.from << " -> " << c.to;
    }
    EXPECT_EQ(*pc.HostReadFile("C:\\SUB\\A2.TXT"), "a");
    EXPECT_EQ(*pc.HostAttributes("C:\\B2.TXT"), kAttrReadOnly);
    EXPECT_TRUE(pc.HostAttributes("C:\\SUB\\TIEF"));
}

// MS-DOS rmdir (3Ah): a directory with entries gives 5, the current directory of its
// drive 16, the root 5; the current directory is kept per drive.
TEST_F(SimFiles, DirectoriesAndCurrentDirectoryPerDrive) {
    pc.AddDrive('D', sim::DriveGeometry{100'000'000, 64, 512}, 50'000'000);
    pc.HostWriteFile("C:\\FULL\\X.TXT", "x");
    pc.HostWriteFile("C:\\VERSTECK\\H.SYS", "h", kAttrHidden | kAttrSystem);
    pc.HostMkdir("C:\\EMPTY");
    pc.HostMkdir("D:\\WIN-95\\COMMAND");
    EXPECT_EQ(pc.RemoveDirectory("C:\\FULL").error(), kErrAccessDenied);
    EXPECT_EQ(pc.RemoveDirectory("C:\\VERSTECK").error(), kErrAccessDenied);  // hidden entries count
    EXPECT_EQ(pc.RemoveDirectory("C:\\NONE").error(), kErrPathNotFound);
    EXPECT_EQ(pc.RemoveDirectory("C:\\").error(), kErrAccessDenied);
    ASSERT_TRUE(pc.ChangeDirectory("C:\\EMPTY").ok());
    EXPECT_EQ(pc.RemoveDirectory("C:\\EMPTY").error(), kErrCurrentDirectory);
    EXPECT_EQ(pc.RemoveDirectory(".").error(), kErrCurrentDirectory);

    ASSERT_TRUE(pc.ChangeDirectory("D:\\WIN-95\\COMMAND").ok());
    char path[64];
    ASSERT_TRUE(pc.GetCurrentDirectory(0, path).ok());
    EXPECT_STREQ(path, "EMPTY");  // chdir on D: left C:'s directory and the drive alone
    ASSERT_TRUE(pc.GetCurrentDirectory(4, path).ok());
    EXPECT_STREQ(path, "WIN-95\\COMMAND");
    pc.SetCurrentDrive(3);
    EXPECT_EQ(pc.GetCurrentDrive(), 3);
    ASSERT_TRUE(pc.ChangeDirectory("..").ok());
    ASSERT_TRUE(pc.GetCurrentDirectory(0, path).ok());
    EXPECT_STREQ(path, "WIN-95");
    // MS-DOS answers 47h from its directory table, so an empty A: still has its root.
    ASSERT_TRUE(pc.GetCurrentDirectory(1, path).ok());
    EXPECT_STREQ(path, "");
    EXPECT_EQ(pc.GetCurrentDirectory(2, path).error(), kErrInvalidDrive);
    pc.SetCurrentDrive(1);  // B: does not exist: MS-DOS keeps the drive
    EXPECT_EQ(pc.GetCurrentDrive(), 3);
    EXPECT_TRUE(pc.ChangeDirectory("C:\\").ok());
    EXPECT_TRUE(pc.RemoveDirectory("C:\\EMPTY").ok());
}

// MS-DOS keeps a current directory in 67 bytes ("C:\\" and 63 more with the NUL, what 47h's
// 64-byte buffer holds): mkdir refuses a deeper directory with 5, chdir with 3.
TEST_F(SimFiles, DirectoryTextAtMost66Characters) {
    std::string path = "C:";
    for (int level = 0; level < 6; ++level) {
        path += "\\ABCDEFGH";
        ASSERT_TRUE(pc.MakeDirectory(path.c_str()).ok()) << path;
    }
    const std::string longest = path + "\\ABCDEFG.X";  // 66 characters
    ASSERT_TRUE(pc.MakeDirectory(longest.c_str()).ok());
    ASSERT_TRUE(pc.ChangeDirectory(longest.c_str()).ok());
    char text[64];
    ASSERT_TRUE(pc.GetCurrentDirectory(0, text).ok());
    EXPECT_EQ(std::string(text), longest.substr(3));
    const std::string tooLong = path + "\\ABCDEFGH.X";  // 67
    EXPECT_EQ(pc.MakeDirectory(tooLong.c_str()).error(), kErrAccessDenied);
    pc.HostMkdir(tooLong);
    EXPECT_EQ(pc.ChangeDirectory(tooLong.c_str()).error(), kErrPathNotFound);
}

TEST_F(SimFiles, CharacterDevicesOpenByName) {
    EXPECT_TRUE(pc.OpenFile("NUL", kOpenWrite).ok());
    EXPECT_TRUE(pc.OpenFile("C:\\CON", kOpenRead).ok());
    EXPECT_EQ(pc.OpenFile("SMARTAAR", kOpenRead).error(), kErrFileNotFound);
    pc.settings().smartdrv = sim::Smartdrv::Device;
    const DosResult cache = pc.OpenFile("SMARTAAR", kOpenReadWrite);
    ASSERT_TRUE(cache.ok());
    EXPECT_EQ(pc.WriteFile(cache.ax, "abc", 3).ax, 3);
    EXPECT_TRUE(pc.HostList("C:\\").empty());  // no file came of it
}

// A handle is the lowest free slot of the job file table, counted from 0: a closed standard
// handle is handed out again, and with all five closed twenty files can be open.
TEST_F(SimFiles, HandlesComeFromTheLowestFreeSlot) {
    pc.HostWriteFile("C:\\A.TXT", "abc");
    ASSERT_TRUE(pc.CloseFile(1).ok());
    EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).ax, 1);
    for (uint16_t h = 0; h < 5; ++h) (void)pc.CloseFile(h);
    for (uint16_t expected = 0; expected < 20; ++expected)
        EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).ax, expected);
    EXPECT_EQ(pc.OpenFile("C:\\A.TXT", kOpenRead).error(), kErrTooManyOpenFiles);
}

// The standard character devices are found by name in every directory and with any
// extension; a find shows them with attribute 40h.
TEST_F(SimFiles, StandardDevicesInEveryDirectory) {
    pc.HostMkdir("C:\\SUB");
    for (const char* device :
         {"CON", "NUL", "AUX", "PRN", "COM1", "COM2", "COM3", "COM4", "LPT1", "LPT2", "LPT3"}) {
        for (const std::string& path : {std::string(device), "C:\\SUB\\" + std::string(device),
                                       "C:\\SUB\\" + std::string(device) + ".TXT"}) {
            const DosResult open = pc.OpenFile(path.c_str(), kOpenReadWrite);
            EXPECT_TRUE(open.ok()) << path;
            if (open.ok()) (void)pc.CloseFile(open.ax);
            Dta dta{};
            ASSERT_TRUE(pc.FindFirst(path.c_str(), 0, dta).ok()) << path;
            EXPECT_EQ(dta.attribute, 0x40) << path;
            EXPECT_STREQ(dta.name, device);
        }
    }
    EXPECT_TRUE(pc.HostList("C:\\SUB").empty());  // no file came of any of them
    EXPECT_TRUE(pc.OpenFile("C:\\COM5", kOpenRead).carry);  // no such port: a missing file
}

// 4301h sets the read-only, hidden, system and archive bits only; the directory or
// volume-label bit in CX is refused with error 5, on a directory too, and nothing changes.
TEST_F(SimFiles, SetAttributesRefusesTheDirectoryAndLabelBits) {
    pc.HostMkdir("C:\\DIR");
    pc.HostWriteFile("C:\\F.TXT", "f");
    EXPECT_EQ(pc.SetAttributes("C:\\DIR", kAttrDirectory).error(), kErrAccessDenied);
    EXPECT_EQ(pc.SetAttributes("C:\\DIR", kAttrDirectory | kAttrHidden).error(), kErrAccessDenied);
    EXPECT_EQ(pc.SetAttributes("C:\\F.TXT", kAttrDirectory).error(), kErrAccessDenied);
    EXPECT_EQ(pc.SetAttributes("C:\\F.TXT", kAttrVolumeLabel).error(), kErrAccessDenied);
    EXPECT_EQ(*pc.HostAttributes("C:\\DIR"), kAttrDirectory);
    EXPECT_EQ(*pc.HostAttributes("C:\\F.TXT"), kAttrArchive);
    EXPECT_TRUE(pc.SetAttributes("C:\\DIR", kAttrHidden).ok());
    EXPECT_EQ(*pc.HostAttributes("C:\\DIR"), kAttrDirectory | kAttrHidden);
}

// A FAT16 root directory has 512 entries, the volume label's among them; a new file,
// directory or a file moved in then fails with error 5. A subdirectory grows.
TEST_F(SimFiles, TheRootHolds512Entries) {
    pc.HostSetVolumeLabel('C', "FESTPLATTE");
    pc.HostMkdir("C:\\SUB");
    pc.HostWriteFile("C:\\SUB\\MOVE.ME", "m");
    for (int i = 0; i < 510; ++i) {  // with the label and SUB: 512
        const std::string name = "C:\\F" + std::to_string(i);
        ASSERT_TRUE(Create(name.c_str()).ok()) << name;
    }
    EXPECT_EQ(pc.CreateFile("C:\\ONE.MOR", 0).error(), kErrAccessDenied);
    EXPECT_EQ(pc.MakeDirectory("C:\\ONE.DIR").error(), kErrAccessDenied);
    EXPECT_EQ(pc.RenameFile("C:\\SUB\\MOVE.ME", "C:\\MOVE.ME").error(), kErrAccessDenied);
    EXPECT_TRUE(Create("C:\\F0").ok());  // an existing entry is truncated, not added
    EXPECT_TRUE(pc.RenameFile("C:\\F0", "C:\\G0").ok());  // renamed in its place
    for (int i = 0; i < 600; ++i) {
        const std::string name = "C:\\SUB\\F" + std::to_string(i);
        ASSERT_TRUE(Create(name.c_str()).ok()) << name;
    }
    ASSERT_TRUE(pc.DeleteFile("C:\\F1").ok());
    EXPECT_TRUE(Create("C:\\ONE.MOR").ok());  // the freed entry is taken
}

// Every block of 48h has its memory control block in the paragraph below the segment
// returned (the interrupt references: AX is the MCB's segment plus one, each allocation
// costs 16 bytes for its MCB), so two blocks are apart by their size and one, blocks of 0
// paragraphs too, and the largest block left is the free space less one paragraph.
TEST_F(SimFiles, MemoryBlocksEachHaveTheirControlBlock) {
    uint16_t largest = 0;
    const DosResult free = pc.AllocateMemory(0xFFFF, largest);
    ASSERT_EQ(free.error(), kErrNotEnoughMemory);
    const uint16_t all = largest;
    const DosResult a = pc.AllocateMemory(0, largest), b = pc.AllocateMemory(0, largest);
    const DosResult c = pc.AllocateMemory(3, largest), d = pc.AllocateMemory(1, largest);
    ASSERT_TRUE(a.ok() && b.ok() && c.ok() && d.ok());
    EXPECT_EQ(b.ax, a.ax + 1);
    EXPECT_EQ(c.ax, b.ax + 1);
    EXPECT_EQ(d.ax, c.ax + 4);
    EXPECT_TRUE(pc.FreeMemory(a.ax).ok());
    EXPECT_TRUE(pc.FreeMemory(b.ax).ok());  // two blocks, each freed on its own
    EXPECT_EQ(pc.AllocateMemory(0xFFFF, largest).error(), kErrNotEnoughMemory);
    // c and d take 6 paragraphs with their control blocks; the 2 freed below them stand apart.
    EXPECT_EQ(largest, all - 6 - 2);
}

}  // namespace
