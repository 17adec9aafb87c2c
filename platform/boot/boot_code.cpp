// The assembled images' bytes put into sectors.
#include "platform/boot/boot_code.h"

#include <algorithm>

#include "kFatLoaderImage.h"
#include "kMasterBootImage.h"

namespace boot {
namespace {

constexpr size_t kPartitionTable = 0x1BE;

static_assert(kFatLoaderImage[0] == 0xEB && kFatLoaderImage[1] == kLoaderCodeFirst - 2,
              "the loader's jump leads to byte 62");
static_assert(sizeof kFatLoaderImage <= kLoaderCodeEnd, "the loader ends before the names");
static_assert(sizeof kMasterBootImage <= kPartitionTable, "the code ends before the table");

}  // namespace

void PutLoader(std::array<uint8_t, 512>& sector) {
    std::copy_n(kFatLoaderImage, 3, sector.begin());
    std::copy(kFatLoaderImage + kLoaderCodeFirst, std::end(kFatLoaderImage),
              sector.begin() + kLoaderCodeFirst);
}

void PutMasterBootCode(std::array<uint8_t, 512>& sector) {
    std::copy(std::begin(kMasterBootImage), std::end(kMasterBootImage), sector.begin());
}

}  // namespace boot
