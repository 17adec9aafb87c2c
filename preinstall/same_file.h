// Whether two full paths name the same file, as MS-DOS would resolve them: the drive letter
// and the names in upper case, runs of backslashes as one, no backslash at the end.
#pragma once

#include "common/text.h"

namespace zw {

void CanonicalPath(TextView path, Text& out);
bool SameFile(TextView a, TextView b);

}  // namespace zw
