// What the compiler expects from a C++ runtime, for a program without one: block moves and
// compares, and the few hooks of virtual functions and global objects. 64-bit division is
// deliberately missing, so any use of it fails the link.
#include <stddef.h>

#include "platform/dos/startup.h"

namespace {
constexpr uint8_t kBrokenObject = 254;  // exit status, apart from the programs' own
}

extern "C" {

void* memcpy(void* to, const void* from, size_t count) {
    void* start = to;
    asm volatile("cld\n\trep movsb" : "+D"(to), "+S"(from), "+c"(count) : : "memory");
    return start;
}

void* memmove(void* to, const void* from, size_t count) {
    if (to <= from || count == 0) return memcpy(to, from, count);
    // Overlap with the target above the source: copy from the last byte down.
    char* last = static_cast<char*>(to) + count - 1;
    const char* source = static_cast<const char*>(from) + count - 1;
    asm volatile("std\n\trep movsb\n\tcld" : "+D"(last), "+S"(source), "+c"(count) : : "memory");
    return to;
}

void* memset(void* to, int value, size_t count) {
    void* start = to;
    asm volatile("cld\n\trep stosb" : "+D"(to), "+c"(count) : "a"(value) : "memory");
    return start;
}

int memcmp(const void* a, const void* b, size_t count) {
    const unsigned char* x = static_cast<const unsigned char*>(a);
    const unsigned char* y = static_cast<const unsigned char*>(b);
    for (size_t i = 0; i < count; ++i)
        if (x[i] != y[i]) return x[i] < y[i] ? -1 : 1;
    return 0;
}

// A pure virtual function can only be called through a broken object; end at once, through
// the DOS exit (hlt would be privileged under a V86 memory manager).
[[noreturn]] void __cxa_pure_virtual() { zw_terminate(kBrokenObject); }

// Destructors of global objects would run at exit; the programs end through int 21h/4Ch
// and need none of them.
int atexit(void (*)()) { return 0; }

}  // extern "C"
