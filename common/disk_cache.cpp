// The disk-cache check and the cache's multiplex calls.
#include "common/disk_cache.h"

#include "common/disk/catalogue.h"

namespace zw {

namespace {
constexpr uint16_t kCacheFunction = 0x4A10;
constexpr uint16_t kCacheSignature = 0xEBAB;
constexpr uint16_t kCacheInstalled = 0xBABE;
constexpr uint16_t kCacheCheck = 0x0000, kCacheCommit = 0x0001;
}  // namespace

bool DiskCacheAnswers(Machine& pc) {
    return pc.Multiplex({kCacheFunction, kCacheCheck, kCacheSignature, 0}).ax == kCacheInstalled;
}

void CommitDiskCache(Machine& pc) {
    if (DiskCacheAnswers(pc)) (void)pc.Multiplex({kCacheFunction, kCacheCommit, kCacheSignature, 0});
}

DiskCacheResult DetectDiskCache(Machine& pc) {
    const DosResult device = pc.OpenFile(kDiskCacheDeviceName, kOpenRead);
    if (device.ok()) {
        (void)pc.CloseFile(device.ax);  // only the open counts; the handle is not kept
        return kDiskCacheDevice;
    }
    return DiskCacheAnswers(pc) ? kDiskCacheMultiplex : kNoDiskCache;
}

}  // namespace zw
