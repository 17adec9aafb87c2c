// pcsim boot on FreeDOS in QEMU: one machine for the whole command, booted by SeaBIOS from
// the PC's own disks (A: when a diskette is in, else the hard disk's MBR, the partition boot
// sector, IO.SYS, CONFIG.SYS, COMMAND.COM, AUTOEXEC.BAT), with the stand-ins of
// boot_stand_ins.h on them. A program's restart resets that machine, and the next boot reads
// only what the images hold. The resident ZWBOOT.COM, which the CONFIG.SYS stand-ins load,
// says over COM1 which kernel came up, which program the shell starts and how it ends, and
// when the shell waits at its prompt; the event lines are those of the simulated PC's boot.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/boot/system_boot.h"

namespace pcsim::qemu {

// Boots pc as BootPc does; limit is the QEMU processor time each step (a boot to its first
// message, a program, the batch lines between them) may take before it counts as hung.
// pc is the disk the boots left behind; warnings get what QEMU cannot imitate. cutAtWrite
// (from 1) cuts the power once the guest's n-th write request to any of the PC's disks is on
// its image (write_cut.h): the boot ends as PowerCut, and what the file-system judge finds on
// the images the cut left is an event line each ("damage: C: …").
// With pcFolder given, a drive whose disk a cut left is kept there (cut_disks.h) starts the
// machine as it is, and a cut, or a machine started from such a disk, keeps the disks again
// that the folder's files cannot describe.
BootReport BootInQemu(sim::Pc& pc, BootRequest request, std::chrono::milliseconds limit,
                      std::vector<std::string>& warnings, uint64_t cutAtWrite = 0,
                      const std::filesystem::path& pcFolder = {});

}  // namespace pcsim::qemu
