// The tree copy's test program.
#include "tests/dosbox/tree_copy_program.h"

#include "common/screen/console.h"
#include "common/screen/title_and_message_window.h"
#include "installer/build_trees.h"

namespace zw_trees {

using namespace zw::literals;

void TreeCopyProgram(zw::Machine& pc) {
    zw::Console con(pc);
    // The whole screen drawn, as the installer has it by the tree copy.
    zw::ShowTitleBar(con, " INSTALLATIONS UND DATENSICHERUNGSPROGRAMM FÜR PC-ZWEIWELT"_t);
    uint8_t errors = 0;
    zw::BuildTrees(pc, con, errors, "C:"_t);
    zw::EndProgram(pc, errors);
}

}  // namespace zw_trees
