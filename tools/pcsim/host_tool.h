// Running a host program (mtools, QEMU) with an argument list, no shell in between.
#pragma once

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

// Runs argv[0] from the PATH with the extra environment variables, waits for it and returns
// what it printed.
ToolRun RunTool(const std::vector<std::string>& argv,
                const std::vector<std::pair<std::string, std::string>>& environment = {});

// True when `program` is found on the PATH.
bool ToolInstalled(const std::string& program);

}  // namespace pcsim
