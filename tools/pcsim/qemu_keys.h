// Key codes as the QEMU monitor types them (sendkey names on a US keyboard, which the BIOS
// turns back into the same codes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pcsim::qemu {

// The sendkey names of a key script: one entry per key (an extended key's 0 and scan code
// are one key). nullopt, with the code in `unknown`, when a code has no key on that keyboard.
std::optional<std::vector<std::string>> SendkeyNames(const std::vector<uint8_t>& codes,
                                                     uint8_t& unknown);

// How many key codes the BIOS keyboard buffer still holds; `area` is 0040:001A onwards
// (head, tail, the 16 words of the buffer).
size_t KeyCodesInBuffer(std::string_view area);

}  // namespace pcsim::qemu
