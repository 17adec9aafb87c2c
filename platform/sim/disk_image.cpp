// The first hard disk as a raw image of 16 heads x 63 sectors per track, read and written
// by int 13h functions 02h and 03h; the partition boot sector is cylinder 0, head 1, sector 1.
#include <cstring>

#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr uint16_t kStatusInvalidFunction = 0x0100;
constexpr uint16_t kStatusSectorNotFound = 0x0400;
constexpr uint16_t kStatusTimeout = 0x8000;  // no such drive answers
constexpr size_t kBootSectorOffset = size_t{kHdSectors} * kSectorSize;  // c 0, h 1, s 1

}  // namespace

DosResult Pc::BiosDisk(uint8_t function, uint8_t drive, uint16_t cylinder, uint8_t head,
                       uint8_t sector, uint8_t buffer[kSectorSize]) {
    const auto body = [&] {
        if (function != 0x02 && function != 0x03)
            return DosResult::Failure(kStatusInvalidFunction);
        if (drive != 0x80) return DosResult::Failure(kStatusTimeout);
        const size_t cylinders = state_->disk.size() / (size_t{kHdHeads} * kHdSectors * kSectorSize);
        if (sector < 1 || sector > kHdSectors || head >= kHdHeads || cylinder >= cylinders)
            return DosResult::Failure(kStatusSectorNotFound);
        const size_t lba = (size_t{cylinder} * kHdHeads + head) * kHdSectors + sector - 1;
        uint8_t* at = state_->disk.data() + lba * kSectorSize;
        uint8_t* const to = function == 0x02 ? buffer : at;
        std::memcpy(to, function == 0x02 ? at : buffer, kSectorSize);
        // A garbled transfer reports success all the same: only comparing shows it.
        if (state_->Garbled(Service::BiosDisk))
            for (size_t i = 0; i < kSectorSize; ++i) to[i] = static_cast<uint8_t>(~to[i]);
        return DosResult::Success(0x0001);  // AH = 0, AL = sectors moved
    };
    return function == 0x03 ? state_->WriteCall(Service::BiosDisk, body)
                             : state_->Call(Service::BiosDisk, body);
}

std::array<uint8_t, 512> Pc::ReadBootSector() const {
    std::array<uint8_t, 512> sector;
    std::memcpy(sector.data(), state_->disk.data() + kBootSectorOffset, sector.size());
    return sector;
}

void Pc::WriteBootSector(const std::array<uint8_t, 512>& sector) {
    std::memcpy(state_->disk.data() + kBootSectorOffset, sector.data(), sector.size());
}

}  // namespace sim
