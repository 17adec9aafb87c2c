// COPIES.EXE, the benchmarks' way to time each program's copy of a file on the same files:
// every file of C:\DOS into C:\ZWCOPY (made by it), one file after the other in the order the
// directory search gives, each by the per-file copy the command tail names, without the
// screen around it:
//   TREE     EINBAUEN's tree copy: the copy with the search's entry into a directory just
//            made through the one buffer it holds, the source's attributes given, the look
//            for the target (its " OK...") through the search that follows the copies
//   REPLACE  the switcher's completion backups and floppy save, REPARIER's F5: a search for
//            the source, then the copy that replaces a file which may exist
//   FLOPPY   ERSTLAUF's floppy: a search for the source, the copy leaving the source's
//            attributes, those attributes given, the look for the target with its length
//            only when no copy was made
//   STAGING  ANLAUFEN's staging: the staging's own step, through its scratch file
// Ends with status 0, 1 for an unknown name; a failed copy ends it as the copy does.
#include "common/disk/block_copy.h"
#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"
#include "installer/target_look.h"
#include "preinstall/staging_copies.h"

namespace {

using namespace zw;

enum class Kind : uint8_t { kTree, kReplace, kFloppy, kStaging, kNone };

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

void Copies(Machine& pc) {
    char tail[128];
    const Kind kind = KindNamed(tail, pc.GetCommandTail(tail));
    if (kind == Kind::kNone) EndProgram(pc, 1);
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
    EndProgram(pc, 0);
}

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(Copies); }
