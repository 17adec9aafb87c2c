// Splitting a fuzz input at its section lines.
#include "tests/fuzz/targets/fuzz_input.h"

#include <algorithm>

namespace fuzz {

namespace {

constexpr std::string_view kOpening = "~~~~ ";

// The first section's opening line at or after from: at the input's start or after a '\n'.
size_t FindOpening(std::string_view input, size_t from) {
    if (from == 0 && input.starts_with(kOpening)) return 0;
    const size_t at = input.find(std::string("\n").append(kOpening), from == 0 ? 0 : from - 1);
    return at == std::string_view::npos ? at : at + 1;
}

}  // namespace

FuzzInput SplitFuzzInput(std::string_view input) {
    FuzzInput out;
    size_t opening = FindOpening(input, 0);
    out.header = input.substr(0, opening == std::string_view::npos ? input.size()
                                                                    : (opening == 0 ? 0 : opening - 1));
    while (opening != std::string_view::npos) {
        const size_t nameAt = opening + kOpening.size();
        const size_t lineEnd = input.find('\n', nameAt);
        Section section;
        section.name = input.substr(nameAt, (lineEnd == std::string_view::npos ? input.size() : lineEnd) - nameAt);
        if (section.name.ends_with('\r')) section.name.pop_back();
        const size_t bytesAt = lineEnd == std::string_view::npos ? input.size() : lineEnd + 1;
        opening = FindOpening(input, bytesAt);
        const size_t bytesEnd = opening == std::string_view::npos ? input.size() : opening - 1;
        section.bytes = input.substr(bytesAt, bytesEnd < bytesAt ? 0 : bytesEnd - bytesAt);
        out.sections.push_back(std::move(section));
    }
    return out;
}

std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char c : text) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find('\n', at), text.size());
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace fuzz
