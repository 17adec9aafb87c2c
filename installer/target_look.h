// The look for each target of a directory's copies, after its copy: a search of the target
// directory with every attribute, kept one entry behind the copies. In a directory this run
// made, or one an earlier run filled in the same order, each copy's create adds the entry the
// search finds next, in the sector the close has just written, where a search by the full
// name walks the path and the directory's sectors up to the entry again, for every file.
// Kept inline: in the copy loop it costs EINBAUEN less code than as calls.
#pragma once

#include "common/disk/file_ops.h"
#include "common/text.h"
#include "platform/machine.h"

namespace zw {

class TargetLook {
public:
    // Starts the search of directory, a subdirectory: its "." and ".." come first.
    TargetLook(Machine& pc, TextView directory) : pc_(pc) {
        Text pattern;
        pattern.Assign(directory);
        pattern.AppendTruncating("\\*.*"_t);
        following_ = Found(pc, pattern, search_);
    }

    // Whether the entry the search finds next is the one named name. Any other answer ends
    // following: from then on every target is to be looked for by its name.
    bool NextIs(const char* name) {
        if (!following_) return false;
        DosResult next;
        do next = pc_.FindNext(search_);  // past "." and ".."
        while (next.ok() && search_.name[0] == '.');
        return following_ = next.ok() && SameName(search_.name, name);
    }

private:
    static bool SameName(const char* a, const char* b) {
        while (*a && *a == *b) ++a, ++b;
        return *a == *b;
    }

    Machine& pc_;
    Dta search_;
    bool following_;
};

}  // namespace zw
