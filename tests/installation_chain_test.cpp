// The installation chain on the simulated PC, from the staged PC to the prepared one.
#include "tests/installation_chain.h"

namespace {

using CK = kit::DiskChange::Kind;

TEST(InstallationChain, StagedPcBecomesPreparedOnC) {
    const installation_chain::Scratch scratch(PCSIM_PATH, "sim");
    const std::string pc = scratch.NewPc("pc", "staged");
    const boot_test::Boot boot = installation_chain::BootThrough(scratch, pc, "sim");
    EXPECT_EQ(boot.status, 0) << boot.out;
    EXPECT_EQ(boot_test::Events(boot.out), installation_chain::kEvents) << boot.out;

    // What the hand-built prepared-c holds otherwise than the chain leaves, each with the
    // side that is wrong; the list shrinks as the profile is mended.
    const kit::DiskSnapshot prepared = installation_chain::Disk(scratch.NewPc("prepared", "prepared-c"));
    const std::vector<kit::DiskChange> differences = {
        // SYS copies DBLSPACE.BIN along where C: has one; the profile's floppy lacks it.
        {CK::Added, "A:\\DBLSPACE.BIN", 39},
        // The path patch replaces only the first C:\DOS of a line: the chain's CONFIG.SYS keeps
        // "SHELL=C:\DOS-7\COMMAND.COM C:\DOS\ /P", its AUTOEXEC.BAT "LH C:\DOS-7\KEYB
        // GR,,C:\DOS\KEYBOARD.SYS"; the profile turned both. So also their backups DOS-01-W and
        // DOS-02-W on C: and on the floppy. Profile wrong.
        {CK::Contents, "A:\\SYSTEME\\DOS-01-W"},
        {CK::Contents, "A:\\SYSTEME\\DOS-02-W"},
        // The markers: the profile holds one line of its own, the programs the five lines and
        // the level line of the marker text. Profile wrong.
        {CK::Contents, "A:\\SYSTEME\\NOTKENN.002"},
        {CK::Contents, "A:\\SYSTEME\\NOTKENN.CCC"},
        {CK::Contents, "A:\\SYSTEME\\NOTKENN.DAT"},
        {CK::Contents, "C:\\AUTOEXEC.BAT"},  // the path patch, as above
        {CK::Contents, "C:\\CONFIG.SYS"},
        // DOSSHELL.BAT in \DOS-7 is the installer's ten lines, the profile's one line of its own.
        // Profile wrong.
        {CK::Contents, "C:\\DOS-7\\DOSSHELL.BAT"},
        // The guard batch files: the installer's warning texts, the profile's two lines of its
        // own. Profile wrong.
        {CK::Contents, "C:\\DOS\\DBLSPACE.BAT"},
        {CK::Contents, "C:\\DOS\\DEFRAG.BAT"},
        {CK::Contents, "C:\\DOS\\SCANDISK.BAT"},
        {CK::Contents, "C:\\SYSTEME\\DOS-01-W"},  // the path patch, as above
        {CK::Contents, "C:\\SYSTEME\\DOS-02-W"},
        // INSTALL.BAT stays as staging wrote it, its ten lines; the profile's is another batch
        // file of its own. Profile wrong.
        {CK::Contents, "C:\\SYSTEME\\INSTALL.BAT"},
        {CK::Contents, "C:\\SYSTEME\\NOTKENN.002"},  // the marker texts, as above
        {CK::Contents, "C:\\SYSTEME\\NOTKENN.CCC"},
        {CK::Contents, "C:\\SYSTEME\\NOTKENN.DAT"},
        // The patched PROTOCOL.INI is the scratch file copied over it and loses its read-only
        // attribute; the profile kept it. Profile wrong.
        {CK::Attributes, "C:\\WIN-95\\PROTOCOL.INI", 32},
    };
    EXPECT_EQ(kit::Describe(kit::ChangesBetween(prepared, installation_chain::Disk(pc))),
              kit::Describe(differences));
}

}  // namespace
