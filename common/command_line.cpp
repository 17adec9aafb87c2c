// Counting command-line parameters.
#include "common/command_line.h"

namespace zw {

namespace {
bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '='; }
}  // namespace

uint8_t CountParameters(const char* tail, uint8_t length) {
    uint8_t count = 0;
    bool inside = false;
    for (uint8_t i = 0; i < length && tail[i] != '\r'; ++i) {
        const bool separator = IsSeparator(tail[i]);
        if (!separator && !inside) ++count;
        inside = !separator;
    }
    return count;
}

uint8_t CountParameters(Machine& pc) {
    char tail[128];
    const uint8_t length = pc.GetCommandTail(tail);
    return CountParameters(tail, length);
}

}  // namespace zw
