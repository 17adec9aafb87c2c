// What every pcsim command shares: its arguments, its exit statuses and the way it reports
// a mistake on stderr.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pcsim {

using Args = std::vector<std::string>;  // the arguments after the command's name

enum ExitStatus : int {
    kOk = 0,
    kFailed = 1,        // something went wrong inside pcsim or the simulator
    kBadArguments = 2,  // wrong usage, unknown names, missing files
    kKeysRanOut = 3,    // the program waited for a key the script did not have
    kHung = 4,          // the run went past the simulator's hang limit
    kPowerCut = 5,      // an injected power cut stopped the run
    kBootFailed = 6,    // the PC did not start a system (boot failed, Non-System disk)
};

// Prints "pcsim: message" on stderr and returns kBadArguments.
int BadArguments(std::string_view message);
// Prints "usage: pcsim synopsis" on stderr and returns kBadArguments.
int Usage(std::string_view synopsis);
// Prints "pcsim: warning: message" on stderr.
void Warn(std::string_view message);

// Reads a whole regular host file; false if it cannot be read or is no regular file.
bool ReadHostFile(const std::string& path, std::string& bytes);
// Writes a whole host file; prints why and returns false on failure.
bool WriteHostFile(const std::string& path, std::string_view bytes);

}  // namespace pcsim
