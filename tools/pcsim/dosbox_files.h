// Host files of a DOSBox run's staging folder; a file that cannot be written or read back
// ends the run with an exception (pcsim reports it as a failed command).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "tools/pcsim/cli.h"

namespace pcsim::dosbox {

inline std::optional<std::string> ReadIfThere(const std::filesystem::path& path) {
    std::string bytes;
    if (!ReadHostFile(path.string(), bytes)) return std::nullopt;
    return bytes;
}

inline std::string ReadStaged(const std::filesystem::path& path) {
    std::optional<std::string> bytes = ReadIfThere(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return *bytes;
}

inline void WriteStaged(const std::filesystem::path& path, std::string_view bytes) {
    if (!WriteHostFile(path.string(), bytes))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace pcsim::dosbox
