// The attribute query of one entry and its words.
#include "installer/read_file_kind.h"

#include "common/disk/file_ops.h"

namespace zw {

void ReadFileKind(Machine& pc, TextView name, bool& isFile, uint8_t& attributes, Text& text) {
    text.Clear();
    if (!QueryAttributes(pc, name, attributes)) return;
    isFile = true;
    struct Word {
        uint8_t bit;
        TextView text;
    };
    static constexpr Word kWords[] = {{kAttrReadOnly, " Schreibschutz"_t},
                                      {kAttrHidden, " Versteckt"_t},
                                      {kAttrSystem, " System"_t},
                                      {kAttrArchive, " Archiv"_t}};
    for (const Word& word : kWords)
        if (attributes & word.bit) text.AppendTruncating(word.text);
}

}  // namespace zw
