// Texts as the system keeps them: a length byte and at most 255 CP437 characters.
// Literals are stored with exactly their length (`"Größe"_t`), converted from the UTF-8
// source to CP437 at compile time; a Text is a fixed 256-byte buffer that truncates.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "platform/cp437.h"

namespace zw {

// A read-only look at a length-counted text: points at its length byte.
class TextView {
public:
    constexpr TextView() : counted_(kEmpty) {}
    constexpr explicit TextView(const uint8_t* counted) : counted_(counted) {}

    constexpr uint8_t size() const { return counted_[0]; }
    constexpr bool empty() const { return counted_[0] == 0; }
    const char* data() const { return reinterpret_cast<const char*>(counted_ + 1); }
    constexpr uint8_t byte(uint8_t i) const { return counted_[1 + i]; }
    // The length byte with the characters behind it, for tables that store the text bare.
    constexpr const uint8_t* counted() const { return counted_; }
    char operator[](uint8_t i) const { return data()[i]; }

private:
    static constexpr uint8_t kEmpty[1] = {0};
    const uint8_t* counted_;
};

// A literal of exactly N characters: the length byte, then the bytes.
template <size_t N>
struct StoredText {
    static_assert(N <= 255, "texts hold at most 255 characters");
    uint8_t counted[N + 1];
    constexpr TextView view() const { return TextView(counted); }
    constexpr operator TextView() const { return view(); }
    // Read as a view is, so that a named stored text stands where a TextView would.
    constexpr uint8_t size() const { return counted[0]; }
    const char* data() const { return view().data(); }
};

// A UTF-8 string literal as a template argument.
template <size_t N>
struct Utf8Literal {
    char s[N];
    consteval Utf8Literal(const char (&source)[N]) {
        for (size_t i = 0; i < N; ++i) s[i] = source[i];
    }
    consteval size_t CharacterCount() const {
        size_t count = 0;
        for (size_t i = 0; i + 1 < N; ++count) DecodeUtf8(s, i);
        return count;
    }
};

template <Utf8Literal S>
consteval StoredText<S.CharacterCount()> EncodeCp437() {
    StoredText<S.CharacterCount()> out{};
    out.counted[0] = static_cast<uint8_t>(S.CharacterCount());
    size_t at = 1;
    for (size_t i = 0; i + 1 < sizeof(S.s);) out.counted[at++] = Cp437FromUnicode(DecodeUtf8(S.s, i));
    return out;
}

template <Utf8Literal S>
inline constexpr auto kStoredText = EncodeCp437<S>();

inline namespace literals {
// "Größe"_t: the CP437 literal, stored once with its exact length.
template <Utf8Literal S>
constexpr TextView operator""_t() { return kStoredText<S>.view(); }
}  // namespace literals

// kJoined<kA, kB, ...>: the texts one after another, joined at compile time and stored once,
// so that a path built from named pieces spells each piece in one place only. The pieces are
// stored texts or views of them.
template <const auto&... Parts>
consteval uint8_t JoinedSize() {
    static_assert((0 + ... + TextView(Parts).size()) <= 255, "texts hold at most 255 characters");
    return static_cast<uint8_t>((0 + ... + TextView(Parts).size()));
}

template <const auto&... Parts>
consteval StoredText<JoinedSize<Parts...>()> JoinStored() {
    StoredText<JoinedSize<Parts...>()> out{};
    out.counted[0] = JoinedSize<Parts...>();
    size_t at = 1;
    const auto append = [&](TextView part) {
        for (uint8_t i = 0; i < part.size(); ++i) out.counted[at++] = part.byte(i);
    };
    (append(Parts), ...);
    return out;
}

template <const auto&... Parts>
inline constexpr auto kJoined = JoinStored<Parts...>();

// kAsciiz<kName>: the same text zero-terminated, for the MS-DOS services that take it so.
template <size_t N>
struct StoredAsciiz {
    char chars[N + 1];
};

template <const auto& T>
consteval StoredAsciiz<TextView(T).size()> AsciizStored() {
    constexpr TextView text = T;
    StoredAsciiz<text.size()> out{};
    for (uint8_t i = 0; i < text.size(); ++i) out.chars[i] = static_cast<char>(text.byte(i));
    return out;
}

template <const auto& T>
inline constexpr auto kAsciizStored = AsciizStored<T>();

template <const auto& T>
inline constexpr const char* kAsciiz = kAsciizStored<T>.chars;

// The working text: fixed capacity of 255 characters, appends that do not fit are cut.
struct Text {
    uint8_t length = 0;
    char chars[255];

    TextView view() const { return TextView(&length); }
    operator TextView() const { return view(); }
    uint8_t size() const { return length; }
    bool empty() const { return length == 0; }
    const char* data() const { return chars; }
    char operator[](uint8_t i) const { return chars[i]; }

    void Clear() { length = 0; }
    void Assign(TextView text) { length = 0; AppendTruncating(text); }
    void AppendTruncating(char c) {
        if (length < 255) chars[length++] = c;
    }
    void AppendTruncating(TextView text) {
        for (uint8_t i = 0; i < text.size(); ++i) AppendTruncating(text[i]);
    }
    void AppendTruncating(const char* zero_terminated) {
        while (*zero_terminated) AppendTruncating(*zero_terminated++);
    }
    void AppendDecimal(uint32_t value);
    // Right-aligned in a field of width characters, blanks in front.
    void AppendDecimal(uint32_t value, uint8_t width);
};
static_assert(sizeof(Text) == 256);

bool Equal(TextView a, TextView b);
// Position of needle in haystack, or -1.
int Find(TextView haystack, TextView needle);

}  // namespace zw
