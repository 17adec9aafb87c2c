// ANLAUFEN's staging and proposal files on a simulated PC: the installation medium as a test
// fixture, whose files carry the synthetic bytes the staged profile was built with, and runs
// that enter the staging or the proposals directly.
#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "platform/sim/pc.h"
#include "simulation/profiles/help_text.h"
#include "simulation/profiles/profile_files.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "preinstall/new_start_files.h"
#include "preinstall/pre_installer.h"
#include "preinstall/staging.h"

namespace stagingkit {

enum class Bytes { kProgram, kText, kHelpText };

struct MediumFile {
    const char* name;    // on the medium
    const char* staged;  // in C:\SYSTEME
    Bytes bytes;
};
inline constexpr MediumFile kMedium[] = {
    {"ERSTLAUF.DAT", "ERSTLAUF.EXE", Bytes::kProgram}, {"VORWORT.TXT", "VORWORT.TXT", Bytes::kText},
    {"RATGEBER.TXT", "RATGEBER.TXT", Bytes::kHelpText}, {"REPARIER.DAT", "REPARIER.DAT", Bytes::kProgram},
    {"EINBAUEN.DAT", "EINBAUEN.EXE", Bytes::kProgram},  {"ZWEIWELT.DAT", "ZWEIWELT.DAT", Bytes::kProgram},
    {"LESEN.EXE", "LESEN.EXE", Bytes::kProgram},
};

// The bytes the staged profile holds under the file's staged name.
inline std::string StagedBytes(const MediumFile& file) {
    switch (file.bytes) {
        case Bytes::kProgram: return sim::SyntheticProgram(file.staged);
        case Bytes::kText: return sim::SyntheticBytes(file.staged);
        case Bytes::kHelpText: break;
    }
    return sim::HelpText();
}

// The medium's files in directory ("A:\\", "A:\\SETUP", "C:\\SYSTEME"), leaving out the
// names in without.
inline void PutMedium(sim::Pc& pc, const std::string& directory, std::initializer_list<std::string> without = {}) {
    const std::string prefix = directory.back() == '\\' ? directory : directory + "\\";
    for (const MediumFile& file : kMedium) {
        if (std::find(without.begin(), without.end(), file.name) != without.end()) continue;
        pc.HostWriteFile(prefix + file.name, StagedBytes(file));
    }
}

// The plain PC with the medium in A: (in directory of it).
inline sim::Pc PlainWithMedium(const std::string& directory = "A:\\",
                               std::initializer_list<std::string> without = {}) {
    sim::Pc pc;
    sim::MakeProfile("plain", pc);
    pc.PutDisketteIn("EMPTY");
    PutMedium(pc, directory, without);
    return pc;
}

// A run of one of the two seams; after the run, state holds the pre-installer as it ended.
// A staging that returns ends the run with its loop state as exit status.
struct SeamRun {
    std::optional<zw::PreInstaller> state;

    sim::ProgramEntry Staging() {
        return [this](zw::Machine& m) {
            state.emplace(m);
            zw::StageInstallation(*state);
            zw::EndProgram(m, state->loopState);
        };
    }
    sim::ProgramEntry NewStartFiles() {
        return [this](zw::Machine& m) {
            state.emplace(m);
            zw::WriteNewStartFiles(*state);
            zw::EndProgram(m, 0);
        };
    }
};

inline sim::Outcome RunStaging(sim::Pc& pc, const std::string& cwd, const std::string& keys,
                               SeamRun* run = nullptr) {
    SeamRun own;
    SeamRun& seam = run ? *run : own;
    sim::RunOptions options;
    options.cwd = cwd;
    sim::ParseKeys(keys, options.keys);
    return sim::RunProgram(pc, seam.Staging(), options);
}

}  // namespace stagingkit
