// Parameter blocks worked out from a drive's size: a layout a real DOS mounts (the FAT maps
// every cluster, FAT12 and FAT16 where DOS decides them), read back as written, and letters
// that never join the loader names into another system's signature.
#include <gtest/gtest.h>

#include "common/disk/system_recognition.h"
#include "common/types.h"
#include "platform/sim/fat_parameters.h"
#include "simulation/profiles/profiles.h"

namespace {

struct Drive {
    uint32_t bytes;
    uint16_t cluster;
};

// From a small partition to the largest FAT16 of 32 KiB clusters, and the profiles' C: and D:.
const Drive kDrives[] = {
    {1'000'000, 1},   {10'000'000, 4},   {33'000'000, 4},   {200'000'000, 64},
    {420'000'000, 16}, {500'000'000, 16}, {2'000'000'000, 64},
};

TEST(FatParameters, LayoutMapsEveryClusterOfTheDrive) {
    for (const Drive& d : kDrives) {
        SCOPED_TRACE(d.bytes);
        const sim::FatParameters p = sim::FixedDiskParameters({d.bytes, d.cluster, 512});
        EXPECT_EQ(p.totalSectors, d.bytes / 512);
        EXPECT_EQ(p.fat12, p.Clusters() < 4085);
        EXPECT_LE(p.Clusters(), 65524u);
        const uint32_t fatBytes = p.fat12 ? (p.Clusters() + 2) * 3 / 2 + 1 : (p.Clusters() + 2) * 2;
        EXPECT_GE(p.sectorsPerFat * 512u, fatBytes);
        EXPECT_LT((p.sectorsPerFat - 1) * 512u, fatBytes) << "no FAT sector more than needed";
        EXPECT_EQ(p.hiddenSectors, 63u);
    }
}

TEST(FatParameters, ReadBackAsWritten) {
    for (const sim::FatParameters& p :
         {sim::FixedDiskParameters(sim::kProfileDriveC), sim::DisketteParameters()}) {
        std::array<uint8_t, 512> sector{};
        sim::PutParameterBlock(p, sector);
        const sim::FatParameters back = sim::ReadParameterBlock(sector);
        EXPECT_EQ(back.totalSectors, p.totalSectors);
        EXPECT_EQ(back.sectorsPerFat, p.sectorsPerFat);
        EXPECT_EQ(back.sectorsPerCluster, p.sectorsPerCluster);
        EXPECT_EQ(back.rootEntries, p.rootEntries);
        EXPECT_EQ(back.media, p.media);
        EXPECT_EQ(back.fat12, p.fat12);
        EXPECT_EQ(back.FirstDataSector(), p.FirstDataSector());
    }
}

// The recognition collects letters from byte 20 on, the parameter block's among them; with
// every drive size the sectors still name their own system, and a block alone names none.
TEST(FatParameters, LettersOfTheBlockAddNoSignature) {
    for (const Drive& d : kDrives) {
        SCOPED_TRACE(d.bytes);
        const sim::DriveGeometry c{d.bytes, d.cluster, 512};
        zw::SectorBuffer sector;
        const auto check = [&](const std::array<uint8_t, 512>& bytes, zw::SystemCode system) {
            std::copy(bytes.begin(), bytes.end(), sector.bytes);
            EXPECT_EQ(zw::RecogniseSectorText(sector), system);
        };
        check(sim::MsDosBootSector(c), zw::kSystemMsDos);
        check(sim::Windows95BootSector(c), zw::kSystemWindows95);
        std::array<uint8_t, 512> blockOnly{};
        sim::PutParameterBlock(sim::FixedDiskParameters(c), blockOnly);
        check(blockOnly, zw::kSystemUnknown);
    }
}

}  // namespace
