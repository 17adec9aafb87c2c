// Paths compared in the form MS-DOS itself reports them.
#include "preinstall/same_file.h"

namespace zw {

void CanonicalPath(TextView path, Text& out) {
    out.Clear();
    for (uint8_t i = 0; i < path.size(); ++i) {
        char c = path[i];
        if (c == '/') c = '\\';
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == '\\' && out.size() > 0 && out[static_cast<uint8_t>(out.size() - 1)] == '\\') continue;
        out.AppendTruncating(c);
    }
    // "C:\" keeps its backslash: it is the root, not a name ending in one.
    if (out.size() > 3 && out[static_cast<uint8_t>(out.size() - 1)] == '\\') --out.length;
}

bool SameFile(TextView a, TextView b) {
    Text left, right;
    CanonicalPath(a, left);
    CanonicalPath(b, right);
    return Equal(left, right);
}

}  // namespace zw
