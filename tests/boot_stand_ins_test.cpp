// The stand-ins of a real boot in QEMU: each boot file of complete-dos gets the stand-in of
// its kind and system, and after renames and copies like a switch's and a rescue floppy's
// every file holds its own original again.
#include <gtest/gtest.h>

#include <fstream>

#include "simulation/profiles/profiles.h"
#include "tools/pcsim/boot_stand_ins.h"
#include "tools/pcsim/temp_folder.h"

namespace {

using pcsim::qemu::BootStandIns;

// Every file of the drive with its bytes.
std::map<std::string, std::string> Files(const sim::Pc& pc, const std::string& directory) {
    std::map<std::string, std::string> files;
    for (const sim::Entry& entry : pc.HostList(directory)) {
        const std::string path = directory + (directory.ends_with('\\') ? "" : "\\") + entry.name;
        if (entry.attributes & 0x10) files.merge(Files(pc, path));
        else files[path] = *pc.HostReadFile(path);
    }
    return files;
}

// Renames and copies as the switch and a floppy's making do them, by the host.
void MoveAndCopy(sim::Pc& pc) {
    const auto move = [&](const std::string& from, const std::string& to) {
        pc.HostWriteFile(to, *pc.HostReadFile(from), *pc.HostAttributes(from));
        pc.HostRemove(from);
    };
    move("C:\\IO.SYS", "C:\\IO.DOS");
    move("C:\\W95-05", "C:\\IO.SYS");
    move("C:\\CONFIG.SYS", "C:\\DOS-01");
    move("C:\\W95-01", "C:\\CONFIG.SYS");
    pc.HostWriteFile("A:\\SYSTEME\\COPY.EXE", *pc.HostReadFile("C:\\ZWEIWELT.EXE"));
    pc.HostWriteFile("A:\\IO.SYS", *pc.HostReadFile("C:\\IO.DOS"));
}

TEST(BootStandIns, EachBootFileRunsAndComesBackByContent) {
    pcsim::TempFolder programs("zwstandins");
    std::string exe(64, '\0');
    exe[0] = 'M';
    exe[1] = 'Z';
    for (const char* name : {"ZWEIWELT.EXE", "REPARIER.EXE", "ERSTLAUF.EXE", "EINBAUEN.EXE"})
        std::ofstream(programs.path() / name, std::ios::binary) << exe + name;
    BootStandIns standIns({"KERNEL", exe + "SHELL", "DRIVER", programs.path(), "INSTALL=X\r\n"});

    sim::Pc original, pc;
    for (sim::Pc* each : {&original, &pc}) {
        ASSERT_TRUE(sim::MakeProfile("complete-dos", *each));
        each->PutDisketteIn("RESCUE");
    }
    standIns.PutOn(pc, 'C');
    standIns.PutOn(pc, 'A');

    const auto bytes = [&](const char* path) { return pc.HostReadFile(path).value_or(""); };
    const auto mark = [&](const char* path) {
        const std::string b = bytes(path);
        return b.size() < 32 ? ""
                             : BootStandIns::SystemOfMark(std::string_view(b).substr(b.size() - 32));
    };
    EXPECT_EQ(mark("C:\\IO.SYS"), "MS-DOS 6.22");
    EXPECT_EQ(mark("C:\\SYSTEME\\DOS-05"), "MS-DOS 6.22");
    EXPECT_EQ(mark("A:\\IO.SYS"), "MS-DOS 6.22");
    EXPECT_EQ(mark("C:\\W95-05"), "Windows 95");
    EXPECT_TRUE(bytes("C:\\DOS\\HIMEM.SYS").starts_with("DRIVER"));
    EXPECT_TRUE(bytes("C:\\DOS\\EMM386.EXE").starts_with("DRIVER"));
    EXPECT_TRUE(bytes("C:\\ZWEIWELT.EXE").ends_with("ZWEIWELT.EXE"));
    EXPECT_TRUE(bytes("A:\\SYSTEME\\REPARIER.EXE").ends_with("REPARIER.EXE"));
    // Three different command interpreters: three different stand-ins, all FreeCOM.
    EXPECT_TRUE(bytes("C:\\COMMAND.COM").ends_with("SHELL"));
    EXPECT_NE(bytes("C:\\COMMAND.COM"), bytes("C:\\DOS\\COMMAND.COM"));
    EXPECT_NE(bytes("C:\\COMMAND.COM"), bytes("C:\\W95-03"));
    // Files no boot runs keep their bytes, CONFIG.SYS too until a boot reads it.
    for (const char* path : {"C:\\AUTOEXEC.BAT", "C:\\MSDOS.SYS", "C:\\CONFIG.SYS"})
        EXPECT_EQ(bytes(path), original.HostReadFile(path)) << path;
    // The CONFIG.SYS of each boot: Windows 95's after MS-DOS's takes the place of its lines.
    const std::string config = bytes("C:\\CONFIG.SYS");
    const std::string dos = standIns.ConfigFor("MS-DOS 6.22", config);
    EXPECT_EQ(dos, "VERSION=6.22\r\nINSTALL=X\r\n" + config);
    EXPECT_EQ(standIns.ConfigFor("Windows 95", dos), "VERSION=7.00\r\nINSTALL=X\r\n" + config);
    pc.HostWriteFile("C:\\CONFIG.SYS", dos);
    pc.HostWriteFile("A:\\NEW.SYS", standIns.ConfigFor("MS-DOS 6.22", ""));  // made by a boot

    MoveAndCopy(pc);
    MoveAndCopy(original);
    standIns.TakeOff(pc, 'C');
    standIns.TakeOff(pc, 'A');
    for (const char* drive : {"C:\\", "A:\\"}) {
        const auto now = Files(pc, drive), before = Files(original, drive);
        ASSERT_EQ(now.size(), before.size());
        for (const auto& [path, content] : before)
            EXPECT_TRUE(now.at(path) == content) << path;
    }
}

}  // namespace
