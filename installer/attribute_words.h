// A file's attributes as the words the copy's screen shows.
#pragma once

#include <stdint.h>

#include "common/text.h"

namespace zw {

// text " Schreibschutz Versteckt System Archiv" with the words the bits of attributes name,
// in that order; empty for none.
void AttributeWords(uint8_t attributes, Text& text);

}  // namespace zw
