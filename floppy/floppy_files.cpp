// The file list in its order, each copy shown with its number and a bar of its blocks.
#include "floppy/floppy_files.h"

#include "common/disk/block_copy.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/rescue_floppy_check.h"
#include "common/screen/write_at.h"
#include "common/start_file_moves.h"
#include "floppy/start_file_texts.h"

namespace zw {

namespace {

struct ListCopy {
    TextView source, target;
};

constexpr ListCopy kToolCopies[] = {
    {kInDos<kCountrySysName>, kInRootA<kCountrySysName>},
    {kInDos<kKeybComName>, kInRootA<kKeybComName>},
    {kInDos<kKeyboardSysName>, kInRootA<kKeyboardSysName>},
    {kInDos<kSysComName>, kInRootA<kSysComName>},
    {kInDos<kUndeleteExeName>, kInRootA<kUndeleteExeName>},
};

constexpr ListCopy kSystemCopies[] = {
    {kRepairStaged, kInSystemeA<kRepairName>},
    {kHelpFileC, kInSystemeA<kHelpFileName>},
    {kHelpFileC, kInRootA<kHelpFileName>},
    {kSwitcherStaged, kInSystemeA<kSwitcherStagedName>},
    {kConfigZwo, kInOriginalA<kConfigSysName>},
    {kAutoexecZwo, kInOriginalA<kAutoexecBatName>},
};

// The user's pair set aside, then the substitutes renamed into their place.
constexpr FileMove kSubstituteRenames[] = {
    {kConfigSysZ, kConfigZwoZ},
    {kAutoexecBatZ, kAutoexecZwoZ},
    {kSubstituteConfigZ, kConfigSysZ},
    {kSubstituteAutoexecZ, kAutoexecBatZ},
};

constexpr uint8_t kBarRow = 13, kBarColumn = 6, kBlocksPerBar = 69;

// One block, one bar character; a full bar starts again in the next colour.
class BlockBar final : public CopyProgress {
public:
    explicit BlockBar(Console& con) : con_(con) {}
    void BlockDone() override {
        if (blocks_ > 0 && blocks_ % kBlocksPerBar == 0) {
            colour_ = colour_ == 14 ? 8 : static_cast<uint8_t>(colour_ + 1);
            con_.GotoXY(kBarColumn, kBarRow);
        }
        ++blocks_;
        con_.SetTextColor(colour_);
        con_.Write(static_cast<char>(219));
    }

private:
    Console& con_;
    uint16_t blocks_ = 0;
    uint8_t colour_ = 10;
};

void ShowCopyLine(FirstRun& f, TextView source) {
    Console& con = f.con;
    con.SetBackground(4);
    WriteAt(con, 5, 11, 11, " Kopiere die Datei                                                      "_t);
    Text number;
    number.Assign("Nr. "_t);
    number.AppendDecimal(f.copies + 1);
    number.AppendTruncating(" = "_t);
    WriteAt(con, 24, 11, 10, number);
    con.SetTextColor(14);
    con.Write(source);
    WriteAt(con, 5, kBarRow, 10, "                                                                       "_t);
    con.GotoXY(kBarColumn, kBarRow);
}

// A missing source is passed over without a word; only the counter shows it. False for a
// rescue floppy left without its REPARIER (or with one smaller than an EXE header), which is
// nothing without it: the line is marked and the counter cleared, so the run ends as one with
// too few copies.
bool CopyCounted(FirstRun& f, const ListCopy& copy) {
    ShowCopyLine(f, copy.source);
    // One search for the source gives its attributes and its length; a copy made is there
    // with that length, so only a source not copied needs the search for the target (whose
    // entry then stands in the source's).
    Dta found;
    bool there = FindFile(f.pc, copy.source, found);
    if (there) {
        BlockBar bar(f.con);
        CopyKnown known;
        known.source = &found;
        // The source keeps its attributes whatever ends the copy: a power cut never takes
        // them from a user's file.
        there = BlockCopy(f.pc, copy.source, copy.target, &bar, SourceAttributes::kLeave, &known);
        GiveAttributesBack(f.pc, copy.target, found.attribute);
    }
    if (!there) there = Found(f.pc, copy.target, found);
    if (there && (&copy != kSystemCopies || found.size >= kExeHeaderBytes)) {
        ++f.copies;
        return true;
    }
    if (&copy != kSystemCopies) return true;
    f.con.Write("[F]"_t);
    f.copies = 0;
    return false;
}

void PutSubstitutesInPlace(FirstRun& f) {
    WriteStartFile(f.pc, kSubstituteConfig, kSubstituteConfigSys);
    WriteStartFile(f.pc, kSubstituteAutoexec, kSubstituteAutoexecBat);
    MoveAllOrEnd(f.pc, f.con, kSubstituteRenames);
}

}  // namespace

void WriteFloppyFiles(FirstRun& f) {
    WriteStartFile(f.pc, kConfigSysA, kFloppyConfigSys);
    WriteStartFile(f.pc, kAutoexecBatA, kFloppyAutoexecBat);
    f.copies = 0;
    if (EnterDirectory(f.pc, kRootA).ok()) {
        (void)f.pc.MakeDirectory(kDirSystemeAZ);
        (void)f.pc.MakeDirectory(kDirOriginalAZ);
    }
    if (f.versionCode == kVersionCodeMsDos) {
        for (const ListCopy& copy : kToolCopies) CopyCounted(f, copy);
        PutSubstitutesInPlace(f);
        for (const ListCopy& copy : kSystemCopies)
            if (!CopyCounted(f, copy)) break;
    }
    (void)EnterDirectory(f.pc, f.startDirectory);
}

}  // namespace zw
