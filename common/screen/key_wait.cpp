// The key wait loop: unawaited codes, the 0 before an extended key's scan code included, are
// dropped silently, so a printable key equal to an awaited scan code counts as that key.
#include "common/screen/key_wait.h"

namespace zw {

uint8_t WaitForKey(Console& con, const uint8_t* awaited, uint8_t count) {
    for (;;) {
        const uint8_t key = con.ReadKey();
        for (uint8_t i = 0; i < count; ++i)
            if (awaited[i] == key) return key;
    }
}

}  // namespace zw
