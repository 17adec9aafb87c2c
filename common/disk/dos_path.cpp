// Path texts for the MS-DOS services.
#include "common/disk/dos_path.h"

namespace zw {

Asciiz::Asciiz(TextView text) {
    for (uint8_t i = 0; i < text.size(); ++i) bytes_[i] = text[i];
    bytes_[text.size()] = '\0';
}

bool CurrentDirectoryOf(Machine& pc, uint8_t drive, Text& out) {
    char below_root[64];
    if (!pc.GetCurrentDirectory(static_cast<uint8_t>(drive + 1), below_root).ok()) return false;
    out.Clear();
    out.AppendTruncating(static_cast<char>('A' + drive));
    out.AppendTruncating(":\\"_t);
    out.AppendTruncating(below_root);
    return true;
}

void CurrentDirectory(Machine& pc, Text& out) {
    if (!CurrentDirectoryOf(pc, pc.GetCurrentDrive(), out)) out.Clear();
}

void RememberedDirectory::PutBack(Machine& pc) const {
    Text now;
    if (!known_ || (CurrentDirectoryOf(pc, drive_, now) && Equal(now, path_))) return;
    (void)ChangeDirectory(pc, path_);
}

}  // namespace zw
