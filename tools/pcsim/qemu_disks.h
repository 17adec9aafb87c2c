// The PC's drives as the disk images QEMU attaches: each formatted by us from its parameter
// block (so image and boot sector cannot disagree), the files put on with mtools, and after
// the run the PC's drive made what the image holds.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sim/fat_parameters.h"
#include "platform/sim/pc.h"
#include "tools/pcsim/host_tool.h"

namespace pcsim::qemu {

struct DiskImage {
    std::filesystem::path file;
    sim::FatParameters fat;
    bool partitioned = false;  // a hard disk: MBR, the partition at cylinder 0, head 1
    char mtoolsDrive = 'c';    // its letter in the run's mtools configuration

    uint64_t PartitionOffset() const { return partitioned ? uint64_t{fat.hiddenSectors} * 512 : 0; }
};

// mtools with the run's configuration: every image as a drive, code page 437 for short names
// (so C4h is "─" on the host, as in a PC folder), no long names.
class Mtools {
public:
    Mtools(std::filesystem::path config, const std::vector<DiskImage>& images);
    ToolRun Run(std::vector<std::string> argv) const;  // argv[0]: mcopy, mattrib …
    // Runs it and throws with its output when it fails.
    void Must(std::vector<std::string> argv) const;

private:
    std::filesystem::path config_;
};

// Writes an empty file system: the MBR for a hard disk (our code, one active partition), the
// boot sector, both FATs with the media byte, the root directory with the volume label (""
// for none). The disk has whole cylinders of 16 heads x 63 sectors.
void FormatImage(const DiskImage& image, const std::array<uint8_t, 512>& bootSector,
                 const std::string& label);

// A boot sector of ours for a drive that has none of its own (a diskette): jump, OEM name,
// parameter block, our loader without a file to start, 55AAh.
std::array<uint8_t, 512> PlainBootSector(const sim::FatParameters& fat);

// The same with the MS-DOS loader names put in, as the SYS stand-in leaves a diskette it
// makes bootable: its loader starts IO.SYS.
std::array<uint8_t, 512> SystemDisketteSector(const sim::FatParameters& fat);

// The drive's volume label as 11 bytes of the directory entry, "" for none.
std::string VolumeLabelField(const sim::Pc& pc, char letter);

// Copies drive `letter` of the PC (saved as host files under `tree`) onto the image, with
// every attribute.
void CopyDriveIn(const sim::Pc& pc, char letter, const std::filesystem::path& tree,
                 const DiskImage& image, const Mtools& mtools);

// Gives the files and directories on the image the attributes they have on drive `letter`
// (mcopy leaves a file the archive bit alone, a directory none).
void CopyAttributesIn(const sim::Pc& pc, char letter, const DiskImage& image, const Mtools& mtools);

// Makes drive `letter` of pc what the image holds now: files, directories and attributes
// (the volume label stays). `scratch` must not exist yet.
void TakeDriveBack(sim::Pc& pc, char letter, const DiskImage& image, const Mtools& mtools,
                   const std::filesystem::path& scratch);

// Writes bytes to the file `on` of an image ("c:/CONFIG.SYS"), by way of the host file
// `staged`, keeping the attributes the file had there (a new one gets the archive bit);
// false when mtools fails.
bool WriteImageFile(const Mtools& mtools, const std::string& on, const std::string& bytes,
                    const std::filesystem::path& staged);

// One sector of an image file, at a byte offset.
std::array<uint8_t, 512> ReadImageSector(const std::filesystem::path& file, uint64_t offset);

}  // namespace pcsim::qemu
