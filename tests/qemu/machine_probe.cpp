// The machine probe: each call, then its carry and AX as a screen line.
#include "tests/qemu/machine_probe.h"

namespace zw_probe {
namespace {

class Lines {
public:
    explicit Lines(zw::Machine& pc) : pc_(pc) {
        for (uint8_t row = 0; row < 25; ++row)
            for (uint8_t column = 0; column < 80; ++column) pc_.PutCell(column, row, ' ', 0x07);
    }
    // "NN what: error 0005", "NN what: ok", "NN what: ok 0021" with the value (AX is
    // defined after success only for some calls), "NN what: ok NAME" for a find.
    void Show(const char* what, zw::DosResult result, bool value = false,
              const char* name = nullptr) {
        Begin(what);
        PutText(result.ok() ? " ok" : " error");
        if (!result.ok() || value) PutHex(" ", result.ax);
        if (name) {
            Put(' ');
            PutText(name);
        }
        ++row_;
    }
    // "NN what: AX 1234 BX 0000 CX 0004"
    void ShowRegisters(const char* what, const zw::Regs& r) {
        Begin(what);
        PutHex(" AX ", r.ax);
        PutHex(" BX ", r.bx);
        PutHex(" CX ", r.cx);
        ++row_;
    }

private:
    // "NN what:" at the start of the next row.
    void Begin(const char* what) {
        column_ = 0;
        Put(static_cast<char>('0' + (row_ + 1) / 10));
        Put(static_cast<char>('0' + (row_ + 1) % 10));
        Put(' ');
        PutText(what);
        Put(':');
    }
    void PutText(const char* text) {
        for (const char* c = text; *c; ++c) Put(*c);
    }
    void PutHex(const char* label, uint16_t value) {
        PutText(label);
        for (int shift = 12; shift >= 0; shift -= 4) Put("0123456789ABCDEF"[value >> shift & 15]);
    }
    void Put(char c) {
        if (column_ < 80 && row_ < 25) pc_.PutCell(column_++, row_, static_cast<uint8_t>(c), 0x07);
    }
    zw::Machine& pc_;
    uint8_t row_ = 0, column_ = 0;
};

bool TailIs(const char* tail, uint8_t length, const char* word) {
    uint8_t i = 0;
    while (i < length && tail[i] == ' ') ++i;
    for (; *word; ++word, ++i)
        if (i >= length || tail[i] != *word) return false;
    return i == length || tail[i] == ' ';
}

void OpenAndClose(zw::Machine& pc, Lines& lines, const char* what, const char* path, uint8_t mode) {
    const zw::DosResult open = pc.OpenFile(path, mode);
    lines.Show(what, open);
    if (open.ok()) (void)pc.CloseFile(open.ax);
}

void CreateAndClose(zw::Machine& pc, Lines& lines, const char* what, const char* path) {
    const zw::DosResult create = pc.CreateFile(path, 0);
    lines.Show(what, create);
    if (create.ok()) (void)pc.CloseFile(create.ax);
}

void Find(zw::Machine& pc, Lines& lines, const char* what, const char* pattern, uint8_t mask) {
    zw::Dta dta{};
    const zw::DosResult found = pc.FindFirst(pattern, mask, dta);
    lines.Show(what, found, false, found.ok() ? dta.name : nullptr);
}

void Attributes(zw::Machine& pc, Lines& lines) {
    const char* readOnly = "C:\\PROBE\\NUR.LES";
    const char* hidden = "C:\\PROBE\\VERSTECK.TXT";
    lines.Show("4300h NUR.LES", pc.GetAttributes(readOnly), true);
    lines.Show("41h delete NUR.LES", pc.DeleteFile(readOnly));
    CreateAndClose(pc, lines, "3Ch create NUR.LES", readOnly);
    OpenAndClose(pc, lines, "3D02h open NUR.LES", readOnly, 2);
    OpenAndClose(pc, lines, "3D00h open NUR.LES", readOnly, 0);
    lines.Show("56h rename NUR.LES to NEU.LES", pc.RenameFile(readOnly, "C:\\PROBE\\NEU.LES"));
    lines.Show("56h rename NEU.LES to NUR.LES", pc.RenameFile("C:\\PROBE\\NEU.LES", readOnly));
    lines.Show("4301h NUR.LES 20h", pc.SetAttributes(readOnly, zw::kAttrArchive));
    lines.Show("4300h NUR.LES", pc.GetAttributes(readOnly), true);
    lines.Show("41h delete NUR.LES", pc.DeleteFile(readOnly));
    Find(pc, lines, "4Eh C:\\PROBE\\*.* mask 0", "C:\\PROBE\\*.*", 0);
    Find(pc, lines, "4Eh C:\\PROBE\\*.* mask 06h", "C:\\PROBE\\*.*", 0x06);
    lines.Show("4301h VERSTECK.TXT 27h", pc.SetAttributes(hidden, 0x27));
    lines.Show("4300h VERSTECK.TXT", pc.GetAttributes(hidden), true);
    lines.Show("39h mkdir VERSTECK.TXT", pc.MakeDirectory(hidden));
    lines.Show("4301h C:\\PROBE 12h", pc.SetAttributes("C:\\PROBE", 0x12));
    lines.Show("4300h C:\\PROBE", pc.GetAttributes("C:\\PROBE"), true);
    lines.Show("4301h C:\\PROBE 00h", pc.SetAttributes("C:\\PROBE", 0));
    lines.Show("4300h C:\\PROBE", pc.GetAttributes("C:\\PROBE"), true);
}

// Every call on A: comes back with an error code (the critical-error handler answers
// "fail"), never with a prompt.
void Diskette(zw::Machine& pc, Lines& lines) {
    Find(pc, lines, "4Eh A:\\*.* mask 0", "A:\\*.*", 0);
    OpenAndClose(pc, lines, "3D00h open A:\\DISK.TXT", "A:\\DISK.TXT", 0);
    CreateAndClose(pc, lines, "3Ch create A:\\NEU.TXT", "A:\\NEU.TXT");
    lines.Show("41h delete A:\\DISK.TXT", pc.DeleteFile("A:\\DISK.TXT"));
    lines.Show("39h mkdir A:\\NEU", pc.MakeDirectory("A:\\NEU"));
    lines.Show("4301h A:\\DISK.TXT 21h", pc.SetAttributes("A:\\DISK.TXT", 0x21));
    lines.Show("56h rename A:\\DISK.TXT", pc.RenameFile("A:\\DISK.TXT", "A:\\NEU.TXT"));
}

// The disk cache and CD-ROM checks as the PC's settings answer them (int 2Fh, BX and CX
// given as 0 and 1234h so an answer that leaves them shows).
void Multiplex(zw::Machine& pc, Lines& lines) {
    // CX = EBABh as SMARTDRV asks: a loaded DBLSPACE.BIN ends the caller otherwise.
    lines.ShowRegisters("2Fh 4A10h", pc.Multiplex({0x4A10, 0, 0xEBAB, 0}));
    lines.ShowRegisters("2Fh 1500h", pc.Multiplex({0x1500, 0, 0x1234, 0}));
}

}  // namespace

void MachineProbe(zw::Machine& pc) {
    char tail[128];
    const uint8_t length = pc.GetCommandTail(tail);
    Lines lines(pc);
    if (TailIs(tail, length, "ATTRIB")) Attributes(pc, lines);
    else if (TailIs(tail, length, "DISKETTE")) Diskette(pc, lines);
    else if (TailIs(tail, length, "MULTIPLEX")) Multiplex(pc, lines);
    else zw::EndProgram(pc, 1);
    pc.SetCursorPosition(0, 24);
}

}  // namespace zw_probe
