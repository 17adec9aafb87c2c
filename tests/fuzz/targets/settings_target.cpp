// The settings parser: each input line "key=value" applied as `pcsim set` and pc.ini apply
// them, to a PC with a drive C: that holds a file and a directory (for attr. keys) and a
// diskette in A:. The machine settings the PC ends with, written out as the settings file
// writes them, must read back to the same settings.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/sim/pc.h"
#include "platform/sim/settings_file.h"
#include "tests/fuzz/targets/fuzz_input.h"
#include "tests/fuzz/targets/targets.h"

namespace fuzz {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void CheckRoundTrip(const sim::Pc& pc) {
    const auto lines = sim::MachineSettingLines(pc.settings());
    sim::Pc again;
    std::string error;
    for (const auto& [key, value] : lines)
        if (!again.ApplySetting(key, value, error))
            Fail("written as " + key + "=" + value + ", read back: " + error);
    if (sim::MachineSettingLines(again.settings()) != lines) Fail("the settings read back differ");
}

}  // namespace

int RunSettingsInput(std::string_view input) {
    sim::Pc pc;
    pc.HostWriteFile("C:\\DOS\\EDIT.COM", "synthetic EDIT.COM");
    pc.PutDisketteIn("EMPTY");
    for (std::string_view line : Lines(input)) {
        if (line.ends_with('\r')) line.remove_suffix(1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string error;
        (void)pc.ApplySetting(line.substr(0, eq), line.substr(eq + 1), error);
    }
    CheckRoundTrip(pc);
    return 0;
}

}  // namespace fuzz
