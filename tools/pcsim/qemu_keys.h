// Key codes as the keystrokes of a US keyboard: the character and the scan code that the BIOS
// keyboard buffer holds for each key, so the runner on the machine can put them there.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace pcsim::qemu {

// One key as int 16h gives it: ASCII 0 and the scan code for an extended key.
struct Keystroke {
    uint8_t ascii = 0;
    uint8_t scan = 0;
    bool operator==(const Keystroke&) const = default;
};

// The keystrokes of a key script: one entry per key (an extended key's 0 and scan code are one
// key). nullopt, with the code in `unknown`, when a code has no key on that keyboard.
std::optional<std::vector<Keystroke>> Keystrokes(const std::vector<uint8_t>& codes,
                                                 uint8_t& unknown);

// How many key codes the BIOS keyboard buffer still holds; `area` is 0040:001A onwards
// (head, tail, the 16 words of the buffer).
size_t KeyCodesInBuffer(std::string_view area);

}  // namespace pcsim::qemu
