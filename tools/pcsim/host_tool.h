// Running a host program (mtools, QEMU) with an argument list, no shell in between.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pcsim {

struct ToolRun {
    bool started = false;  // false: the program could not be run at all
    int exitCode = -1;
    std::string output;    // stdout and stderr together
};

using Environment = std::vector<std::pair<std::string, std::string>>;

// Runs argv[0] from the PATH with the extra environment variables, waits for it and returns
// what it printed.
ToolRun RunTool(const std::vector<std::string>& argv, const Environment& environment = {});

// Starts argv[0] from the PATH with stdin from /dev/null and stdout and stderr into `log`,
// the extra environment variables set; returns its process id (-1 when fork failed). A
// program that cannot be run ends at once with status 127.
pid_t SpawnLogged(const std::vector<std::string>& argv, const std::filesystem::path& log,
                  const Environment& environment = {});

// True when `program` is found on the PATH.
bool ToolInstalled(const std::string& program);

}  // namespace pcsim
