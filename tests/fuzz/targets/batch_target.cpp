// pcsim's command interpreter of a boot on the plain PC. The sections are files put on the
// PC (pc_files.h), AUTOEXEC.BAT and the batch files it names among them; AUTOEXEC.BAT runs,
// then each line of the header is typed at the prompt. A program the interpreter starts ends
// at once, with an exit status from its tail's length, so ERRORLEVEL tests see more than 0.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "tests/fuzz/targets/fuzz_input.h"
#include "tests/fuzz/targets/pc_files.h"
#include "tests/fuzz/targets/targets.h"
#include "simulation/boot/batch_interpreter.h"

namespace fuzz {

int RunBatchInput(std::string_view input) {
    const FuzzInput in = SplitFuzzInput(input);
    sim::Pc pc;
    sim::MakeProfile("plain", pc);
    if (!PutFiles(pc, in.sections)) return -1;

    std::vector<std::string> log;
    const auto program = [](const std::string&, const std::string&, const std::string& tail) {
        return pcsim::CommandEnd{pcsim::CommandEnd::Kind::Done, static_cast<uint8_t>(tail.size() % 4)};
    };
    pcsim::Interpreter interpreter(pc, program, [] { return true; }, log);
    interpreter.Start('C');
    pcsim::CommandEnd end = interpreter.RunBatch("C:\\AUTOEXEC.BAT");
    for (const std::string_view line : Lines(in.header)) {
        if (end.kind != pcsim::CommandEnd::Kind::Done) break;
        end = interpreter.RunLine(std::string(line));
    }
    return 0;
}

}  // namespace fuzz
