// The attribute bits and their words.
#include "installer/attribute_words.h"

#include "platform/machine.h"

namespace zw {

void AttributeWords(uint8_t attributes, Text& text) {
    text.Clear();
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
