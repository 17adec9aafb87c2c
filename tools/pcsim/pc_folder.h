// The PC folder as the commands open and save it, and DOS paths as the command line gives
// them (UTF-8, with \ or / between the parts).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sim/pc.h"

namespace pcsim {

// Loads the PC kept in folder; prints why and returns nullopt if it is not a PC folder, with
// the status in failure: kBadArguments when there is no such folder, kFailed when the load
// refuses what the folder holds (or cannot lock it).
std::optional<sim::Pc> OpenPcFolder(const std::string& folder, int* failure = nullptr);
// Takes the folder's lock for the rest of the process (waiting for another command on it);
// prints why and returns false when it cannot.
bool LockPcFolder(const std::string& folder);
// Writes the PC back; prints why and returns false on failure.
bool SavePcFolder(const sim::Pc& pc, const std::string& folder);

// The disks a power cut left that the folder keeps (cut_disks.h), for a command that takes
// the drives' files: each named on stderr; kFailed when one cannot be read as files (the
// folder's files of that drive are those of before the cut), else kOk. letter: that drive
// only; 0: every drive.
int CheckCutDisks(const std::string& folder, char letter = 0);

// "C:\SYSTEME\BOOT-DOS.───" or "c:/systeme/boot-dos.───" -> CP437
// "C:\SYSTEME\BOOT-DOS.\xC4\xC4\xC4": the drive letter upper case, "/" as "\", no "\" at the
// end but the root's, "C:" as "C:\". Prints why and returns nullopt for a path that does not
// start at a drive's root or has a character CP437 does not have.
std::optional<std::string> DosPathArgument(std::string_view utf8);

// The path of a drive's root: "C:\", which lists as a directory but has no entry of its own.
bool IsDriveRoot(std::string_view dosPath);
// Whether dosPath is a directory of a drive the PC has and can use now (a root included; no
// diskette, no CD-ROM).
bool IsDirectoryOn(const sim::Pc& pc, std::string_view dosPath);

// kOk, or the message and kFailed for a path from DosPathArgument with a name that is no
// whole 8.3 name, one MS-DOS would cut to another ("C:\CONFIG.SYSTEM" would name
// CONFIG.SYS).
int CheckWholeDosPath(std::string_view dosPath);
// kOk for a run's start directory; else the message and the status (1 not whole, 2 none).
int CheckRunDirectory(const sim::Pc& pc, std::string_view cwd);

}  // namespace pcsim
