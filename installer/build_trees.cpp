// The three directory pairs, copied file by file in the order the directory search gives.
#include "installer/build_trees.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "installer/copy_file_shown.h"
#include "installer/explanatory_texts.h"
#include "installer/progress_frame.h"
#include "installer/read_file_kind.h"

namespace zw {

namespace {

struct Trigger {
    uint8_t number;
    const ExplanatoryText* text;
};

struct DirectoryPair {
    TextView source;
    TextView target;  // after the drive
    Trigger triggers[2];
};

const DirectoryPair kPairs[] = {
    {kDirDos, "\\DOS-7"_t, {{8, &kDosText8}, {80, &kDosText80}}},
    {kDirWindows, "\\WIN-95"_t, {{1, &kWindowsText1}, {80, &kWindowsText80}}},
    {"C:\\WINDOWS\\SYSTEM"_t, "\\WIN-95\\SYSTEM"_t, {{1, &kSystemText1}, {60, &kSystemText60}}},
};

constexpr uint8_t kAnyAttributes = 63;

void Join(Text& out, TextView directory, const char* name) {
    out.Assign(directory);
    out.AppendTruncating('\\');
    out.AppendTruncating(name);
}

void CopyPair(Machine& pc, Console& con, uint8_t& errors, TextView drive,
              const DirectoryPair& pair) {
    // The search names the source in full, so neither the current drive nor a directory
    // changes; a source directory that is not there (no "." found) has nothing to copy.
    Text pattern;
    pattern.Assign(pair.source);
    pattern.AppendTruncating("\\*.*"_t);
    Dta dta;
    DosResult found = pc.FindFirst(Asciiz(pattern), kAnyAttributes, dta);
    if (!found.ok()) return;
    Text target;
    target.Assign(drive);
    target.AppendTruncating(pair.target);
    (void)pc.MakeDirectory(Asciiz(target));  // fails when it is there from an earlier run
    uint8_t number = 0;  // wraps after 255, as the screen's three places do

    Text attributeText, from, to;
    for (; found.ok(); found = pc.FindNext(dta)) {
        Join(from, pair.source, dta.name);
        bool isFile = false;
        uint8_t attributes = 0;
        ReadFileKind(pc, from, isFile, attributes, attributeText);
        if (!isFile) continue;
        ++number;
        for (const Trigger& trigger : pair.triggers)
            if (number == trigger.number) ShowExplanatoryText(con, *trigger.text);
        Join(to, target, dta.name);
        CopyFileShown(pc, con, attributeText, from, to, number, attributes);
        ShowCopyResult(pc, con, errors, to);
    }
}

}  // namespace

void BuildTrees(Machine& pc, Console& con, uint8_t& errors, TextView drive) {
    DrawProgressFrame(con);
    for (const DirectoryPair& pair : kPairs) CopyPair(pc, con, errors, drive, pair);
}

}  // namespace zw
