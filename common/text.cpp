// Length-counted text helpers shared by every program.
#include "common/text.h"

namespace zw {

void Text::AppendDecimal(uint32_t value) {
    char digits[10];
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0) AppendTruncating(digits[--count]);
}

void Text::AppendDecimal(uint32_t value, uint8_t width) {
    uint8_t digits = 1;
    for (uint32_t rest = value / 10; rest != 0; rest /= 10) ++digits;
    for (; digits < width; ++digits) AppendTruncating(' ');
    AppendDecimal(value);
}

bool Equal(TextView a, TextView b) {
    if (a.size() != b.size()) return false;
    for (uint8_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}

int Find(TextView haystack, TextView needle) {
    if (needle.size() > haystack.size()) return -1;
    for (int start = 0; start + needle.size() <= haystack.size(); ++start) {
        uint8_t k = 0;
        while (k < needle.size() && haystack[static_cast<uint8_t>(start + k)] == needle[k]) ++k;
        if (k == needle.size()) return start;
    }
    return -1;
}

}  // namespace zw
