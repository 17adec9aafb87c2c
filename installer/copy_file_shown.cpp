// The copy's lines in the progress frame's inner window and the copy itself.
#include "installer/copy_file_shown.h"

#include "common/disk/file_ops.h"
#include "common/screen/write_at.h"

namespace zw {

namespace {

constexpr uint8_t kLabelColumn = 2, kValueColumn = 27;
constexpr uint8_t kNumberRow = 4, kSourceRow = 6, kTargetRow = 7;

// A label padded to 71 characters, so it blanks the value the previous file left.
void WriteLabel(Console& con, uint8_t row, TextView label) {
    Text padded;
    padded.Assign(label);
    while (padded.size() < 71) padded.AppendTruncating(' ');
    WriteAt(con, kLabelColumn, row, 11, padded);
}

}  // namespace

void CopyFileShown(Machine& pc, Console& con, TextView attributeText, TextView source,
                   TextView target, uint8_t number, uint8_t attributes, const CopyKnown* known) {
    con.SetBackground(4);
    WriteLabel(con, kNumberRow, " Datei Nr: / Attribute :"_t);
    WriteLabel(con, kSourceRow, " Kopiere die Datei     :"_t);
    WriteLabel(con, kTargetRow, " Nach dem neuen Ziel   :"_t);
    Text shown;
    shown.AppendDecimal(number, 3);
    shown.AppendTruncating(" /"_t);
    shown.AppendTruncating(attributeText);
    WriteAt(con, kValueColumn, kNumberRow, 14, shown);
    WriteAt(con, kValueColumn, kSourceRow, 15, source);
    WriteAt(con, kValueColumn, kTargetRow, 15, target);

    if (BlockCopy(pc, source, target, nullptr, SourceAttributes::kLeave, known))
        GiveAttributesBack(pc, target, attributes);
}

void ShowCopyResult(Machine& pc, Console& con, uint8_t& errors, TextView target, bool found) {
    if (found || Exists(pc, target)) {
        con.SetTextColor(10);
        con.Write(" OK..."_t);
        return;
    }
    con.SetTextColor(30);
    con.Write(" FEHLER.!"_t);
    ++errors;
}

}  // namespace zw
