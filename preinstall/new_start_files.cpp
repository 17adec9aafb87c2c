// Each proposal is read from its start file twice in step, line by line: once to judge the
// line, once to write it behind what the rule puts before it. Lines go through whole,
// whatever their length.
#include "preinstall/new_start_files.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/text_lines.h"
#include "preinstall/proposal_screen.h"
#include "preinstall/smartdrv_lines.h"

namespace zw {

namespace {


// No call for nothing: a write of 0 bytes would set the file's length at the position.
void WriteOrEnd(Machine& pc, uint16_t handle, TextView text) {
    if (!text.empty()) WriteExactlyOrEnd(pc, handle, text.data(), text.size());
}

void CopyLines(PreInstaller& p, uint16_t ahead, uint16_t behind, uint16_t out, StartFile file,
               TextView target) {
    TextLineReader judge(p.pc, ahead), copy(p.pc, behind);
    Text part;
    bool more = false;
    for (uint16_t lines = 0; judge.ReadLinePart(part, more); ++lines) {
        ShowProposalProgress(p.con, lines, target);
        SmartdrvLine line(file);
        line.Look(part);
        while (more && judge.ReadLinePart(part, more)) line.Look(part);
        line.EndOfLine();
        WriteOrEnd(p.pc, out, line.Prefix());
        do {
            if (!copy.ReadLinePart(part, more)) break;
            WriteOrEnd(p.pc, out, part);
        } while (more);
        WriteOrEnd(p.pc, out, "\r\n"_t);
    }
}

// A start file that cannot be opened gives an empty proposal.
void WriteProposal(PreInstaller& p, TextView source, TextView target, StartFile file) {
    SetAttributesQuietly(p.pc, target, kAttrArchive);
    const DosResult created = p.pc.CreateFile(Asciiz(target), 0);
    if (!created.ok()) EndWithIoError(p.pc, created.error());
    SetAttributesQuietly(p.pc, source, kAttrArchive);
    const DosResult ahead = p.pc.OpenFile(Asciiz(source), kOpenRead);
    const DosResult behind = p.pc.OpenFile(Asciiz(source), kOpenRead);
    if (ahead.ok() && behind.ok()) CopyLines(p, ahead.ax, behind.ax, created.ax, file, target);
    if (ahead.ok()) (void)p.pc.CloseFile(ahead.ax);
    if (behind.ok()) (void)p.pc.CloseFile(behind.ax);
    CloseOrEnd(p.pc, created.ax);
}

}  // namespace

void WriteNewStartFiles(PreInstaller& p) {
    ShowProposalScreen(p.con);
    WriteProposal(p, kConfigSys, kConfigNeu, StartFile::kConfigSys);
    WriteProposal(p, kAutoexecBat, kAutoexecNeu, StartFile::kAutoexecBat);
    ShowProposalsWritten(p.con);
}

}  // namespace zw
