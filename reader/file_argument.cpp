#include "reader/file_argument.h"

namespace zw {

namespace {
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '='; }
}  // namespace

void FirstParameter(Machine& pc, Text& out) {
    char tail[128];
    const uint8_t length = pc.GetCommandTail(tail);
    out.Clear();
    uint8_t i = 0;
    while (i < length && tail[i] != '\r' && IsSeparator(tail[i])) ++i;
    for (; i < length && tail[i] != '\r' && !IsSeparator(tail[i]); ++i) out.AppendTruncating(tail[i]);
}

}  // namespace zw
