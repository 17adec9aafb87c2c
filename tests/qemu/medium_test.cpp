// The installation medium's image shelved on a PC and used from A: on FreeDOS in QEMU: the
// real LESEN.EXE shows A:\VORWORT.TXT as the simulated PC does, and at the prompt the medium
// goes in, A: is typed and the reader runs from it.
#include <gtest/gtest.h>

#include "tests/dosbox/engine_fixture.h"

namespace {

using namespace dosbox_test;

int Pcsim(const std::string& args) {
    const int raw = std::system((std::string(ZW_PCSIM) + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Rows 6 to 25 of a run's printed screen: the viewer's; above it each engine's start leaves
// its own text.
std::string ViewerRows(const std::string& out) {
    std::istringstream lines(out);
    std::string line, rows;
    for (int row = 1; row <= 25 && std::getline(lines, line); ++row)
        if (row >= 6) rows += line + "\n";
    return rows;
}

TEST(QemuMedium, TheImageInAServesTheReader) {
    const std::string missing = QemuToolsMissing();
    ASSERT_TRUE(missing.empty()) << missing;
    WorkFolder work;
    const fs::path pc = work.path() / "pc";
    ASSERT_EQ(Pcsim("new " + Quote(pc.string())), 0);
    ASSERT_EQ(Pcsim("shelve " + Quote(pc.string()) + " MEDIUM " + Quote(ZW_MEDIUM_IMAGE)), 0);

    const fs::path boot = work.path() / "boot.out";
    const int status = std::system((std::string(ZW_PCSIM) + " boot " + Quote(pc.string()) +
                                    " --engine qemu --keys 'DISK-IN:MEDIUM ESC' --type A: "
                                    "--type 'LESEN VORWORT.TXT' > " + Quote(boot.string()) + " 2>&1").c_str());
    const std::string events = ReadFile(boot);
    EXPECT_EQ(WEXITSTATUS(status), 0) << events;
    EXPECT_NE(events.find("diskette MEDIUM into A:\nC:\\>A:\nA:\\>LESEN VORWORT.TXT\n"
                          "run A:\\LESEN.EXE VORWORT.TXT: exit 0\n"),
              std::string::npos) << events;

    const PcsimRun qemu = RunPcsim(work.path(), "qemu", pc, "qemu", "A:\\", "PGDN", "LESEN VORWORT.TXT");
    const PcsimRun simulated = RunPcsim(work.path(), "sim", pc, "sim", "A:\\", "PGDN", "LESEN VORWORT.TXT");
    EXPECT_EQ(qemu.status, 3) << qemu.err;
    EXPECT_NE(qemu.out.find("Zeile  24 - 50"), std::string::npos) << qemu.out;
    EXPECT_EQ(ViewerRows(qemu.out), ViewerRows(simulated.out));
}

}  // namespace
