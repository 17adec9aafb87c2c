// The judge of a disk image's file system names what a cut inside a write leaves, which
// mtools would pass over: a directory entry whose size the cluster chain does not hold
// comes back through mcopy as a shorter file without a word.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/sim/fat_parameters.h"
#include "tools/pcsim/image_damage.h"
#include "tools/pcsim/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using pcsim::qemu::DiskImage;

// The first root entry's size field made `size`.
void SetFirstEntrySize(const DiskImage& image, uint32_t size) {
    std::fstream disk(image.file, std::ios::binary | std::ios::in | std::ios::out);
    disk.seekp(static_cast<std::streamoff>(image.PartitionOffset() +
                                           uint64_t{image.fat.FirstRootSector()} * 512 + 28));
    for (int i = 0; i < 4; ++i) disk.put(static_cast<char>(size >> (8 * i)));
}

TEST(ImageDamage, NamesAFileLongerThanItsChainAndNothingOnACleanDisk) {
    if (!pcsim::ToolInstalled("fsck.fat") || !pcsim::ToolInstalled("mcopy"))
        GTEST_SKIP() << "needs dosfstools and mtools";
    const struct {
        const char* what;
        sim::FatParameters fat;
        bool partitioned;
    } drives[] = {
        {"a FAT16 hard disk partition", sim::FixedDiskParameters({20'000'000, 4, 512}), true},
        {"a 1.44 MB diskette", sim::DisketteParameters(), false},
    };
    for (const auto& d : drives) {
        SCOPED_TRACE(d.what);
        pcsim::TempFolder folder("zwdamage");
        const DiskImage image{folder.path() / "disk.img", d.fat, d.partitioned, 'c'};
        const pcsim::qemu::Mtools mtools(folder.path() / "mtoolsrc", {image});
        pcsim::qemu::FormatImage(image, pcsim::qemu::PlainBootSector(d.fat), "");
        std::ofstream(folder.path() / "BIG.BIN", std::ios::binary) << std::string(5000, 'x');
        mtools.Must({"mcopy", (folder.path() / "BIG.BIN").string(), "c:/"});
        EXPECT_EQ(pcsim::qemu::ImageDamage(image, folder.path() / "part.img"),
                  std::vector<std::string>{});

        SetFirstEntrySize(image, 50000);
        const std::vector<std::string> findings =
            pcsim::qemu::ImageDamage(image, folder.path() / "part.img");
        ASSERT_EQ(findings.size(), 1u);
        EXPECT_EQ(findings[0].rfind("\\BIG.BIN: File size is 50000 bytes, cluster chain length is ", 0),
                  0u) << findings[0];
        EXPECT_FALSE(fs::exists(folder.path() / "part.img"));
    }
}

}  // namespace
