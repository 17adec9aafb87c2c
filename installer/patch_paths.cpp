// Each file is read twice in step, line by line: once to find where the paths stand, once to
// write the line with them replaced.
#include "installer/patch_paths.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"
#include "common/disk/replace_by_scratch.h"
#include "common/disk/scratch_guard.h"
#include "common/disk/text_lines.h"
#include "common/screen/write_at.h"
#include "installer/call_line_insert.h"
#include "installer/copy_file_shown.h"
#include "installer/patch_line.h"

namespace zw {

namespace {

constexpr uint8_t kLightCyan = 11, kBlinkingLightRed = 12 + 16, kYellow = 14, kWhite = 15;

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

void WriteLabel(Console& con, uint8_t row, TextView label) {
    Text padded;
    padded.Assign(label);
    while (padded.size() < 72) padded.AppendTruncating(' ');
    WriteAt(con, 2, row, kLightCyan, padded);
}

// Rows 7 to 9: what became of the file.
void WriteResultLabels(Console& con, TextView row7, TextView row8, TextView row9) {
    WriteLabel(con, 7, row7);
    WriteLabel(con, 8, row8);
    WriteLabel(con, 9, row9);
}

void ShowSearching(Console& con, TextView path, const Search& search) {
    con.SetBackground(4);
    WriteLabel(con, 4, " Durchsuche die Datei :"_t);
    WriteLabel(con, 5, " Suche nach dem Pfad  :"_t);
    WriteAt(con, 26, 4, kYellow, path);
    con.SetTextColor(kBlinkingLightRed);
    con.Write("  Bitte Suche abwarten !"_t);
    WriteAt(con, 26, 5, kWhite, search.searched);
}

// The result's lines; a changed file is then replaced by its scratch file.
void ShowResult(Machine& pc, Console& con, uint8_t& errors, uint8_t result, TextView path,
                TextView scratch, const Search& search) {
    if (result == kNoChange) {
        WriteResultLabels(con, " Diese Datei geprüft. :"_t, " Pfadfehler gesucht.. :"_t, ""_t);
        WriteAt(con, 26, 7, kYellow, path);
        WriteAt(con, 26, 8, kWhite, " OK !  Keine Pfadfehler gefunden."_t);
    } else if (result == kFileMissing) {
        WriteResultLabels(con, " Datei nicht gefunden :"_t, ""_t, ""_t);
        WriteAt(con, 26, 7, kYellow, path);
        con.SetTextColor(kWhite);
        con.Write(" Datei oder Verzeichnisfehler.?"_t);
        WriteAt(con, 26, 9, kWhite, search.changedTo);
    } else {
        WriteResultLabels(con, " Diese Datei geändert :"_t, " Diese Pfade gefunden :"_t, " Pfade geändert in... :"_t);
        WriteAt(con, 26, 7, kYellow, path);
        WriteAt(con, 26, 8, kWhite, search.searched);
        WriteAt(con, 26, 9, kWhite, search.changedTo);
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
