// pcsim run as a person runs it, from a test: the built binary through the shell, its exit
// status and what it printed, and the small file helpers such tests share.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace pcsim_command {

struct Result {
    int status = -1;  // the exit status; -1 when a signal ended pcsim
    std::string out, err;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// arg as one word of the shell.
inline std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// pcsim with args; its output goes through the files stdout and stderr in folder. prefix goes
// before it in the shell (variables, ulimit).
inline Result Run(const std::string& pcsim, const std::vector<std::string>& args,
                  const std::filesystem::path& folder, const std::string& prefix = "") {
    std::string command = prefix + Quoted(pcsim);
    for (const std::string& arg : args) command += ' ' + Quoted(arg);
    const std::filesystem::path out = folder / "stdout", err = folder / "stderr";
    command += " >" + Quoted(out.string()) + " 2>" + Quoted(err.string()) + " </dev/null";
    // bash's own line on a child it lost to a signal goes nowhere.
    const int raw = std::system(("bash -c " + Quoted(command) + " 2>/dev/null").c_str());
    Result result;
    // bash reports a child ended by a signal as 128 + the signal.
    result.status = !WIFEXITED(raw) || WEXITSTATUS(raw) > 128 ? -1 : WEXITSTATUS(raw);
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

}  // namespace pcsim_command
