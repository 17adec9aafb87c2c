// The disks a power cut left, kept in the PC folder as they are. A cut can leave a file
// system its files do not describe (a chain shorter than a file's size, lost or cross-linked
// clusters, FATs that differ) or one that cannot be read as files at all; the folder's files
// are then what could be read, or what the PC had before. So the image of each such drive
// stays beside them, with what was found on it:
//   cut/X.img   drive X:'s disk, raw, as the QEMU machine left it (C: with its MBR)
//   cut/X.txt   one finding a line; the first line is "unreadable" when the disk could not
//               be read as files (the folder then holds the files of before the cut)
// A kept disk is the drive's as long as it is newer than the folder's files of the drive
// (pc.ini, hd0.img, the drive's folder and everything in it): the next QEMU machine starts
// from it as it is, the simulated PC refuses a drive that cannot be read, and pcsim ls names
// what was found. A change to the files (pcsim cp, rm, set, a run on the simulated PC) makes
// them the drive again. An engine run stages the disks it leaves; once the PC folder is saved
// they replace the kept ones (a run that leaves none, none).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pcsim {

struct CutDisk {
    char letter = 'C';
    std::filesystem::path image;        // cut/X.img
    bool readable = true;               // the folder holds what the disk reads as
    std::vector<std::string> findings;  // what fsck.fat -n found, or why it cannot be read
};

// Drive letter's kept disk when it is newer than the folder's files of the drive.
std::optional<CutDisk> CurrentCutDisk(const std::filesystem::path& pcFolder, char letter);
// Every drive's (C: to Z:, then A:).
std::vector<CutDisk> CurrentCutDisks(const std::filesystem::path& pcFolder);

// An engine run whose machine ran: from here its staged disks (none yet) replace the kept
// ones at the CommitCutDisks after its save.
void BeginCutDisks(const std::filesystem::path& pcFolder);
// Stages drive letter's image (copied sparse) and findings for the next CommitCutDisks.
void StageCutDisk(const std::filesystem::path& pcFolder, char letter,
                  const std::filesystem::path& image, bool readable,
                  const std::vector<std::string>& findings);
// After an engine run's save: the staged disks replace the kept ones (a run that did not
// begin, none staged, leaves them).
void CommitCutDisks(const std::filesystem::path& pcFolder);

// A disk image copied with its runs of zeros left as holes.
void CopyDisk(const std::filesystem::path& from, const std::filesystem::path& to);

// The lines pcsim ls and the engines print for a kept disk: "drive C: holds the disk a power
// cut left: …".
std::string DescribeCutDisk(const CutDisk& disk);

}  // namespace pcsim
