// State screens of the start check: what of the saved data is still missing, and the
// completion action ENTER asks for. The checks run in a fixed order; the first that
// applies draws the screen.
#include "switcher/state_screens.h"

#include "common/disk/boot_sector_files.h"
#include "common/screen/key_labels.h"
#include "common/screen/key_wait.h"
#include "switcher/closing_screens.h"
#include "switcher/start_check_screens.h"

namespace zw {

namespace cs = start_check_screens;

namespace {

TextView RetryLine(const Switcher& s) { return s.passCounter == 0 ? cs::kRetryFirst : cs::kRetryLater; }

template <size_t N>
void DrawStateScreen(Switcher& s, const ScreenEntry (&screen)[N], const TextView* slots) {
    s.status = 1;
    DrawScreen(s.con, screen, slots);
}

// The key labels and the wait. ENTER returns the action only where a repair is offered;
// the letter l leaves the screen at once with the action as it stands.
uint8_t WaitOnStateScreen(Switcher& s, bool repair, uint8_t action) {
    if (repair) DrawKeyLabel(s.con, kLabelEnterDataRepair);
    const bool boot = s.startMode == kBootMode;
    DrawKeyLabel(s.con, boot ? kLabelSpaceContinueStart : kLabelEscCancel);
    for (;;) {
        const uint8_t key = WaitForKey(s.con, kKeyEnter, boot ? kKeySpace : kKeyEsc, 'l');
        if (key == 'l') return action;
        if (key == kKeyEnter) {
            if (repair) return action;
            continue;
        }
        if (boot) ShowContinueScreen(s);
        ShowSwitcherEndScreen(s);
    }
}

bool Prepared(const StartCheckPass& p) { return p.directoryState < kSetUpOnC; }

}  // namespace

uint8_t ShowDosStateScreen(Switcher& s, StartCheckPass& p) {
    s.status = 0;
    const bool backupsComplete = p.backupsMissing == 0;
    const bool callLinePresent = p.callLineMissing == 0;
    const bool bothMarkers = p.dataSavedMarker && p.floppyCompleteMarker;
    if (!Prepared(p) && p.inactiveSetMissing == 0 && callLinePresent && backupsComplete &&
        bothMarkers)
        return 0;

    const TextView heading = cs::kDosStateHeadings[p.directoryState - kPreparedOnC];
    if (Prepared(p)) {
        if (backupsComplete || callLinePresent) {
            const uint8_t drive = p.directoryState == kPreparedOnC ? 0 : 1;
            const TextView lines[] = {heading, cs::kOnlyInWin95[drive], cs::kStartOnlyInWin95[drive]};
            DrawStateScreen(s, cs::kDosPrepared, lines);
            return WaitOnStateScreen(s, false, 0);
        }
        const TextView lines[] = {heading, cs::kUninstallOrRepair, cs::kPrepared, cs::kFaultFound, RetryLine(s)};
        DrawStateScreen(s, cs::kDosFault, lines);
        return WaitOnStateScreen(s, true, 1);
    }
    // Both markers with everything complete returned at the top already.
    if (p.dataSavedMarker && !bothMarkers) {
        const TextView lines[] = {heading, s.passCounter == 0 ? cs::kFloppyIntoA : cs::kRetryLater};
        DrawStateScreen(s, cs::kDosDataToSave, lines);
        return WaitOnStateScreen(s, true, 3);
    }
    const TextView lines[] = {heading, TextView(), cs::kFound, bothMarkers ? cs::kFaultFound : cs::kUnknownFault,
                              RetryLine(s)};
    DrawStateScreen(s, cs::kDosFault, lines);
    return WaitOnStateScreen(s, true, bothMarkers ? 2 : 5);
}

uint8_t ShowW95StateScreen(Switcher& s, StartCheckPass& p) {
    // A failed save of Windows 95's boot sector keeps its error in the status, so a start
    // that finds nothing else missing ends on the unknown-error screen, not in the menu.
    if (s.status != kBootFileNotRecreated && s.status != kBootFileNotCreated) s.status = 0;
    if (p.inactiveSetMissing == 0 && p.callLineMissing == 0 && p.backupsMissing == 0 &&
        p.dataSavedMarker)
        return 0;

    uint8_t action = 5;
    DrawStateScreen(s, cs::kW95State, &cs::kW95StateHeadings[p.directoryState == kSetUpOnC ? 0 : 1]);
    Console& con = s.con;
    const bool counted = s.bootCounter == 4;
    const bool first = s.passCounter == 0;
    if (counted && (p.dataSavedMarker == 0 || p.backupsMissing != 0)) {
        action = 2;
        DrawScreen(con, cs::kW95Incomplete, first ? &cs::kRestartFirst : &cs::kRestartThenFloppy);
    } else if (counted && (p.callLineMissing || p.inactiveSetMissing)) {
        action = 1;
        const TextView retry = RetryLine(s);
        DrawScreen(con, cs::kW95Fault, &retry);
    } else if (!counted && s.startMode == kBootMode) {
        // The count stands in the middle of the line's three-blank gap.
        Text count;
        if (s.bootCounter != 0) count.AppendTruncating(static_cast<char>('0' + s.bootCounter));
        const TextView lines[] = {s.bootCounter == 0 ? cs::kFirstStartCounted : cs::kStartsCountedSoFar, count};
        DrawScreen(con, cs::kW95StartCounted, lines);
    }
    return WaitOnStateScreen(s, counted, action);
}

}  // namespace zw
