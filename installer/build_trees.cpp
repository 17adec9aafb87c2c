// The three directory pairs, copied file by file in the order the directory search gives.
#include "installer/build_trees.h"

#include "common/disk/block_copy.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "installer/attribute_words.h"
#include "installer/copy_file_shown.h"
#include "installer/explanatory_texts.h"
#include "installer/progress_frame.h"
#include "installer/target_look.h"

namespace zw {

namespace {

namespace et = explanatory_texts;

struct Trigger {
    uint8_t number;
    const et::Explanation* text;
};

struct DirectoryPair {
    TextView source;
    TextView target;  // after the drive
    Trigger triggers[2];
};

const DirectoryPair kPairs[] = {
    {kDirDos, kTreeDos7, {{8, &et::kDosText8}, {80, &et::kDosText80}}},
    {kDirWindows, kTreeWin95, {{1, &et::kWindowsText1}, {80, &et::kWindowsText80}}},
    {kDirWindowsSystem, kTreeWin95System, {{1, &et::kSystemText1}, {60, &et::kSystemText60}}},
};

void Join(Text& out, TextView directory, const char* name) {
    out.Assign(directory);
    out.AppendTruncating('\\');
    out.AppendTruncating(name);
}

void CopyPair(Machine& pc, Console& con, uint8_t& errors, TextView drive,
              const DirectoryPair& pair, const CopyBuffer& buffer) {
    // The search names the source in full, so neither the current drive nor a directory
    // changes; a source directory that is not there (no "." found) has nothing to copy.
    Text pattern;
    pattern.Assign(pair.source);
    pattern.AppendTruncating(kAllEntries);
    Dta dta;
    bool found = Found(pc, pattern, dta);
    if (!found) return;
    Text target;
    target.Assign(drive);
    target.AppendTruncating(pair.target);
    // Made now, the directory is empty: no target has attributes to clear before its create.
    // It fails when the directory is there from an earlier run.
    CopyKnown known;
    known.targetCleared = pc.MakeDirectory(Asciiz(target)).ok();
    known.source = &dta;
    known.buffer = &buffer;
    TargetLook look(pc, target);
    uint8_t number = 0;  // wraps after 255, as the screen's three places do

    // The search's entry is the file's: its attributes are what the attribute query gives,
    // and it is there for the copy, with nothing run between.
    Text attributeText, from, to;
    for (; found; found = pc.FindNext(dta).ok()) {
        if (!IsFileEntry(dta)) continue;
        Join(from, pair.source, dta.name);
        AttributeWords(dta.attribute, attributeText);
        ++number;
        for (const Trigger& trigger : pair.triggers)
            if (number == trigger.number) DrawScreen(con, *trigger.text);
        Join(to, target, dta.name);
        CopyFileShown(pc, con, attributeText, from, to, number, dta.attribute, &known);
        ShowCopyResult(pc, con, errors, to, look.NextIs(dta.name));
    }
}

}  // namespace

void BuildTrees(Machine& pc, Console& con, uint8_t& errors, TextView drive) {
    DrawProgressFrame(con);
    // One buffer for every file: the largest block a copy takes, held across the three trees.
    const CopyBuffer buffer = TakeCopyBuffer(pc, 0xFFFFFFFFu);
    for (const DirectoryPair& pair : kPairs) CopyPair(pc, con, errors, drive, pair, buffer);
    GiveBackCopyBuffer(pc, buffer);
}

}  // namespace zw
