// Stand-in until the proposal files are built.
#include "preinstall/new_start_files.h"

namespace zw {

void WriteNewStartFiles(PreInstaller&) {}

}  // namespace zw
