// The five programs and the reader, each on a profile PC whose files the input replaces.
//
// The header is the start's name, then the key script as `pcsim run --keys` takes it
// (DISK-OUT and DISK-IN:NAME included); the sections are files put on the PC (pc_files.h).
// The program then runs from its start to wherever it ends: an exit, a restart, the keys
// running out or a hang are all fine.
#include <string>
#include <vector>

#include "floppy/erstlauf.h"
#include "installer/einbauen.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "preinstall/anlaufen.h"
#include "reader/lesen.h"
#include "repair/reparier.h"
#include "switcher/zweiwelt.h"
#include "tests/fuzz/targets/fuzz_input.h"
#include "tests/fuzz/targets/pc_files.h"
#include "tests/fuzz/targets/targets.h"
#include "simulation/runs/staging_run.h"

namespace fuzz {

namespace {

// A long script only makes a run longer; what a program does with keys shows within these.
constexpr size_t kMaxKeys = 64;

// Where a program starts: the profile, what is done to it first, the current directory and
// the command tail.
struct Start {
    const char* name;
    const char* profile;
    void (*prepare)(sim::Pc&);
    const char* cwd;
    const char* tail;
};

void AsMade(sim::Pc&) {}

// The installation medium in A:, as ANLAUFEN is started from it.
void MediumInA(sim::Pc& pc) {
    pc.PutDisketteIn("EMPTY");
    stagingkit::PutMedium(pc, "A:\\");
}

void RescueInA(sim::Pc& pc) { pc.PutDisketteIn("RESCUE"); }

// Two files left in each of the trees EINBAUEN copies, and every INI file, whose paths it
// patches: the copies stay short, and every kind of file it reads is still there.
void SmallTrees(sim::Pc& pc) {
    for (const char* dir : {"C:\\DOS", "C:\\WINDOWS", "C:\\WINDOWS\\SYSTEM"}) {
        int kept = 0;
        for (const sim::Entry& e : pc.HostList(dir))
            if (!(e.attributes & zw::kAttrDirectory) && !e.name.ends_with(".INI") && ++kept > 2)
                pc.HostRemove(std::string(dir) + "\\" + e.name);
    }
}

const Start kZweiweltStarts[] = {
    {"dos", "complete-dos", AsMade, "C:\\", " ZWEIWELT"},
    {"w95", "complete-w95", AsMade, "C:\\", " ZWEIWELT"},
    {"prepared-c", "prepared-c", AsMade, "C:\\", " ZWEIWELT"},
    {"prepared-d", "prepared-d", AsMade, "C:\\", " ZWEIWELT"},
    {"by-hand", "complete-dos", AsMade, "C:\\SYSTEME", ""},
    {"by-hand-w95", "complete-w95", AsMade, "C:\\WIN-95", ""},
};
const Start kAnlaufenStarts[] = {
    {"plain", "plain", MediumInA, "A:\\", ""},
    {"staged", "staged", MediumInA, "A:\\", ""},
};
const Start kErstlaufStarts[] = {
    {"staged", "staged", AsMade, "C:\\SYSTEME", " D D"},
    {"by-hand", "staged", AsMade, "C:\\SYSTEME", ""},
};
const Start kEinbauenStarts[] = {
    {"floppy-made", "floppy-made", SmallTrees, "C:\\SYSTEME", " D D"},
};
const Start kReparierStarts[] = {
    {"floppy-dos", "complete-dos", RescueInA, "A:\\SYSTEME", ""},
    {"floppy-w95", "complete-w95", RescueInA, "A:\\SYSTEME", ""},
    {"floppy-prepared", "prepared-c", RescueInA, "A:\\SYSTEME", ""},
    {"installed", "complete-dos", AsMade, "C:\\SYSTEME", ""},
};
const Start kLesenStarts[] = {
    {"vorwort", "staged", AsMade, "C:\\SYSTEME", " VORWORT.TXT"},
    {"ratgeber", "staged", AsMade, "C:\\SYSTEME", " RATGEBER.TXT"},
};

template <size_t N>
int RunProgramInput(void (*entry)(zw::Machine&), const Start (&starts)[N], std::string_view input) {
    const FuzzInput in = SplitFuzzInput(input);
    const std::vector<std::string> words = Words(in.header);
    if (words.empty()) return -1;
    const Start* start = nullptr;
    for (const Start& s : starts)
        if (words[0] == s.name) start = &s;
    if (!start) return -1;
    std::string keys;
    for (size_t i = 1; i < words.size(); ++i) keys += words[i] + " ";
    sim::RunOptions options;
    options.cwd = start->cwd;
    options.tail = start->tail;
    if (!sim::ParseKeys(keys, options.keys, &options.swaps) || options.keys.size() > kMaxKeys) return -1;

    sim::Pc pc;
    sim::MakeProfile(start->profile, pc);
    start->prepare(pc);
    if (!PutFiles(pc, in.sections)) return -1;
    std::string error;
    if (!pc.CheckDisketteSwaps(options.swaps, error)) return -1;
    sim::RunProgram(pc, entry, options);
    return 0;
}

}  // namespace

int RunZweiweltInput(std::string_view input) { return RunProgramInput(zw::RunZweiwelt, kZweiweltStarts, input); }
int RunAnlaufenInput(std::string_view input) { return RunProgramInput(zw::RunAnlaufen, kAnlaufenStarts, input); }
int RunErstlaufInput(std::string_view input) { return RunProgramInput(zw::RunErstlauf, kErstlaufStarts, input); }
int RunEinbauenInput(std::string_view input) { return RunProgramInput(zw::RunEinbauen, kEinbauenStarts, input); }
int RunReparierInput(std::string_view input) { return RunProgramInput(zw::RunReparier, kReparierStarts, input); }
int RunLesenInput(std::string_view input) { return RunProgramInput(zw::RunLesen, kLesenStarts, input); }

}  // namespace fuzz
