// pcsim's command interpreter of a boot on the plain PC. The sections are files put on the
// PC (pc_files.h), AUTOEXEC.BAT and the batch files it names among them; AUTOEXEC.BAT runs,
// then each line of the header is typed at the prompt. A program the interpreter starts ends
// at once, with an exit status from its tail's length, so ERRORLEVEL tests see more than 0.
#include <string>
#include <vector>

#include "platform/sim/pc.h"
#include "platform/sim/profiles/profiles.h"
#include "tests/fuzz/targets/fuzz_input.h"
#include "tests/fuzz/targets/pc_files.h"
#include "tests/fuzz/targets/targets.h"
#include "tools/pcsim/batch_interpreter.h"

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
    size_t at = 0;
    while (end.kind == pcsim::CommandEnd::Kind::Done && at < in.header.size()) {
        size_t lineEnd = in.header.find('\n', at);
        if (lineEnd == std::string::npos) lineEnd = in.header.size();
        end = interpreter.RunLine(in.header.substr(at, lineEnd - at));
        at = lineEnd + 1;
    }
    return 0;
}

}  // namespace fuzz
