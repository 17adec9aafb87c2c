// The table of fuzz targets.
#include "tests/fuzz/targets/targets.h"

namespace fuzz {

namespace {

constexpr Target kTargets[] = {
    {"zweiwelt", RunZweiweltInput},   {"anlaufen", RunAnlaufenInput},
    {"erstlauf", RunErstlaufInput},   {"einbauen", RunEinbauenInput},
    {"reparier", RunReparierInput},   {"lesen", RunLesenInput},
    {"batch", RunBatchInput},         {"config-sys", RunConfigSysInput},
    {"settings", RunSettingsInput},   {"pc-folder", RunPcFolderInput},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

const Target* FindTarget(std::string_view name) {
    for (const Target& target : kTargets)
        if (target.name == name) return &target;
    return nullptr;
}

}  // namespace fuzz
