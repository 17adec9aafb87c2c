// The four start files, line by line.
#include "floppy/start_file_texts.h"

#include "common/disk/dos_path.h"
#include "common/disk/file_ops.h"

namespace zw {

namespace {

constexpr TextView kFloppyConfigLines[] = {
    "BREAK=ON"_t, "BUFFERS=30"_t, "FILES=30"_t, "LASTDRIVE=K"_t,
    "COUNTRY=49,,COUNTRY.SYS"_t, "SHELL=A:\\COMMAND.COM /P /E:256"_t,
};
constexpr TextView kFloppyAutoexecLines[] = {
    "@ECHO OFF"_t, "SET COMSPEC=A:\\COMMAND.COM"_t, "VERIFY OFF"_t, "PATH A:;A:\\SYSTEME"_t,
    "VER"_t, "PROMPT $p$g"_t, "KEYB GR,,KEYBOARD.SYS"_t, "A:"_t, "CD\\"_t, "CD SYSTEME"_t,
    "REPARIER"_t,
};
constexpr TextView kSubstituteConfigLines[] = {
    "BREAK=ON"_t, "BUFFERS=30"_t, "FILES=30"_t, "LASTDRIVE=K"_t,
    "COUNTRY=49,,C:\\DOS\\COUNTRY.SYS"_t, "SHELL=C:\\DOS\\COMMAND.COM /P /E:512"_t,
};
constexpr TextView kSubstituteAutoexecLines[] = {
    "@ECHO OFF"_t, "SET COMSPEC=C:\\DOS\\COMMAND.COM"_t, "VERIFY OFF"_t,
    "PATH C:;C:\\DOS;C:\\WINDOWS;C:\\SYSTEME"_t, "PROMPT $p$g"_t,
    "KEYB GR,,C:\\DOS\\KEYBOARD.SYS"_t, "C:"_t, "CD\\"_t, "CD SYSTEME"_t, "EINBAUEN D D"_t,
};

template <uint8_t N>
constexpr StartFileText Of(const TextView (&lines)[N]) {
    return {lines, N};
}

}  // namespace

const StartFileText kFloppyConfigSys = Of(kFloppyConfigLines);
const StartFileText kFloppyAutoexecBat = Of(kFloppyAutoexecLines);
const StartFileText kSubstituteConfigSys = Of(kSubstituteConfigLines);
const StartFileText kSubstituteAutoexecBat = Of(kSubstituteAutoexecLines);

void WriteStartFile(Machine& pc, TextView path, const StartFileText& text) {
    SetAttributesQuietly(pc, path, kAttrArchive);
    // One write for the whole file; the longest of the four is under 200 bytes.
    Text bytes;
    for (uint8_t i = 0; i < text.count; ++i) {
        bytes.AppendTruncating(text.lines[i]);
        bytes.AppendTruncating("\r\n"_t);
    }
    const DosResult created = pc.CreateFile(Asciiz(path), 0);
    if (!created.ok()) EndWithIoError(pc, created.error());
    WriteExactlyOrEnd(pc, created.ax, bytes.data(), bytes.size());
    CloseOrEnd(pc, created.ax);
}

}  // namespace zw
