// The key codes of the PC's keyboard as one read of MS-DOS delivers them: the programs
// compare against them, and the simulated PC's key scripts are made of them.
#pragma once

#include <stdint.h>

namespace zw {

// Key codes as one read delivers them; extended keys compare by their scan code.
enum KeyCode : uint8_t {
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEsc = 27,
    kKeySpace = 32,
    // Scan codes, each read after a 0.
    kKeyF1 = 59,
    kKeyF2 = 60,
    kKeyF3 = 61,
    kKeyF4 = 62,
    kKeyF5 = 63,
    kKeyF6 = 64,
    kKeyF7 = 65,
    kKeyF8 = 66,
    kKeyF9 = 67,
    kKeyF10 = 68,
    kKeyHome = 71,
    kKeyUp = 72,
    kKeyPgUp = 73,
    kKeyLeft = 75,
    kKeyRight = 77,
    kKeyEnd = 79,
    kKeyDown = 80,
    kKeyPgDn = 81,
    kKeyIns = 82,
    kKeyDel = 83,
};

}  // namespace zw
