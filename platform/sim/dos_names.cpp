// MS-DOS 8.3 names as the kernel's name parser treats them.
#include "platform/sim/dos_names.h"

#include <cstring>

namespace sim {
namespace {

// The file-name upper-case table MS-DOS has built in for country 001, code page 437
// (80h..A5h; the rest of the high half maps to itself). It is what int 21h/6504h answers
// while no COUNTRY= line has loaded another table, so the simulated PC uses it for every
// name. Accented vowels lose their accent (82h e-acute becomes 'E', not 90h), while the
// umlauts keep theirs: 81h -> 9Ah, 84h -> 8Eh, 94h -> 99h.
constexpr uint8_t kUpperHigh[0xA6 - 0x80] = {
    0x80, 0x9A, 0x45, 0x41, 0x8E, 0x41, 0x8F, 0x80, 0x45, 0x45, 0x45, 0x49, 0x49, 0x49,
    0x8E, 0x8F, 0x90, 0x92, 0x92, 0x4F, 0x99, 0x4F, 0x55, 0x55, 0x59, 0x99, 0x9A, 0x9B,
    0x9C, 0x9D, 0x9E, 0x9F, 0x41, 0x49, 0x4F, 0x55, 0xA5, 0xA5,
};

bool RefusedInName(uint8_t c) {
    return c <= 0x20 || std::strchr("\"/\\[]:|<>+=;,.", c) != nullptr;
}

bool FillPart(std::string_view part, char* out, size_t width, bool allowWildcards) {
    for (size_t i = 0; i < part.size(); ++i) {
        const uint8_t c = DosUpper(static_cast<uint8_t>(part[i]));
        if (c == '*' || c == '?') {
            if (!allowWildcards) return false;
            if (c == '*') {
                for (size_t k = i; k < width; ++k) out[k] = '?';
                return true;
            }
        } else if (RefusedInName(c)) {
            return false;
        }
        if (i < width) out[i] = static_cast<char>(c);  // MS-DOS drops what does not fit
    }
    return true;
}

}  // namespace

uint8_t DosUpper(uint8_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<uint8_t>(c - 'a' + 'A');
    if (c >= 0x80 && c < 0xA6) return kUpperHigh[c - 0x80];
    return c;
}

std::optional<FcbName> ToFcbName(std::string_view component, bool allowWildcards) {
    FcbName name;
    name.fill(' ');
    const size_t dot = component.find('.');
    const std::string_view base = component.substr(0, dot);
    const std::string_view ext =
        dot == std::string_view::npos ? std::string_view{} : component.substr(dot + 1);
    if (base.empty()) return std::nullopt;
    if (ext.find('.') != std::string_view::npos) return std::nullopt;
    if (!FillPart(base, name.data(), 8, allowWildcards)) return std::nullopt;
    if (!FillPart(ext, name.data() + 8, 3, allowWildcards)) return std::nullopt;
    return name;
}

std::string FromFcbName(const FcbName& name) {
    std::string out(name.data(), 8);
    out.erase(out.find_last_not_of(' ') + 1);
    std::string ext(name.data() + 8, 3);
    ext.erase(ext.find_last_not_of(' ') + 1);
    if (!ext.empty()) out += "." + ext;
    return out;
}

std::optional<std::string> CanonicalName(std::string_view component) {
    const auto fcb = ToFcbName(component, false);
    if (!fcb) return std::nullopt;
    return FromFcbName(*fcb);
}

std::optional<std::string> WholeName(std::string_view component) {
    const size_t dot = component.find('.');
    const size_t baseLength = dot == std::string_view::npos ? component.size() : dot;
    const size_t extLength = dot == std::string_view::npos ? 0 : component.size() - dot - 1;
    if (baseLength > 8 || extLength > 3) return std::nullopt;
    return CanonicalName(component);
}

bool IsWholeDosPath(std::string_view dosPath) {
    for (size_t at = 3; at < dosPath.size();) {
        size_t end = dosPath.find('\\', at);
        if (end == std::string_view::npos) end = dosPath.size();
        if (!WholeName(dosPath.substr(at, end - at))) return false;
        at = end + 1;
    }
    return true;
}

bool FcbMatches(const FcbName& pattern, const FcbName& name) {
    for (size_t i = 0; i < pattern.size(); ++i)
        if (pattern[i] != '?' && DosUpper(static_cast<uint8_t>(pattern[i])) !=
                                     DosUpper(static_cast<uint8_t>(name[i])))
            return false;
    return true;
}

}  // namespace sim
