// bench-erstlauf-memory: how much conventional memory ERSTLAUF leaves the command interpreter
// and SYS. The real program's footprint comes from its link (PSP, code and the data block
// the startup keeps with int 21h/4Ah) against the 32 KB goal; on the simulated PC the child
// asks MS-DOS for the largest free block while SYS runs, which shows that no copy buffer or
// other block of ERSTLAUF's is held across the call; on FreeDOS in QEMU the stand-in command
// interpreter ZWSYS.EXE asks the same and leaves the answer for the engine, and the run goes on
// to the restart, where ERSTLAUF leaves its deepest stack use (its stack is sized from it).
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "floppy/erstlauf.h"
#include "platform/sim/command_interpreter.h"
#include "platform/sim/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tools/mzwrap/mz_image.h"
#include "tools/pcsim/qemu_session.h"

namespace {

constexpr unsigned kGoalBytes = 32 * 1024;
constexpr unsigned kPspBytes = 256;

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Word(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

bool PrintFootprint() {
    const std::vector<uint8_t> exe = ReadFile(std::string(ZW_DOS_DIR) + "/ERSTLAUF.EXE");
    const std::vector<uint8_t> elf = ReadFile(std::string(ZW_DOS_ELF_DIR) + "/erstlauf.elf");
    uint32_t dataParagraphs = 0, stackBottom = 0, stackTop = 0;
    if (exe.size() < 32 || !mzwrap::FindSymbol(elf, "__data_paragraphs", dataParagraphs) ||
        !mzwrap::FindSymbol(elf, "__stack_bottom", stackBottom) ||
        !mzwrap::FindSymbol(elf, "__stack_top", stackTop)) {
        std::fprintf(stderr, "bench-erstlauf-memory: ERSTLAUF.EXE or erstlauf.elf not built\n");
        return false;
    }
    const unsigned code = Word(exe, 14) * 16, data = dataParagraphs * 16;
    const unsigned stack = stackTop - stackBottom;
    const unsigned kept = kPspBytes + code + data;
    std::printf("ERSTLAUF.EXE kept block: PSP %u + code %u + data segment %u (of it stack %u) = %u bytes\n",
                kPspBytes, code, data, stack, kept);
    const int over = static_cast<int>(kept) - static_cast<int>(kGoalBytes);
    std::printf("  goal %u bytes: %s, %d bytes %s, %.1f %% of the goal\n", kGoalBytes,
                over <= 0 ? "met" : "missed", over <= 0 ? -over : over, over <= 0 ? "to spare" : "over",
                100.0 * kept / kGoalBytes);
    return true;
}

void PrintSimulatedFreeForChild() {
    sim::Pc pc;
    sim::MakeProfile("staged", pc);
    pc.PutDisketteIn("EMPTY");
    uint16_t largest = 0;
    pc.SetExecuteHook([&](sim::Pc& machine, std::string_view, std::string_view tail) {
        (void)machine.AllocateMemory(0xFFFF, largest);
        return sim::RunCommandInterpreter(machine, tail);
    });
    sim::RunOptions options;
    options.cwd = "C:\\SYSTEME";
    options.tail = " D D";
    sim::ParseKeys("ENTER DISK-OUT ENTER", options.keys, &options.swaps);
    const sim::Outcome out = sim::RunProgram(pc, zw::RunErstlauf, options);
    std::printf("simulated PC: largest free block for the child during SYS %u paragraphs = %u bytes "
                "(all the simulated PC has above its program; run ended %s)\n",
                largest, largest * 16u, out.kind == sim::Outcome::Kind::Restarted ? "in the restart" : "otherwise");
}

void PrintQemuFreeForChild() {
    sim::Pc pc;
    sim::MakeProfile("staged", pc);
    pc.PutDisketteIn("EMPTY");
    pcsim::EngineJob job;
    job.program = pcsim::DosProgramFolder() / "ERSTLAUF.EXE";
    job.tail = " D D";
    job.cwd = "C:\\SYSTEME";
    sim::ParseKeys("ENTER DISK-OUT ENTER", job.keys, &job.swaps);  // the whole run to the restart
    const pcsim::EngineResult result = pcsim::qemu::RunInQemu(pc, job);
    if (result.stack)
        std::printf("FreeDOS in QEMU: deepest stack use %u of %u bytes, %u left (run ended %s)\n",
                    result.stack->depth, result.stack->size, result.stack->size - result.stack->depth,
                    result.kind == pcsim::EngineResult::Kind::Restarted ? "in the restart" : "otherwise");
    if (!result.childFreeParagraphs) {
        std::printf("QEMU: no record from the command interpreter (%s)\n", result.message.c_str());
        return;
    }
    const unsigned paragraphs = *result.childFreeParagraphs;
    std::printf("FreeDOS in QEMU: largest free block for the child during SYS %u paragraphs = %u bytes\n",
                paragraphs, paragraphs * 16u);
}

}  // namespace

int main() {
    const bool built = PrintFootprint();
    PrintSimulatedFreeForChild();
    if (built) PrintQemuFreeForChild();
    return built ? 0 : 1;
}
