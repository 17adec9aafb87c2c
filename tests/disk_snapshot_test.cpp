// The disk snapshot of the test kit sees every kind of change, and passes exactly the
// changes a scenario names.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/kit/changed_exactly.h"

namespace {

using kit::DiskChange;
using Kind = DiskChange::Kind;

sim::Pc SmallPc() {
    sim::Pc pc;
    pc.HostWriteFile("C:\\CONFIG.SYS", "FILES=30\r\n", 0x21);
    pc.HostWriteFile("C:\\DOS\\HIMEM.SYS", "himem");
    pc.AddDrive('D', sim::DriveGeometry{50'000'000}, 40'000'000);  // looked at too
    pc.HostWriteFile("D:\\DATEN.TXT", "daten");
    return pc;
}

TEST(DiskSnapshot, SeesEveryKindOfChange) {
    struct Case {
        const char* what;
        std::function<void(sim::Pc&)> change;
        DiskChange expected;
    };
    const Case cases[] = {
        {"attributes", [](sim::Pc& pc) { pc.HostSetAttributes("C:\\CONFIG.SYS", 0x20); },
         {Kind::Attributes, "C:\\CONFIG.SYS", 0x20}},
        {"bytes", [](sim::Pc& pc) { pc.HostWriteFile("C:\\DOS\\HIMEM.SYS", "HIMEM"); },
         {Kind::Contents, "C:\\DOS\\HIMEM.SYS"}},
        {"removed", [](sim::Pc& pc) { pc.HostRemove("D:\\DATEN.TXT"); },
         {Kind::Removed, "D:\\DATEN.TXT"}},
        {"added", [](sim::Pc& pc) { pc.HostWriteFile("C:\\NEU", "", 0x27); },
         {Kind::Added, "C:\\NEU", 0x27}},
        {"boot sector", [](sim::Pc& pc) { pc.WriteBootSector({1}); }, {Kind::BootSector, ""}},
    };
    for (const Case& c : cases) {
        sim::Pc pc = SmallPc();
        const kit::DiskSnapshot before = kit::TakeSnapshot(pc);
        EXPECT_TRUE(kit::ChangedExactly(before, kit::TakeSnapshot(pc))) << c.what;
        c.change(pc);
        const kit::DiskSnapshot after = kit::TakeSnapshot(pc);
        EXPECT_EQ(kit::ChangesBetween(before, after), std::vector<DiskChange>{c.expected}) << c.what;
        EXPECT_FALSE(kit::ChangedExactly(before, after)) << c.what << ": an unnamed change fails";
        EXPECT_TRUE(kit::ChangedExactly(before, after, {c.expected})) << c.what;
        DiskChange other = c.expected;
        other.attributes ^= 0x01;
        other.path += "X";
        EXPECT_FALSE(kit::ChangedExactly(before, after, {c.expected, other}))
            << c.what << ": a named change not made fails";
    }
}

}  // namespace
