// The system every boot sector we make is recognised as: the profiles' live sectors and their
// boot-sector files on C: and on every diskette, the sectors win95-setup writes and the
// formatted sectors of the QEMU images. Boot code in a sector may form letters of the
// recognition's set; these codes must stay what they are.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

#include "common/disk/system_recognition.h"
#include "platform/sim/fat_parameters.h"
#include "simulation/profiles/profiles.h"
#include "tools/pcsim/qemu_disks.h"

namespace {

using namespace zw;

uint8_t Code(const std::array<uint8_t, 512>& bytes) {
    SectorBuffer sector;
    std::memcpy(sector.bytes, bytes.data(), kSectorSize);
    return RecogniseSectorText(sector);
}

uint8_t Code(const std::string& file) {
    std::array<uint8_t, 512> bytes{};
    EXPECT_EQ(file.size(), bytes.size());
    std::memcpy(bytes.data(), file.data(), std::min(file.size(), bytes.size()));
    return Code(bytes);
}

// BOOT-DOS.─── holds the MS-DOS sector, BOOT-W95.─── the Windows 95 one.
void ExpectBootFiles(const sim::Pc& pc, const std::string& directory, const std::string& where) {
    for (const sim::Entry& e : pc.HostList(directory)) {
        if (!e.name.starts_with("BOOT-")) continue;
        const uint8_t expected = e.name.starts_with("BOOT-W95") ? kSystemWindows95 : kSystemMsDos;
        EXPECT_EQ(Code(*pc.HostReadFile(directory + e.name)), expected) << where << ' ' << e.name;
    }
}

TEST(BootSectorCodes, EveryProfileSectorAndBootFile) {
    const struct {
        std::string_view profile;
        uint8_t live;
    } profiles[] = {
        {"plain", kSystemMsDos},        {"staged", kSystemMsDos},
        {"floppy-made", kSystemMsDos},  {"prepared-c", kSystemMsDos},
        {"prepared-d", kSystemMsDos},   {"complete-dos", kSystemMsDos},
        {"complete-w95", kSystemWindows95}, {"floppy-made-large", kSystemMsDos},
    };
    ASSERT_EQ(std::size(profiles), sim::ProfileNames().size()) << "a profile without its row";
    for (const auto& row : profiles) {
        SCOPED_TRACE(std::string(row.profile));
        sim::Pc pc;
        ASSERT_TRUE(sim::MakeProfile(row.profile, pc));
        EXPECT_EQ(Code(pc.ReadBootSector()), row.live) << "the partition boot sector";
        ExpectBootFiles(pc, "C:\\SYSTEME\\", "C:");
        if (pc.settings().diskette != sim::Diskette::None) {
            ExpectBootFiles(pc, "A:\\SYSTEME\\", "A: as the profile leaves it");
            pc.TakeDisketteOut();
        }
        for (const std::string& name : pc.ShelfNames()) {
            pc.PutDisketteIn(name);
            ExpectBootFiles(pc, "A:\\SYSTEME\\", "diskette " + name);
            pc.TakeDisketteOut();
        }
    }
}

// The systems' sectors for every drive size a PC of ours has (the profiles' C: and D:, a new
// folder's C:, a small FAT12 partition), and the formatted sector of a drive without one.
TEST(BootSectorCodes, SectorsForEveryDriveSize) {
    const sim::DriveGeometry sizes[] = {
        sim::kProfileDriveC, {500'000'000, 16, 512}, {200'000'000, 64, 512}, {8'000'000, 4, 512}};
    for (const sim::DriveGeometry& size : sizes) {
        SCOPED_TRACE(std::to_string(size.totalBytes) + " bytes");
        EXPECT_EQ(Code(sim::MsDosBootSector(size)), kSystemMsDos);
        EXPECT_EQ(Code(sim::Windows95BootSector(size)), kSystemWindows95);
        EXPECT_EQ(Code(pcsim::qemu::PlainBootSector(sim::FixedDiskParameters(size))), kSystemUnknown);
    }
    EXPECT_EQ(Code(pcsim::qemu::PlainBootSector(sim::DisketteParameters())), kSystemUnknown);
    // The sector a real boot in QEMU gives a diskette with a system, as SYS leaves it.
    EXPECT_EQ(Code(pcsim::qemu::SystemDisketteSector(sim::DisketteParameters())), kSystemMsDos);
}

}  // namespace
