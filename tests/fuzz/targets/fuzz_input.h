// A fuzz input as the targets read it: a header, then named sections. Each section opens with
// a line "~~~~ NAME" and holds the bytes up to the line break before the next such line, so
// a seed stays a readable text file and a mutation of one section leaves the others whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Section {
    std::string name;   // the opening line's rest, a CR at its end left off
    std::string bytes;
};

struct FuzzInput {
    std::string header;  // everything before the first section
    std::vector<Section> sections;
};

FuzzInput SplitFuzzInput(std::string_view input);

// The header's words, split at blanks, tabs and line breaks.
std::vector<std::string> Words(std::string_view text);

// The text's lines, each up to a '\n' (left off) or the end; a CR before it stays.
std::vector<std::string_view> Lines(std::string_view text);

}  // namespace fuzz
