// The drives are asked one after another with int 21h/36h; the CD-ROM extension names the
// letters to leave out.
#include "common/free_space.h"

#include "common/cdrom_drives.h"

namespace zw {

namespace {

constexpr uint16_t kInvalidDrive = 0xFFFF;

uint16_t Megabytes(uint32_t bytes) { return static_cast<uint16_t>(bytes / 1000 / 1000); }

}  // namespace

FreeSpace MeasureFreeSpace(Machine& pc) {
    const CdRomDrives cd = FindCdRomDrives(pc);
    FreeSpace space;
    for (uint8_t drive = 3; drive <= 26; ++drive) {
        const Regs data = pc.GetDiskFreeData(drive);
        if (data.ax == kInvalidDrive) break;
        const char letter = static_cast<char>('A' + drive - 1);
        if (data.ax <= 2 || cd.Names(letter)) continue;
        const uint32_t cluster = uint32_t{data.ax} * data.cx;
        const uint16_t total = Megabytes(cluster * data.dx), free = Megabytes(cluster * data.bx);
        if (letter == 'C') space.mbFreeC = static_cast<int16_t>(free);
        if (letter == 'D') space.mbFreeD = static_cast<int16_t>(free);
        space.totalMb = static_cast<uint16_t>(space.totalMb + total);
        space.freeMb = static_cast<uint16_t>(space.freeMb + free);
    }
    return space;
}

}  // namespace zw
