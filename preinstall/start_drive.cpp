// A diskette is writable when a scratch directory TX1 can be made in its root.
#include "preinstall/start_drive.h"

#include "common/cdrom_drives.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"

namespace zw {

StartDriveState TestStartDrive(Machine& pc, Text& drive) {
    Text directory;
    CurrentDirectory(pc, directory);
    drive.Clear();
    for (uint8_t i = 0; i < 2 && i < directory.size(); ++i) drive.AppendTruncating(directory[i]);
    const char letter = drive.empty() ? 0 : drive[0];

    if (FindCdRomDrives(pc).Names(letter)) return kStartedFromCdRom;
    if (letter != 'A' && letter != 'B') return kStartDriveUsable;

    const RememberedDirectory before(pc, static_cast<uint8_t>(letter - 'A'));
    Text path;
    path.Assign(drive);
    path.AppendTruncating('\\');
    (void)ChangeDirectory(pc, path);
    path.AppendTruncating(kWriteProbeName);
    const bool writable = pc.MakeDirectory(Asciiz(path)).ok();
    // Only the directory made here goes again: a TX1 of the user's stays.
    if (writable) (void)pc.RemoveDirectory(Asciiz(path));
    before.PutBack(pc);
    return writable ? kStartDriveUsable : kStartFloppyNotWritable;
}

}  // namespace zw
