// The copy loop of COPIES.EXE and bench-copies-calls: one file after the other, by one kind.
#include "tools/bench/copy_kinds.h"

#include "common/disk/block_copy.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "installer/target_look.h"
#include "preinstall/staging_copies.h"

namespace zw::bench_copies {

namespace {

void Join(Text& out, TextView directory, const char* name) {
    out.Assign(directory);
    out.AppendTruncating('\\');
    out.AppendTruncating(name);
}

void CopyOne(Machine& pc, Kind kind, const Dta& entry, const CopyKnown& tree, TargetLook& look,
             TextView from, TextView to) {
    Dta found;
    switch (kind) {
        case Kind::kTree:
            if (BlockCopy(pc, from, to, nullptr, SourceAttributes::kLeave, &tree))
                GiveAttributesBack(pc, to, entry.attribute);
            if (!look.NextIs(entry.name)) (void)Exists(pc, to);
            return;
        case Kind::kReplace:
            if (Found(pc, from, found)) ReplaceByCopy(pc, found.attribute, &found, from, to);
            return;
        case Kind::kFloppy: {
            bool there = false;
            if (FindFile(pc, from, found)) {
                CopyKnown known;
                known.source = &found;
                there = BlockCopy(pc, from, to, nullptr, SourceAttributes::kLeave, &known);
                GiveAttributesBack(pc, to, found.attribute);
            }
            if (!there) (void)Found(pc, to, found);
            return;
        }
        case Kind::kStaging: (void)StageCopy(pc, from, to); return;
        case Kind::kNone: return;
    }
}

}  // namespace

Kind KindNamed(const char* tail, uint8_t length) {
    struct Named {
        TextView name;
        Kind kind;
    };
    constexpr Named kNames[] = {{"TREE"_t, Kind::kTree},
                                {"REPLACE"_t, Kind::kReplace},
                                {"FLOPPY"_t, Kind::kFloppy},
                                {"STAGING"_t, Kind::kStaging}};
    uint8_t at = 0;
    while (at < length && tail[at] == ' ') ++at;
    for (const Named& named : kNames) {
        uint8_t i = 0;
        while (i < named.name.size() && at + i < length && tail[at + i] == named.name[i]) ++i;
        if (i == named.name.size() && (at + i == length || tail[at + i] == ' ')) return named.kind;
    }
    return Kind::kNone;
}

void CopyEveryFile(Machine& pc, Kind kind) {
    constexpr TextView kSource = "C:\\DOS"_t, kTarget = "C:\\ZWCOPY"_t;
    (void)pc.MakeDirectory(Asciiz(kDirSystemeC));  // where the staging's scratch file goes
    CopyKnown tree;  // as the tree copy holds it: one buffer for every file
    tree.targetCleared = pc.MakeDirectory(Asciiz(kTarget)).ok();
    const CopyBuffer buffer = TakeCopyBuffer(pc, 0xFFFFFFFFu);
    tree.buffer = &buffer;
    TargetLook look(pc, kTarget);
    Dta dta;
    tree.source = &dta;
    Text pattern, from, to;
    Join(pattern, kSource, "*.*");
    for (DosResult found = pc.FindFirst(Asciiz(pattern), kAnyEntry, dta); found.ok();
         found = pc.FindNext(dta)) {
        if (!IsFileEntry(dta)) continue;
        Join(from, kSource, dta.name);
        Join(to, kTarget, dta.name);
        CopyOne(pc, kind, dta, tree, look, from, to);
    }
    GiveBackCopyBuffer(pc, buffer);
}

}  // namespace zw::bench_copies
