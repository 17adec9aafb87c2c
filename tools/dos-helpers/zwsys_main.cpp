// ZWSYS.EXE, the stand-in the machine engines put in place of C:\DOS\COMMAND.COM while a
// program runs that calls "/C SYS C: A:": it transfers the system files of the source
// drive's root the way the simulated PC's command interpreter does (IO.SYS, MSDOS.SYS,
// DBLSPACE.BIN where there is one, COMMAND.COM; the loaders hidden, system and read-only).
// Any other line ends at once with status 0; a failed transfer with status 1. At its start
// it leaves 'M', 'F' and the largest free memory block in paragraphs at 0040:00F8 (the
// inter-application area, behind the stack record) for the memory benchmark.
#include "common/disk/block_copy.h"
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

namespace {

using namespace zw;

struct SystemFile {
    const char* name;  // "\IO.SYS", the drive letter goes in front
    uint8_t attributes;
    bool optional;
};

constexpr uint8_t kLoader = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;
constexpr SystemFile kSystemFiles[] = {
    {":\\IO.SYS", kLoader, false},
    {":\\MSDOS.SYS", kLoader, false},
    {":\\DBLSPACE.BIN", kLoader, true},
    {":\\COMMAND.COM", kAttrArchive, false},
};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The words of the tail, upper case: "/C", "SYS", "C:", "A:".
uint8_t Words(const char* tail, uint8_t length, char words[4][4]) {
    uint8_t count = 0, at = 0;
    while (at < length && count < 4) {
        while (at < length && tail[at] == ' ') ++at;
        uint8_t size = 0;
        while (at < length && tail[at] != ' ') {
            if (size < 3) words[count][size++] = Upper(tail[at]);
            ++at;
        }
        if (size == 0) break;
        words[count++][size] = 0;
    }
    return count;
}

bool Is(const char* word, const char* expected) {
    while (*word && *word == *expected) ++word, ++expected;
    return *word == *expected;
}

void Path(char out[16], char drive, const char* rest) {
    out[0] = drive;
    uint8_t i = 1;
    while (*rest) out[i++] = *rest++;
    out[i] = 0;
}

void RecordFreeMemory(Machine& pc) {
    uint16_t largest = 0;
    if (pc.AllocateMemory(0xFFFF, largest).ok()) return;  // cannot be: 1 MB is never free
    const uint8_t record[4] = {'M', 'F', static_cast<uint8_t>(largest),
                               static_cast<uint8_t>(largest >> 8)};
    pc.WriteFar(0x40, 0xF8, record, sizeof record);
}

void RunStandIn(Machine& pc) {
    RecordFreeMemory(pc);
    char tail[128], words[4][4] = {};
    const uint8_t count = Words(tail, pc.GetCommandTail(tail), words);
    if (count != 4 || !Is(words[0], "/C") || !Is(words[1], "SYS")) EndProgram(pc, 0);
    const char source = words[2][0], target = words[3][0];
    for (const SystemFile& file : kSystemFiles) {
        char from[16], to[16];
        Path(from, source, file.name);
        Path(to, target, file.name);
        Text fromText, toText;
        fromText.AppendTruncating(from);
        toText.AppendTruncating(to);
        (void)pc.SetAttributes(to, kAttrArchive);
        if (!BlockCopy(pc, fromText, toText, nullptr, SourceAttributes::kLeave)) {
            if (file.optional) continue;
            EndProgram(pc, 1);
        }
        (void)pc.SetAttributes(to, file.attributes);
    }
    EndProgram(pc, 0);
}

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(RunStandIn); }
