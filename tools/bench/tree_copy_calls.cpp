// bench-tree-copy-calls: the MS-DOS calls of one file's copy in the tree copy (the search's
// entry, the copy shown, the result), by file size, against what the copy's steps need: the
// search that finds the source (its entry gives the attributes and the length), open of the
// source, create of the target in the directory the run made, the buffer taken and given back
// (a DOS memory block here), a read and a write per block, two closes, the target's
// attributes (the file's are not 32), and the look for the target. The directory's one make
// is not the file's and not counted. Run by hand:
//   build/tools/bench-tree-copy-calls [BUILD_DIR]
// BUILD_DIR (default build, from the clone's top folder) is taken as by every benchmark; the
// simulated PC is linked in, so nothing else is read from there. Prints both counts; a copy
// that does not end with the whole file in its place ends the benchmark with one line.
#include <cstdio>
#include <optional>
#include <string>

#include "common/screen/console.h"
#include "installer/copy_file_shown.h"
#include "common/disk/file_ops.h"
#include "installer/attribute_words.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tools/bench/bench_kit.h"

namespace {

using sim::Service;
using namespace zw::literals;

constexpr uint32_t kBlock = 65520;

const char* Name(Service s) {
    switch (s) {
        case Service::FindFirst: return "FindFirst";
        case Service::GetAttributes: return "GetAttributes";
        case Service::SetAttributes: return "SetAttributes";
        case Service::OpenFile: return "OpenFile";
        case Service::CreateFile: return "CreateFile";
        case Service::SeekFile: return "SeekFile";
        case Service::AllocateMemory: return "AllocateMemory";
        case Service::FreeMemory: return "FreeMemory";
        case Service::ReadFileFar: return "ReadFileFar";
        case Service::WriteFileFar: return "WriteFileFar";
        case Service::CloseFile: return "CloseFile";
        default: return nullptr;
    }
}

void Measure(const bench::Benchmark& b, uint32_t size) {
    sim::Pc pc;
    pc.AddDrive('C', sim::DriveGeometry{420'000'000, 16, 512}, 150'000'000);
    pc.HostWriteFile("C:\\DOS\\EINE.DAT", std::string(size, 'x'), 0x23);
    const sim::Outcome out = sim::RunProgram(pc, [](zw::Machine& m) {
        zw::Console con(m);
        zw::Text text;
        uint8_t errors = 0;
        zw::Dta entry;
        zw::CopyKnown known;
        known.targetCleared = m.MakeDirectory("C:\\DOS-7").ok();
        if (m.FindFirst("C:\\DOS\\EINE.DAT", zw::kAnyEntry, entry).ok()) known.source = &entry;
        zw::AttributeWords(entry.attribute, text);
        zw::CopyFileShown(m, con, text, "C:\\DOS\\EINE.DAT"_t, "C:\\DOS-7\\EINE.DAT"_t, 1,
                          entry.attribute, &known);
        zw::ShowCopyResult(m, con, errors, "C:\\DOS-7\\EINE.DAT"_t);
    }, {});
    const std::string file = "a file of " + std::to_string(size) + " bytes";
    const std::optional<std::string> copy = pc.HostReadFile("C:\\DOS-7\\EINE.DAT");
    if (out.kind != sim::Outcome::Kind::Exited || !copy || copy->size() != size)
        b.Fail("the copy of " + file + " did not end with the whole file in C:\\DOS-7");
    const unsigned blocks = (size + kBlock - 1) / kBlock;
    const unsigned steps = 9 + 2 * blocks;
    unsigned calls = 0;
    std::printf("a file of %u bytes (%u blocks):", size, blocks);
    for (int i = 0; i < static_cast<int>(Service::Count_); ++i) {
        const Service s = static_cast<Service>(i);
        if (!sim::IsDosService(s) || s == Service::MakeDirectory || pc.CallCount(s) == 0) continue;
        calls += pc.CallCount(s);
        std::printf(" %s %u", Name(s) ? Name(s) : "other", pc.CallCount(s));
    }
    std::printf("\n  MS-DOS calls %u, the steps need %u (%u with the buffer on the heap)\n", calls,
                steps, steps - 2);
    b.Ratio("tree-copy-calls-" + std::to_string(size), double(calls) / steps,
            "MS-DOS calls of the copy of " + file + " against its steps, " + std::to_string(steps));
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    for (uint32_t size : {0u, 3000u, kBlock, 2 * kBlock, 150'000u}) Measure(b, size);
    return 0;
}
