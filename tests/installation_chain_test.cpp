// The installation chain on the simulated PC, from the staged PC and from the plain one with
// the installation medium to the prepared one.
#include "tests/installation_chain.h"

namespace {

void ExpectPreparedOnC(const installation_chain::Start& start, const std::string& what) {
    const installation_chain::Scratch scratch(PCSIM_PATH, what);
    const std::string pc = start.newPc(scratch, "pc");
    const boot_test::Boot boot = start.bootThrough(scratch, pc, "sim");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), start.events) << boot.out;

    // The whole disk, the rescue floppy and the boot sector as the hand-built profile holds them.
    const kit::DiskSnapshot prepared = installation_chain::Disk(scratch.NewPc("prepared", "prepared-c"));
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(prepared, installation_chain::Disk(pc))), "none");
}

TEST(InstallationChain, StagedPcBecomesPreparedOnC) { ExpectPreparedOnC(installation_chain::kFromStaged, "sim"); }

// ANLAUFEN from the medium stages C:\SYSTEME, and from there the chain goes on as from the
// staged PC; only the medium on the shelf is more.
TEST(InstallationChain, PlainPcWithTheMediumBecomesPreparedOnC) {
    ExpectPreparedOnC(installation_chain::kFromPlain, "sim-plain");
}

// Every entry of the hard disks, A: left out.
kit::DiskSnapshot HardDisks(const std::string& pc) {
    kit::DiskSnapshot disk = kit::TakeSnapshot(sim::Pc::LoadFolder(pc));
    std::erase_if(disk.entries, [](const auto& entry) { return entry.first.starts_with("A:"); });
    return disk;
}

// A user's start files that are read-only (AUTOEXEC.BAT hidden too) come back exactly, their
// attributes included, after the installation from the plain PC and the uninstall by the
// repair program on the hard disk (F6, J, then N for the question that follows). Only what
// the uninstall leaves by design stays: C:\SYSTEME with the repair program and the foreword.
TEST(InstallationChain, UninstallGivesBackReadOnlyStartFiles) {
    const installation_chain::Scratch scratch(PCSIM_PATH, "sim-read-only");
    const std::string pc = installation_chain::NewPlainPcWithMedium(scratch, "pc");
    ASSERT_EQ(scratch.Pcsim("attrib " + pc + " 'C:\\CONFIG.SYS' +R").status, 0);
    ASSERT_EQ(scratch.Pcsim("attrib " + pc + " 'C:\\AUTOEXEC.BAT' +R +H").status, 0);
    const kit::DiskSnapshot plain = HardDisks(pc);

    const boot_test::Boot boot = installation_chain::BootThroughFromPlain(scratch, pc, "sim");
    ASSERT_EQ(boot.status, 0) << boot.out;
    const boot_test::Boot uninstall =
        scratch.Pcsim("run " + pc + " --cwd 'C:\\SYSTEME' --keys 'SPACE F6 J N' -- REPARIER");
    EXPECT_NE(uninstall.out.find("the keys ran out"), std::string::npos) << uninstall.out;

    const std::vector<kit::DiskChange> left = {
        {kit::DiskChange::Kind::Added, "C:\\SYSTEME", zw::kAttrDirectory},
        {kit::DiskChange::Kind::Added, "C:\\SYSTEME\\NOTSTART.EXE", zw::kAttrArchive},
        {kit::DiskChange::Kind::Added, "C:\\SYSTEME\\VORWORT.TXT", zw::kAttrArchive},
    };
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(plain, HardDisks(pc))), kit::Describe(left));
}

}  // namespace
