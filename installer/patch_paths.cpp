// Each file is read twice in step, line by line: once to find where the paths stand, once to
// write the line with them replaced.
#include "installer/patch_paths.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/scratch_guard.h"
#include "common/disk/text_lines.h"
#include "installer/call_line_insert.h"
#include "installer/copy_file_shown.h"
#include "installer/installer_screens.h"
#include "installer/patch_line.h"

namespace zw {

namespace {

class ScratchSink : public LineSink {
public:
    ScratchSink(Machine& pc, uint16_t handle) : pc_(pc), handle_(handle) {}
    void Write(TextView piece) override { WriteExactlyOrEnd(pc_, handle_, piece.data(), piece.size()); }

private:
    Machine& pc_;
    uint16_t handle_;
};

// What one file is searched for and what it is changed to, as the screen names them.
struct Search {
    TextView searched;
    Text changedTo;
};

void ShowSearching(Console& con, TextView path, const Search& search) {
    const TextView slots[] = {path, search.searched};
    DrawScreen(con, installer_screens::kSearching, slots);
}

// The result's lines; a changed file is then replaced by its scratch file.
void ShowResult(Machine& pc, Console& con, uint8_t& errors, uint8_t result, TextView path,
                TextView scratch, const Search& search) {
    namespace is = installer_screens;
    const TextView slots[] = {path, search.searched, search.changedTo};
    DrawScreen(con, is::kResultRows);
    if (result == kNoChange) {
        DrawScreen(con, is::kNoPathChange, slots);
    } else if (result == kFileMissing) {
        DrawScreen(con, is::kFileNotFound, slots);
    } else {
        DrawScreen(con, is::kPathsChanged, slots);
        ReplaceByScratch(pc, scratch, path);
        ShowCopyResult(pc, con, errors, path);
    }
}

// Whether C:\ZWEIWELT.EXE is there, as opening it says, and holds an EXE header's bytes.
bool SwitcherInstalled(Machine& pc) {
    uint16_t handle = 0;
    if (!OpenForReadingOrEnd(pc, kSwitcherExe, handle)) return false;
    uint8_t header[kExeHeaderBytes];
    const DosResult read = pc.ReadFile(handle, header, kExeHeaderBytes);
    (void)pc.CloseFile(handle);
    if (!read.ok()) EndWithIoError(pc, read.error());
    return read.ax == kExeHeaderBytes;
}

// The call line never points to a missing program: without C:\ZWEIWELT.EXE (its copy did
// not come about, or its source was no program) the file keeps its lines, and the program is
// shown as not found, an error.
void InsertCallLineShown(Machine& pc, Console& con, uint8_t& errors, TextView file) {
    Search search{"Die Zeile des Aufrufes von ZWEIWELT."_t, {}};
    ShowSearching(con, file, search);
    if (!SwitcherInstalled(pc)) {
        ShowResult(pc, con, errors, kFileMissing, kSwitcherExe, kScratchAutoexec, search);
        ++errors;
        return;
    }
    search.changedTo.Assign("Der Aufruf ZWEIWELT wurde eingfügt.."_t);
    ShowResult(pc, con, errors, InsertCallLine(pc, file, kScratchAutoexec), file, kScratchAutoexec, search);
}

void PatchFileShown(Machine& pc, Console& con, uint8_t& errors, TextView file, TextView scratch,
                    TextView drive, const Search& search) {
    ShowSearching(con, file, search);
    ShowResult(pc, con, errors, PatchFilePaths(pc, file, scratch, drive), file, scratch, search);
}

}  // namespace

uint8_t PatchFilePaths(Machine& pc, TextView file, TextView scratch, TextView drive) {
    // The file is missing only when opening it says so: a search that fails is no answer,
    // and a file that cannot be opened or read ends the program untouched.
    SetAttributesQuietly(pc, file, kAttrArchive);
    uint16_t looking = 0;
    if (!OpenForReadingOrEnd(pc, file, looking)) return kFileMissing;
    SetAttributesQuietly(pc, scratch, kAttrArchive);
    const DosResult created = pc.CreateFile(Asciiz(scratch), 0);
    if (!created.ok()) EndWithIoError(pc, created.error());
    const ScratchGuard guard(scratch);
    // Two readers on the file: the first finds a line's paths, the second follows it and
    // writes the same line replaced.
    const DosResult writing = pc.OpenFile(Asciiz(file), kOpenRead);
    if (!writing.ok()) EndWithIoError(pc, writing.error());
    bool changed = false;
    TextLineReader ahead(pc, looking), behind(pc, writing.ax);
    ScratchSink out(pc, created.ax);
    Text part;
    bool more = false;
    while (ahead.ReadLinePart(part, more)) {
        PathsInLine paths;
        paths.Look(part);
        while (more && ahead.ReadLinePart(part, more)) paths.Look(part);
        paths.EndOfLine();
        changed = changed || paths.changes();
        do {
            if (!behind.ReadLinePart(part, more)) break;
            paths.Rewrite(part, drive, out);
        } while (more);
        out.Write("\r\n"_t);
    }
    (void)pc.CloseFile(looking);
    (void)pc.CloseFile(writing.ax);
    CloseOrEnd(pc, created.ax);
    return changed ? kScratchReady : kNoChange;
}

void PatchStartAndIniFiles(Machine& pc, Console& con, uint8_t& errors, TextView drive) {
    InsertCallLineShown(pc, con, errors, kDosSet[1].parked);
    InsertCallLineShown(pc, con, errors, kAutoexecBat);

    Search paths{"C:\\DOS  und  C:\\WINDOWS"_t, {}};
    paths.changedTo.Assign(drive);
    paths.changedTo.AppendTruncating("\\DOS-7  und "_t);
    paths.changedTo.AppendTruncating(drive);
    paths.changedTo.AppendTruncating("\\WIN-95"_t);
    PatchFileShown(pc, con, errors, kAutoexecBat, kScratchAutoexec, drive, paths);
    PatchFileShown(pc, con, errors, kConfigSys, kScratchAutoexec, drive, paths);

    // The INI files are named in full, so no current directory changes.
    Text pattern, file;
    pattern.Assign(drive);
    pattern.AppendTruncating(kJoined<kTreeWin95, kBackslash, kIniFiles>);
    Dta dta;
    for (DosResult found = pc.FindFirst(Asciiz(pattern), kAnyEntry, dta); found.ok(); found = pc.FindNext(dta)) {
        file.Assign(drive);
        file.AppendTruncating(kJoined<kTreeWin95, kBackslash>);
        file.AppendTruncating(dta.name);
        // The search's entry tells a file from a directory, as the attribute query would.
        if (IsFileEntry(dta)) PatchFileShown(pc, con, errors, file, kScratchIni, drive, paths);
    }

    (void)Delete(pc, kScratchAutoexec);
    (void)Delete(pc, kScratchIni);
}

}  // namespace zw
