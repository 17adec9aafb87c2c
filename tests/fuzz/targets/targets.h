// The fuzz targets by name: each takes one input and runs it to its end. A finding is what
// ends the process on the way (a sanitizer report, a crash, an exception let out, a failed
// check of the target's own).
#pragma once

#include <span>
#include <string_view>

namespace fuzz {

struct Target {
    std::string_view name;
    // 0 for an input taken, -1 for one the target rejects (a name or key it does not know):
    // libFuzzer adds no rejected input to the corpus.
    int (*run)(std::string_view input);
};

std::span<const Target> Targets();
const Target* FindTarget(std::string_view name);

// One target each (the programs: program_targets.cpp).
int RunZweiweltInput(std::string_view input);
int RunAnlaufenInput(std::string_view input);
int RunErstlaufInput(std::string_view input);
int RunEinbauenInput(std::string_view input);
int RunReparierInput(std::string_view input);
int RunLesenInput(std::string_view input);
int RunBatchInput(std::string_view input);
int RunConfigSysInput(std::string_view input);
int RunSettingsInput(std::string_view input);
int RunPcFolderInput(std::string_view input);

}  // namespace fuzz
