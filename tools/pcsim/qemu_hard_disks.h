// The PC's hard disks as QEMU machines get them (one IDE disk each for C: and the drives
// right after it), what both kinds of QEMU run share: the images made from the PC, the
// arguments that attach them, the disk taken back after the run, and the kernel's stops on
// the screen.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "tools/pcsim/qemu_disks.h"
#include "tools/pcsim/qemu_machine.h"
#include "tools/pcsim/write_cut.h"

namespace pcsim::qemu {

struct HardDisk {
    char letter;
    DiskImage image;
};

// C: and the drives that follow it without a gap, at most four, as images in folder
// (hd0.img …); warnings get the settings and drives QEMU cannot show.
std::vector<HardDisk> HardDisksOf(const sim::Pc& pc, const std::filesystem::path& folder,
                                  std::vector<std::string>& warnings);

// Formats each image and copies its drive of the PC (saved as host files under tree) onto it;
// C: gets the PC's partition boot sector. A drive whose disk a power cut left is kept in
// pcFolder (cut_disks.h) gets that disk as it is instead; the letters of those are returned.
std::vector<char> PutDrivesOn(const sim::Pc& pc, const std::vector<HardDisk>& disks,
                              const std::filesystem::path& tree, const Mtools& mtools,
                              std::vector<std::string>& warnings,
                              const std::filesystem::path& pcFolder = {});

// QEMU's -drive and -device arguments of the disks, with their geometry given; with a cut,
// each image is served through it.
std::vector<std::string> HardDiskArguments(const std::vector<HardDisk>& disks,
                                           WriteCut* cut = nullptr);

// The PC's drives made what the images hold, and the partition boot sector of C:.
void TakeDrivesBack(sim::Pc& pc, const std::vector<HardDisk>& disks, const Mtools& mtools,
                    const std::filesystem::path& scratch);

// Drive A: as both kinds of run keep it: whether a diskette is in; the PC's drive made what
// the image holds (a write-protected diskette kept nothing new); QEMU's drive given `file`
// (the image, or where it is served) or emptied, through the monitor.
bool DisketteIn(const sim::Pc& pc);
void TakeDisketteBack(sim::Pc& pc, const DiskImage& image, const Mtools& mtools,
                      const std::filesystem::path& scratch);
void ChangeDiskette(QemuMachine& qemu, const sim::Pc& pc, const std::string& file);

// Whether the screen bytes (character, attribute) show text.
bool ScreenShows(const std::string& screen, std::string_view text);

// A kernel panic or the kernel's invalid-opcode report: the machine will not go on.
std::optional<std::string> KernelStop(const std::string& screen);

}  // namespace pcsim::qemu
