// Two screens in one red frame, the help text between the note and its repetition.
#include "preinstall/information_screens.h"

#include "common/help_viewer.h"
#include "common/screen/key_wait.h"
#include "preinstall/pre_installer_screens.h"
#include "preinstall/pre_installer_titles.h"

namespace zw {

namespace {

namespace ps = pre_installer_screens;

constexpr uint8_t kHelpFromStart = 1;

void DrawVersionNote(Console& con, TextView keyLine) {
    DrawScreen(con, ps::kInformationFrame);
    DrawScreen(con, ps::kVersionNote, &keyLine);
}

// Space goes on, ESC ends the program.
void WaitAtVersionNote(PreInstaller& p) {
    if (WaitForKey(p.con, kKeySpace, kKeyEsc) == kKeyEsc) LeaveForOtherVersion(p);
}

}  // namespace

void ShowInformationScreens(PreInstaller& p) {
    Console& con = p.con;
    DrawScreen(con, ps::kInformationFrame);
    DrawScreen(con, ps::kInformation);
    WaitForKey(con, kKeySpace);

    DrawVersionNote(con, ps::kOnToGuide);
    WaitAtVersionNote(p);

    DrawScreen(con, ps::kKeyLineBlanked);
    ShowHelpText(p.pc, con, kHelpFromStart);

    DrawVersionNote(con, ps::kOnToStartMenu);
    WaitAtVersionNote(p);
}

}  // namespace zw
