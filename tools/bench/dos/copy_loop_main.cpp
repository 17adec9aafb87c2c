// COPYLOOP.EXE, the benchmarks' limit for a copy: C:\DOS, C:\WINDOWS and C:\WINDOWS\SYSTEM
// into C:\DOS-7, C:\WIN-95 and C:\WIN-95\SYSTEM with as few MS-DOS calls as a copy can make
// (per file: the search's next entry, open, create, reads and writes of up to 65520 bytes
// into one block taken at the start, two closes). No screen, no attributes, no checks; a
// failed call ends it with the error number.
#include "platform/dos/dos_machine.h"
#include "platform/dos/startup.h"

namespace {

struct Pair {
    const char* source;
    const char* target;
};

constexpr Pair kPairs[] = {{"C:\\DOS", "C:\\DOS-7"},
                           {"C:\\WINDOWS", "C:\\WIN-95"},
                           {"C:\\WINDOWS\\SYSTEM", "C:\\WIN-95\\SYSTEM"}};
constexpr uint16_t kBlock = 65520;
constexpr uint8_t kFiles = 0x27;  // read-only, hidden, system, archive: no directory

// directory, a backslash and name.
void Join(char* out, const char* directory, const char* name) {
    while (*directory) *out++ = *directory++;
    *out++ = '\\';
    while (*name) *out++ = *name++;
    *out = 0;
}

[[noreturn]] void End(zw::Machine& pc, uint16_t error) { zw::EndProgram(pc, static_cast<uint8_t>(error)); }

uint16_t Must(zw::Machine& pc, zw::DosResult r) {
    if (!r.ok()) End(pc, r.error());
    return r.ax;
}

void CopyLoop(zw::Machine& pc) {
    uint16_t largest = 0;
    const uint16_t buffer = Must(pc, pc.AllocateMemory(kBlock / 16, largest));
    for (const Pair& pair : kPairs) {
        char pattern[80], from[80], to[80];
        Join(pattern, pair.source, "*.*");
        (void)pc.MakeDirectory(pair.target);
        zw::Dta dta;
        for (zw::DosResult found = pc.FindFirst(pattern, kFiles, dta); found.ok();
             found = pc.FindNext(dta)) {
            Join(from, pair.source, dta.name);
            Join(to, pair.target, dta.name);
            const uint16_t in = Must(pc, pc.OpenFile(from, zw::kOpenRead));
            const uint16_t out = Must(pc, pc.CreateFile(to, 0));
            for (;;) {
                const uint16_t got = Must(pc, pc.ReadFileFar(in, buffer, kBlock));
                if (got == 0) break;
                if (Must(pc, pc.WriteFileFar(out, buffer, got)) != got) End(pc, zw::kErrDiskFull);
                if (got < kBlock) break;
            }
            Must(pc, pc.CloseFile(in));
            Must(pc, pc.CloseFile(out));
        }
    }
    zw::EndProgram(pc, 0);
}

}  // namespace

extern "C" void zw_dos_main() { zw::dos::RunProgram(CopyLoop); }
