// Marker and reserve files: create, lines, close; only the writes may end the program.
#include "common/disk/marker_files.h"

#include "common/disk/catalogue.h"
#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

namespace {

struct LevelLine {
    TextView suffix, line;
    bool firstRunKnows;
};

constexpr LevelLine kLevelLines[] = {
    {kMarkerSuffix001, " DER DATENSICHERUNGSBESTAND : A: = NUR BOOTFÄHIG         Noch 2 Aufrufe !"_t, true},
    {kMarkerSuffix002, " DER DATENSICHERUNGSBESTAND : A: = BOOTFÄHIG + MS-DOS.   Noch 1 Aufruf !!"_t, false},
    {kMarkerSuffix003, " DER KOMPETTE DATENBESTAND  : A: = BOOTFÄHIG + C:\\MS-DOS + C:\\WINDOWS 95."_t, false},
    {kMarkerSuffixDat, " > DIESE ZWOEIWELT-KENNDATEI IST DIE WICHTIGE INSTALLATIONSSTARTKENNUNG <"_t, true},
    {kMarkerSuffixC, " > DIESE ZWOEIWELT-KENNDATEI IST FÜR  -> WINDOWS 95 IST AUF LAUFWERK C: <"_t, false},
    {kMarkerSuffixD, " > DIESE ZWOEIWELT-KENNDATEI IST FÜR  -> WINDOWS 95 IST AUF LAUFWERK D: <"_t, false},
};

void MarkerPath(TextView directory, TextView suffix, Text& path) {
    path.Assign(directory);
    path.AppendTruncating(kJoined<kBackslash, kMarkerStem>);
    path.AppendTruncating(suffix);
}

// Created anew; false (nothing written) when MS-DOS refuses.
bool CreateQuietly(Machine& pc, TextView path, uint16_t& handle) {
    const DosResult created = pc.CreateFile(Asciiz(path), 0);
    handle = created.ax;
    return created.ok();
}

void WriteLines(Machine& pc, uint16_t handle, const TextView* lines, uint8_t count) {
    // One write per line with its CR LF; every line here is far below 253 characters.
    for (uint8_t i = 0; i < count; ++i) {
        Text line;
        line.Assign(lines[i]);
        line.AppendTruncating("\r\n"_t);
        WriteExactlyOrEnd(pc, handle, line.data(), line.size());
    }
    (void)pc.CloseFile(handle);
}

}  // namespace

void WriteMarkerFile(Machine& pc, TextView directory, TextView suffix, MarkerWriter writer) {
    const bool erases = writer != MarkerWriter::kSwitcher || Equal(directory, kDirSystemeC);
    Text path;
    if (erases && (Equal(suffix, kMarkerSuffix002) || Equal(suffix, kMarkerSuffix003))) {
        MarkerPath(directory, Equal(suffix, kMarkerSuffix002) ? kMarkerSuffix001 : kMarkerSuffix002, path);
        (void)Delete(pc, path);
    }

    TextView lines[6] = {
        "     DIESE DATEI IST DIE KENNDATEI FÜR DIE ZWEIWELT-NOTSTARTDISKETTE."_t,
        " "_t,
        writer == MarkerWriter::kFirstRun
            ? "         Wenn diese Datei hier, im Verzeichnis C:\\SYSTEME steht,"_t
            : "         Wenn diese Datei hier, im Verzeichnis #:\\SYSTEME steht,"_t,
        "       erkennt ZWEIWELT das System der angelegten Notstartdiskette."_t,
        " "_t,
    };
    uint8_t count = 5;
    for (const LevelLine& level : kLevelLines)
        if (Equal(level.suffix, suffix) && (writer != MarkerWriter::kFirstRun || level.firstRunKnows))
            lines[count++] = level.line;

    MarkerPath(directory, suffix, path);
    SetAttributesQuietly(pc, path, kAttrArchive);
    uint16_t handle = 0;
    if (!CreateQuietly(pc, path, handle)) return;
    WriteLines(pc, handle, lines, count);
    SetAttributesQuietly(pc, path, kAttrReadOnly | kAttrArchive);
}

void WriteReserveMarker(Machine& pc, TextView path) {
    uint16_t handle = 0;
    if (CreateQuietly(pc, path, handle)) WriteLines(pc, handle, kReserveMarkerLines, 3);
}

}  // namespace zw
