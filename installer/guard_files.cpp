#include "installer/guard_files.h"

#include "common/disk/catalogue.h"
#include "installer/batch_file.h"

namespace zw {

namespace {

// The rules of "─" stand under the sentence of the line above them.
constexpr TextView kDblspaceLines[] = {
    "ECHO OFF"_t,
    "CLS"_t,
    "ECHO."_t,
    "ECHO Dieser Aufruf würde die Windows-95-Dateien und Zweiwelt beschädigen, deshalb"_t,
    "ECHO     wurde die DBLSPACE.EXE wurde vorsichtshalber umbenannt in DBLSPACE.EX- ."_t,
    "ECHO."_t,
    "ECHO        Im Windows-95 hat lautet der Befehl DriveSpace, aber Vorsicht."_t,
    "ECHO."_t,
    "ECHO."_t,
    "ECHO       PC ZWEIWELT IST MIT DEM DBLSPACE- UND DRIVESPACE AUFRUF ZERSTÖRT."_t,
    "ECHO       ─────────────────────────────────────────────────────────────────"_t,
    "ECHO."_t,
    "ECHO."_t,
    "ECHO              LESEN UND TASTEN DIE TASTE  STRG + UNTBR  DRÜCKEN."_t,
    "PAUSE >NUL"_t,
};
constexpr TextView kScandiskLines[] = {
    "ECHO OFF"_t,
    "CLS"_t,
    "ECHO."_t,
    "ECHO     Dieser Aufruf würde die Windows-95-Dateien beschädigen, deshalb wurde"_t,
    "ECHO       die SCANDISK.EXE wurde vorsichtshalber umbenannt in SCANDISK.EX- ."_t,
    "ECHO."_t,
    "ECHO           Benutzen Sie bitte nur den Aufruf SCANDISK von Windows-95."_t,
    "ECHO                                             ───────────────────────"_t,
    "ECHO."_t,
    "ECHO."_t,
    "ECHO              LESEN UND TASTEN DIE TASTE  STRG + UNTBR  DRÜCKEN."_t,
    "PAUSE >NUL"_t,
};
constexpr TextView kDefragLines[] = {
    "ECHO OFF"_t,
    "CLS"_t,
    "ECHO."_t,
    "ECHO     Dieser Aufruf würde die Windows-95-Dateien beschädigen, deshalb wurde"_t,
    "ECHO         die DEFRAG.EXE wurde vorsichtshalber umbenannt in DEFRAG.EX- ."_t,
    "ECHO."_t,
    "ECHO            Benutzen Sie bitte nur den Aufruf DEFRAG von Windows-95."_t,
    "ECHO                                              ─────────────────────"_t,
    "ECHO."_t,
    "ECHO."_t,
    "ECHO              LESEN UND TASTEN DIE TASTE  STRG + UNTBR  DRÜCKEN."_t,
    "PAUSE >NUL"_t,
};

template <uint8_t N>
void Write(Machine& pc, TextView path, const TextView (&lines)[N]) {
    WriteBatchFile(pc, path, lines, N);
}

}  // namespace

void WriteGuardFiles(Machine& pc) {
    Write(pc, kDblspaceBat, kDblspaceLines);
    Write(pc, kScandiskBat, kScandiskLines);
    Write(pc, kDefragBat, kDefragLines);
}

}  // namespace zw
