// A blue box in the warning's middle, a magenta progress bar, the key band as a message row.
#include "preinstall/proposal_screen.h"

#include "preinstall/pre_installer_screens.h"

namespace zw {

void ShowProposalScreen(Console& con) { DrawScreen(con, pre_installer_screens::kProposal); }

void ShowProposalProgress(Console& con, uint16_t lines, TextView target) {
    Text text;
    text.Assign("Schreibe Zeile Nr "_t);
    text.AppendDecimal(lines, 3);
    text.AppendTruncating(" der neuen Datei "_t);
    text.AppendTruncating(target);
    text.AppendTruncating(' ');
    const TextView slot = text;
    DrawScreen(con, pre_installer_screens::kProposalProgress, &slot);
}

void ShowProposalsWritten(Console& con) { DrawScreen(con, pre_installer_screens::kProposalsWritten); }

}  // namespace zw
