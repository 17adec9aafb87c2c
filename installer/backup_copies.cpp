#include "installer/backup_copies.h"

#include "common/disk/file_ops.h"
#include "common/disk/marker_files.h"
#include "installer/copy_file_shown.h"
#include "installer/read_file_kind.h"

namespace zw {

void CopyInTurn(Installer& in, const BackupCopy* copies, uint8_t count, uint8_t& number) {
    Text attributeText, marker;
    for (uint8_t i = 0; i < count; ++i) {
        const BackupCopy& copy = copies[i];
        ++number;
        if (copy.orReserveMarker && !Exists(in.pc, copy.source)) {
            marker.Assign(copy.target);
            marker.AppendTruncating('R');
            WriteReserveMarker(in.pc, marker);
            continue;
        }
        bool isFile = false;
        uint8_t attributes = kAttrArchive;
        ReadFileKind(in.pc, copy.source, isFile, attributes, attributeText);
        CopyFileShown(in.pc, in.con, attributeText, copy.source, copy.target, number, attributes);
        ShowCopyResult(in.pc, in.con, in.state, copy.target);
    }
}

}  // namespace zw
