// bench-erstlauf-memory: how much conventional memory ERSTLAUF leaves the command interpreter
// and SYS. The real program's footprint comes from its link (PSP, code and the data block
// the startup keeps with int 21h/4Ah) against the 32 KB goal; on the simulated PC the child
// asks MS-DOS for the largest free block while SYS runs, which shows that no copy buffer or
// other block of ERSTLAUF's is held across the call; on FreeDOS in QEMU the stand-in command
// interpreter ZWSYS.EXE asks the same and leaves the answer for the engine, and the run goes on
// to the restart, where ERSTLAUF leaves its deepest stack use (its stack is sized from it).
// Run by hand:
//   build/tools/bench-erstlauf-memory [BUILD_DIR]
// BUILD_DIR (default build, from the clone's top folder) is taken as by every benchmark:
// ERSTLAUF.EXE and the QEMU engine's helpers come from BUILD_DIR/dos, the link's symbols from
// BUILD_DIR/platform/dos/erstlauf.elf. A run that does not end in the restart with its
// record, or a program not built, ends the benchmark with one line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "floppy/erstlauf.h"
#include "platform/sim/command_interpreter.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "tools/bench/bench_kit.h"
#include "tools/mzwrap/mz_image.h"
#include "tools/pcsim/qemu_session.h"

namespace {

constexpr unsigned kGoalBytes = 32 * 1024;
constexpr unsigned kPspBytes = 256;
constexpr const char* kKeys = "ENTER DISK-OUT ENTER";  // the whole run to the restart

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

unsigned Word(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

void PrintFootprint(const bench::Benchmark& b) {
    const std::vector<uint8_t> exe = ReadFile(b.dosFolder() / "ERSTLAUF.EXE");
    const std::vector<uint8_t> elf = ReadFile(b.build() / "platform" / "dos" / "erstlauf.elf");
    uint32_t dataParagraphs = 0, stackBottom = 0, stackTop = 0;
    if (exe.size() < 32 || !mzwrap::FindSymbol(elf, "__data_paragraphs", dataParagraphs) ||
        !mzwrap::FindSymbol(elf, "__stack_bottom", stackBottom) ||
        !mzwrap::FindSymbol(elf, "__stack_top", stackTop))
        b.Fail("ERSTLAUF.EXE or erstlauf.elf is not built in " + b.build().string());
    const unsigned code = Word(exe, 14) * 16, data = dataParagraphs * 16;
    const unsigned stack = stackTop - stackBottom;
    const unsigned kept = kPspBytes + code + data;
    std::printf("ERSTLAUF.EXE kept block: PSP %u + code %u + data segment %u (of it stack %u) = %u bytes\n",
                kPspBytes, code, data, stack, kept);
    const int over = static_cast<int>(kept) - static_cast<int>(kGoalBytes);
    std::printf("  goal %u bytes: %s, %d bytes %s, %.1f %% of the goal\n", kGoalBytes,
                over <= 0 ? "met" : "missed", over <= 0 ? -over : over, over <= 0 ? "to spare" : "over",
                100.0 * kept / kGoalBytes);
    b.Ratio("erstlauf-kept-block", double(kept) / kGoalBytes,
            "ERSTLAUF.EXE's kept block (PSP, code, data with stack) against the 32 KB goal");
}

void PrintSimulatedFreeForChild(const bench::Benchmark& b) {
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
    sim::ParseKeys(kKeys, options.keys, &options.swaps);
    const sim::Outcome out = sim::RunProgram(pc, zw::RunErstlauf, options);
    if (out.kind != sim::Outcome::Kind::Restarted || largest == 0)
        b.Fail("ERSTLAUF on the simulated PC did not call SYS and end in the restart");
    std::printf("simulated PC: largest free block for the child during SYS %u paragraphs = %u bytes "
                "(all the simulated PC has above its program)\n",
                largest, largest * 16u);
    b.Figure("erstlauf-child-free-sim", std::to_string(largest * 16u),
             "bytes free for the command interpreter during SYS, simulated PC");
}

void PrintQemuFreeForChild(const bench::Benchmark& b) {
    sim::Pc pc;
    sim::MakeProfile("staged", pc);
    pc.PutDisketteIn("EMPTY");
    pcsim::EngineJob job;
    job.program = pcsim::DosProgramFolder() / "ERSTLAUF.EXE";
    job.tail = " D D";
    job.cwd = "C:\\SYSTEME";
    sim::ParseKeys(kKeys, job.keys, &job.swaps);
    const pcsim::EngineResult result = pcsim::qemu::RunInQemu(pc, job);
    if (result.kind != pcsim::EngineResult::Kind::Restarted)
        b.Fail("ERSTLAUF on FreeDOS in QEMU did not end in the restart" +
               (result.message.empty() ? std::string() : ": " + result.message.substr(0, result.message.find('\n'))));
    if (!result.stack || !result.childFreeParagraphs)
        b.Fail(std::string("ERSTLAUF on FreeDOS in QEMU left no ") +
               (result.stack ? "record of the command interpreter" : "stack record"));
    std::printf("FreeDOS in QEMU: deepest stack use %u of %u bytes, %u left\n", result.stack->depth,
                result.stack->size, result.stack->size - result.stack->depth);
    const unsigned paragraphs = *result.childFreeParagraphs;
    std::printf("FreeDOS in QEMU: largest free block for the child during SYS %u paragraphs = %u bytes\n",
                paragraphs, paragraphs * 16u);
    b.Figure("erstlauf-child-free-qemu", std::to_string(paragraphs * 16u),
             "bytes free for the command interpreter during SYS, FreeDOS in QEMU");
    b.Ratio("erstlauf-stack-use", double(result.stack->depth) / result.stack->size,
            "ERSTLAUF's deepest stack use to the restart against its stack, FreeDOS in QEMU");
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    // The QEMU engine takes ERSTLAUF.EXE and its helpers from the same build folder.
    ::setenv("PCSIM_DOS_DIR", b.dosFolder().c_str(), 1);
    PrintFootprint(b);
    PrintSimulatedFreeForChild(b);
    PrintQemuFreeForChild(b);
    return 0;
}
