// The copy's lines in the progress frame's inner window and the copy itself.
#include "installer/copy_file_shown.h"

#include "common/disk/file_ops.h"
#include "installer/installer_screens.h"

namespace zw {

void CopyFileShown(Machine& pc, Console& con, TextView attributeText, TextView source,
                   TextView target, uint8_t number, uint8_t attributes, const CopyKnown* known) {
    Text shown;
    shown.AppendDecimal(number, 3);
    shown.AppendTruncating(" /"_t);
    shown.AppendTruncating(attributeText);
    const TextView slots[] = {shown, source, target};
    DrawScreen(con, installer_screens::kCopyFile, slots);

    if (BlockCopy(pc, source, target, nullptr, SourceAttributes::kLeave, known))
        GiveAttributesBack(pc, target, attributes);
}

void ShowCopyResult(Machine& pc, Console& con, uint8_t& errors, TextView target, bool found) {
    if (found || Exists(pc, target)) {
        DrawScreen(con, installer_screens::kCopyOk);
        return;
    }
    DrawScreen(con, installer_screens::kCopyFailed);
    ++errors;
}

}  // namespace zw
