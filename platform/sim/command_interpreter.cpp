// COMMAND.COM /C SYS on the simulated PC. SYS writes the loader files and the command
// interpreter of the source drive's root onto the target's root (the loaders hidden, system
// and read-only) and the target counts as bootable from then on (FOLDER-FORMAT.md). Every
// write goes through the PC's own MS-DOS calls, so free space, write protection and power
// cuts act on them as on any program's.
#include "platform/sim/command_interpreter.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace sim {

using namespace zw;

namespace {

constexpr uint8_t kLoaderAttributes = kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive;

struct SystemFile {
    const char* name;
    uint8_t attributes;
    bool optional;  // DBLSPACE.BIN goes along only where the source has it
};

// In the order SYS writes them: the loaders first, as the boot code looks for them.
constexpr SystemFile kSystemFiles[] = {
    {"IO.SYS", kLoaderAttributes, false},
    {"MSDOS.SYS", kLoaderAttributes, false},
    {"DBLSPACE.BIN", kLoaderAttributes, true},
    {"COMMAND.COM", kAttrArchive, false},
};

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        std::transform(word.begin(), word.end(), word.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        words.push_back(word);
    }
    return words;
}

bool IsDrive(const std::string& word) {
    return word.size() == 2 && word[1] == ':' && word[0] >= 'A' && word[0] <= 'Z';
}

// One file written anew through MS-DOS; false when a call fails (SYS stops there).
bool WriteThroughDos(Pc& pc, const std::string& path, const std::string& bytes,
                     uint8_t attributes) {
    (void)pc.SetAttributes(path.c_str(), kAttrArchive);
    const DosResult created = pc.CreateFile(path.c_str(), 0);
    if (!created.ok()) return false;
    bool ok = true;
    for (size_t at = 0; ok && at < bytes.size(); at += 32768) {
        const auto count = static_cast<uint16_t>(std::min<size_t>(32768, bytes.size() - at));
        const DosResult wrote = pc.WriteFile(created.ax, bytes.data() + at, count);
        ok = wrote.ok() && wrote.ax == count;
    }
    ok = pc.CloseFile(created.ax).ok() && ok;
    return ok && pc.SetAttributes(path.c_str(), attributes).ok();
}

// SYS [source:] target: -> exit status 0 when the system was transferred, 1 otherwise.
uint8_t Sys(Pc& pc, const std::vector<std::string>& args) {
    if (args.empty() || args.size() > 2 || !IsDrive(args.back())) return 1;
    const char source = args.size() == 2 && IsDrive(args[0]) ? args[0][0] : 'C';
    const char target = args.back()[0];
    for (const SystemFile& file : kSystemFiles) {
        const auto bytes = pc.HostReadFile(std::string(1, source) + ":\\" + file.name);
        if (!bytes) {
            if (file.optional) continue;
            return 1;
        }
        if (!WriteThroughDos(pc, std::string(1, target) + ":\\" + file.name, *bytes,
                             file.attributes))
            return 1;
    }
    return 0;
}

}  // namespace

DosResult RunCommandInterpreter(Pc& pc, std::string_view tail) {
    const std::vector<std::string> words = Words(tail);
    if (words.size() >= 2 && words[0] == "/C" && words[1] == "SYS")
        return DosResult::Success(Sys(pc, {words.begin() + 2, words.end()}));
    return DosResult::Success(0);
}

}  // namespace sim
