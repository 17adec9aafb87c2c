#include "installer/backup_copies.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/marker_files.h"
#include "installer/copy_file_shown.h"
#include "installer/attribute_words.h"

namespace zw {

void CopyInTurn(Installer& in, const BackupCopy* copies, uint8_t count, uint8_t& number) {
    Text attributeText, marker;
    for (uint8_t i = 0; i < count; ++i) {
        const BackupCopy& copy = copies[i];
        ++number;
        // One search tells whether the source is there and gives its attributes. A search
        // that fails is no answer: an optional file is missing only when opening it says so.
        Dta entry;
        const bool there = Found(in.pc, copy.source, entry);
        if (copy.orReserveMarker && !there && !PresentOnOpen(in.pc, copy.source)) {
            marker.Assign(copy.target);
            marker.AppendTruncating('R');
            WriteReserveMarker(in.pc, marker);
            continue;
        }
        uint8_t attributes = kAttrArchive;
        attributeText.Clear();
        if (there ? IsFileEntry(entry) : QueryAttributes(in.pc, copy.source, attributes)) {
            if (there) attributes = entry.attribute;
            AttributeWords(attributes, attributeText);
        }
        CopyKnown known;
        known.source = &entry;
        CopyFileShown(in.pc, in.con, attributeText, copy.source, copy.target, number, attributes,
                      there ? &known : nullptr);
        ShowCopyResult(in.pc, in.con, in.state, copy.target);
    }
}

}  // namespace zw
