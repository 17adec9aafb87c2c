// The boot's command interpreter. Behaviour follows COMMAND.COM of MS-DOS 6.22 where the
// system's batch files depend on it: "IF ERRORLEVEL n" holds for n or more, a GOTO to a label
// the file does not have ends that batch file with "Label not found", a batch file named
// without CALL replaces the one that names it, the environment has a fixed size ("Out of
// environment space"). What runs for ever on MS-DOS (batch files chaining to each other, a
// GOTO loop) ends here as a hang once the interpreter has worked past its limit.
#include "simulation/boot/batch_interpreter.h"

#include <algorithm>
#include <cstdlib>

#include "simulation/boot/program_table.h"

namespace pcsim {
namespace {

constexpr unsigned kMaxCallDepth = 16;
// SHELL=... /E:n takes 160 to 32768 bytes and rounds up to a paragraph (KB Q33449).
constexpr size_t kSmallestEnvironment = 160, kLargestEnvironment = 32768;

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string Trim(const std::string& s) {
    size_t begin = 0, end = s.size();
    while (begin < end && (s[begin] == ' ' || s[begin] == '\t')) ++begin;
    while (end > begin && (s[end - 1] == ' ' || s[end - 1] == '\t')) --end;
    return s.substr(begin, end - begin);
}

// The first word of s (up to a blank, or a "\", "." or "/" right after a built-in's name, as
// in "CD\" and "ECHO."), and the rest.
void SplitWord(const std::string& s, std::string& word, std::string& rest) {
    size_t end = 0;
    while (end < s.size() && s[end] != ' ' && s[end] != '\t' && s[end] != '=' && s[end] != ',' &&
           s[end] != ';')
        ++end;
    word = s.substr(0, end);
    rest = Trim(s.substr(end));
    for (const char* builtin : {"CD", "CHDIR", "ECHO"}) {
        const std::string name = builtin;
        const std::string upper = Upper(word);
        if (upper.size() > name.size() && upper.starts_with(name) &&
            (upper[name.size()] == '\\' || upper[name.size()] == '.' || upper[name.size()] == '/')) {
            rest = Trim(word.substr(name.size()) + (rest.empty() ? "" : " " + rest));
            word = word.substr(0, name.size());
            return;
        }
    }
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::string rest = Trim(s);
    while (!rest.empty()) {
        std::string word;
        SplitWord(rest, word, rest);
        if (!word.empty()) words.push_back(word);
        else rest = Trim(rest.substr(1));  // a lone separator
    }
    return words;
}

// The line of text that starts at offset, and offset moved past it; nullopt at the end of the
// text or at a Ctrl-Z, which ends a text file.
std::optional<std::string> LineAt(const std::string& text, size_t& offset) {
    if (offset >= text.size() || text[offset] == '\x1A') return std::nullopt;
    std::string line;
    while (offset < text.size()) {
        const char c = text[offset++];
        if (c == '\n') break;
        if (c == '\x1A') {
            offset = text.size();
            break;
        }
        if (c != '\r') line += c;
    }
    return line;
}

std::string Extension(const std::string& path) {
    const size_t slash = path.rfind('\\');
    const size_t dot = path.rfind('.');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash)
               ? ""
               : path.substr(dot + 1);
}

std::string BaseName(const std::string& path) {
    const size_t slash = path.rfind('\\');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = name.find('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

Interpreter::Interpreter(sim::Pc& pc, RunProgram run, ReadKey readKey,
                         std::vector<std::string>& log)
    : pc_(pc), run_(std::move(run)), readKey_(std::move(readKey)), log_(log) {}

void Interpreter::Start(char drive, size_t environmentBytes) {
    drive_ = drive;
    directories_.clear();
    variables_.clear();
    // What the environment holds after a boot: "PATH=" and "COMSPEC=C:\COMMAND.COM".
    variables_["PATH"] = "";
    variables_["COMSPEC"] = std::string(1, drive) + ":\\COMMAND.COM";
    environmentBytes_ =
        (std::clamp(environmentBytes, kSmallestEnvironment, kLargestEnvironment) + 15) / 16 * 16;
    errorLevel_ = 0;
    deadline_ = std::chrono::steady_clock::now() + limit_;
}

void Interpreter::SetVariable(const std::string& name, const std::string& value) {
    variables_.erase(name);
    if (value.empty()) return;
    // Each entry "NAME=value" with its 0, and one 0 more at the end.
    size_t used = 1;
    for (const auto& [n, v] : variables_) used += n.size() + 1 + v.size() + 1;
    const size_t entry = name.size() + 1 + value.size() + 1;
    if (used + entry <= environmentBytes_) {
        variables_[name] = value;
        return;
    }
    Note("note: Out of environment space");
    // COMMAND.COM has stored the entry byte by byte up to the end of the space.
    const size_t room = used < environmentBytes_ ? environmentBytes_ - used : 0;
    if (room >= name.size() + 2) variables_[name] = value.substr(0, room - name.size() - 2);
}

bool Interpreter::PastLimit() const { return std::chrono::steady_clock::now() > deadline_; }

std::string Interpreter::CurrentDirectory() const {
    const auto dir = directories_.find(drive_);
    return std::string(1, drive_) + ":" + (dir == directories_.end() ? "\\" : dir->second);
}

std::optional<std::string> Interpreter::Variable(const std::string& name) const {
    const auto it = variables_.find(Upper(name));
    if (it == variables_.end()) return std::nullopt;
    return it->second;
}

// "..\X", "\DOS\KEYB", "C:FOO", "SMARTDRV.EXE" -> a full upper-case path from the drive's root.
std::string Interpreter::FullPath(const std::string& path) const {
    std::string rest = Upper(path);
    char drive = drive_;
    if (rest.size() >= 2 && rest[1] == ':') {
        drive = rest[0];
        rest = rest.substr(2);
    }
    std::vector<std::string> parts;
    if (rest.empty() || rest[0] != '\\') {
        const auto dir = directories_.find(drive);
        rest = (dir == directories_.end() ? std::string("\\") : dir->second + "\\") + rest;
    }
    size_t at = 0;
    while (at <= rest.size()) {
        size_t end = rest.find('\\', at);
        if (end == std::string::npos) end = rest.size();
        const std::string part = rest.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }
    std::string full(1, drive);
    full += ":";
    for (const std::string& part : parts) full += "\\" + part;
    return parts.empty() ? full + "\\" : full;
}

// Where COMMAND.COM finds a command: as a path if it has one, else in the current directory
// and then along PATH; without an extension .COM, .EXE and .BAT in that order.
std::optional<std::string> Interpreter::FindProgram(const std::string& name) const {
    std::vector<std::string> places{FullPath(name)};
    if (name.find('\\') == std::string::npos && name.find(':') == std::string::npos) {
        const auto found = variables_.find("PATH");
        const std::string path = found == variables_.end() ? "" : found->second;
        size_t at = 0;
        while (at < path.size()) {
            size_t end = path.find(';', at);
            if (end == std::string::npos) end = path.size();
            const std::string dir = Trim(path.substr(at, end - at));
            if (!dir.empty()) places.push_back(FullPath(dir + "\\" + name));
            at = end + 1;
        }
    }
    const std::string extension = Upper(Extension(name));
    for (const std::string& place : places) {
        if (!extension.empty()) {
            if (extension != "COM" && extension != "EXE" && extension != "BAT") return std::nullopt;
            if (pc_.HostAttributes(place)) return place;
            continue;
        }
        for (const char* ext : {".COM", ".EXE", ".BAT"})
            if (pc_.HostAttributes(place + ext)) return place + ext;
    }
    return std::nullopt;
}

// %0 to %9 of the batch file, %NAME% of the environment, %% as one %.
std::string Interpreter::Expand(const std::string& line, const Batch* batch) const {
    if (!batch) return line;
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '%' || i + 1 == line.size()) {
            out += line[i];
            continue;
        }
        const char next = line[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next >= '0' && next <= '9') {
            const size_t n = static_cast<size_t>(next - '0');
            if (n < batch->args.size()) out += batch->args[n];
            ++i;
        } else {
            const size_t end = line.find('%', i + 1);
            if (end == std::string::npos) {
                out += line[i];
                continue;
            }
            if (const auto value = Variable(line.substr(i + 1, end - i - 1))) out += *value;
            i = end;
        }
    }
    return out;
}

CommandEnd Interpreter::RunLine(const std::string& line) {
    std::optional<Batch> chain;
    std::optional<std::string> jump;
    const CommandEnd end = Execute(line, nullptr, chain, jump);
    if (chain && end.kind == CommandEnd::Kind::Done) return RunBatch(chain->path, chain->args);
    return end;
}

CommandEnd Interpreter::RunBatch(const std::string& path, const std::vector<std::string>& args) {
    Batch batch{path, args};
    if (batch.args.empty()) batch.args.push_back(path);
    for (;;) {
        std::optional<Batch> chain;
        size_t offset = 0;
        // COMMAND.COM keeps its place in a batch file as a byte offset and reads the file
        // again for every line: a program that rewrites the file while it runs (the
        // switcher's call-line guard does) changes what comes next. Only a program changes
        // it here, so the text is read again after one ran, not for every line.
        std::optional<std::string> text;
        unsigned readAfter = 0;  // programRuns_ when text was read
        const auto current = [&]() -> const std::optional<std::string>& {
            if (!text || readAfter != programRuns_) {
                text = pc_.HostReadFile(batch.path);
                readAfter = programRuns_;
            }
            return text;
        };
        while (!chain) {
            if (!current()) {
                Note("note: Batch file missing: " + batch.path);
                return {};
            }
            if (PastLimit()) {
                Note("note: Batch file " + batch.path + " runs without end");
                return {CommandEnd::Kind::Hung, 0};
            }
            const std::optional<std::string> line = LineAt(*current(), offset);
            if (!line) break;
            std::optional<std::string> jump;
            const CommandEnd end = Execute(*line, &batch, chain, jump);
            if (end.kind != CommandEnd::Kind::Done) return end;
            if (!jump) continue;
            // Labels compare by their first eight characters, as COMMAND.COM's do; the search
            // starts at the top, and the batch file goes on after the label.
            const std::string wanted = Upper(jump->substr(0, 8));
            static const std::string kNoText;
            const std::string& now = current() ? *current() : kNoText;
            bool found = false;
            for (offset = 0; !found;) {
                const std::optional<std::string> label = LineAt(now, offset);
                if (!label) break;
                const std::string trimmed = Trim(*label);
                found = trimmed.starts_with(':') && !Words(trimmed.substr(1)).empty() &&
                        Upper(Words(trimmed.substr(1))[0].substr(0, 8)) == wanted;
            }
            if (!found) {
                Note("note: Label not found (" + *jump + " in " + batch.path + ")");
                return {};
            }
        }
        if (!chain) return {};
        batch = *chain;
    }
}

CommandEnd Interpreter::Execute(std::string line, const Batch* batch, std::optional<Batch>& chain,
                                std::optional<std::string>& jump) {
    line = Trim(Expand(line, batch));
    if (line.starts_with('@')) line = Trim(line.substr(1));
    if (line.empty() || line.starts_with(':')) return {};

    std::string word, rest;
    SplitWord(line, word, rest);
    const std::string command = Upper(word);

    if (command.size() == 2 && command[1] == ':' && rest.empty()) {
        const char drive = command[0];
        if (pc_.HasDrive(drive) && pc_.HostSetCurrentDirectory(FullPath(command)))
            drive_ = drive;
        else
            Note("note: Invalid drive specification: " + command);
        return {};
    }
    if (command == "REM" || command == "CLS" || command == "VER" || command == "VERIFY" ||
        command == "PROMPT" || command == "KEYB")
        return {};
    if (command == "ECHO") {
        const std::string upper = Upper(rest);
        if (upper != "ON" && upper != "OFF" && !rest.empty()) Note("echo: " + rest);
        return {};
    }
    if (command == "PAUSE") {
        if (!readKey_()) {
            Note("note: PAUSE waits for a key the script does not have");
            return {CommandEnd::Kind::Stopped, 0};
        }
        return {};
    }
    if (command == "PATH") {
        const std::string value = Upper(rest.starts_with('=') ? Trim(rest.substr(1)) : rest);
        SetVariable("PATH", value);
        if (value.empty()) variables_["PATH"] = "";
        return {};
    }
    if (command == "SET") {
        const size_t eq = rest.find('=');
        if (eq != std::string::npos) {
            const std::string name = Upper(Trim(rest.substr(0, eq)));
            const std::string value = rest.substr(eq + 1);
            SetVariable(name, name == "PATH" ? Upper(value) : value);
        }
        return {};
    }
    if (command == "CD" || command == "CHDIR") {
        if (rest.empty()) return {};
        const std::string full = FullPath(rest);
        const auto attributes = pc_.HostAttributes(full);
        const bool root = full.size() == 3;
        if (!root && !(attributes && (*attributes & zw::kAttrDirectory))) {
            Note("note: Invalid directory: " + rest);
            return {};
        }
        directories_[full[0]] = full.substr(2);
        if (full[0] == drive_) pc_.HostSetCurrentDirectory(full);
        return {};
    }
    if (command == "LH" || command == "LOADHIGH") return Execute(rest, nullptr, chain, jump);
    if (command == "GOTO") {
        std::string label = rest.starts_with(':') ? rest.substr(1) : rest;
        const std::vector<std::string> words = Words(label);
        if (batch && !words.empty()) jump = words[0];
        return {};
    }
    if (command == "IF") {
        std::string tail = rest, w;
        bool negate = false;
        SplitWord(tail, w, tail);
        if (Upper(w) == "NOT") {
            negate = true;
            SplitWord(tail, w, tail);
        }
        bool holds = false;
        if (Upper(w) == "EXIST") {
            SplitWord(tail, w, tail);
            holds = pc_.HostAttributes(FullPath(w)).has_value();
        } else if (Upper(w) == "ERRORLEVEL") {
            SplitWord(tail, w, tail);
            holds = errorLevel_ >= std::atoi(w.c_str());
        } else if (const size_t eq = (w + " " + tail).find("=="); eq != std::string::npos) {
            const std::string all = w + " " + tail;
            const std::string left = Trim(all.substr(0, eq));
            std::string right;
            SplitWord(Trim(all.substr(eq + 2)), right, tail);
            holds = left == right;
        } else {
            Note("note: Syntax error: " + line);
            return {};
        }
        if (holds == negate) return {};
        return Execute(tail, batch, chain, jump);
    }
    if (command == "CALL") {
        std::string name, tail;
        SplitWord(rest, name, tail);
        return StartProgram(name, tail, true, chain);
    }
    return StartProgram(word, rest, false, chain);
}

CommandEnd Interpreter::StartProgram(const std::string& name, const std::string& tail, bool call,
                                     std::optional<Batch>& chain) {
    if (name.empty()) return {};
    const std::optional<std::string> path = FindProgram(name);
    if (!path) {
        Note("note: Bad command or file name: " + name);
        return {};
    }
    if (Extension(*path) == "BAT") {
        std::vector<std::string> args{name};
        for (const std::string& word : Words(tail)) args.push_back(word);
        if (!call) {
            chain = Batch{*path, args};
            return {};
        }
        if (depth_ >= kMaxCallDepth) {
            Note("note: Too many nested CALLs: " + *path);
            return {CommandEnd::Kind::Stopped, 0};
        }
        ++depth_;
        const CommandEnd end = RunBatch(*path, args);
        --depth_;
        return end;
    }
    const std::string base = BaseName(*path);
    if (base == "SMARTDRV") {
        // The cache stays for the rest of this boot; a device from CONFIG.SYS stays as it is.
        if (pc_.settings().smartdrv == sim::Smartdrv::None)
            pc_.settings().smartdrv = sim::Smartdrv::Multiplex;
        Note("note: SMARTDRV loaded: " + *path + (tail.empty() ? "" : " " + tail));
        errorLevel_ = 0;
        return {};
    }
    const Program* program = pcsim::FindProgram(base);
    if (!program || !program->entry) {
        Note("note: not simulated: " + *path + (tail.empty() ? "" : " " + tail));
        errorLevel_ = 0;
        return {};
    }
    // The program's time is its own engine's to bound, not the interpreter's.
    const auto started = std::chrono::steady_clock::now();
    ++programRuns_;
    const CommandEnd end = run_(CurrentDirectory(), *path, tail.empty() ? "" : " " + tail);
    deadline_ += std::chrono::steady_clock::now() - started;
    if (end.kind == CommandEnd::Kind::Done) errorLevel_ = end.status;
    return end;
}

}  // namespace pcsim
