// bench-copies-calls: the MS-DOS calls per file of each copy COPIES.EXE times (the tree copy,
// the replacing copy, the floppy's and the staging's; tools/bench/copy_kinds.h), by MS-DOS
// function, on the simulated PC. Each copy runs twice on a fresh PC, over 10 and over 20 files
// of 3000 bytes in C:\DOS; the difference, divided by 10, is one file's share, free of what
// the run does once (its directories, buffer and the search around the copies). Run by hand:
//   build/tools/bench-copies-calls [BUILD_DIR]
// BUILD_DIR (default build, from the clone's top folder) is taken as by every benchmark; the
// simulated PC is linked in, so nothing else is read from there. A copy that does not end
// with every file whole in C:\ZWCOPY ends the benchmark with one line.
#include <array>
#include <cstdio>
#include <string>

#include "platform/sim/pc.h"
#include "platform/sim/run.h"
#include "tools/bench/bench_kit.h"
#include "tools/bench/copy_kinds.h"

namespace {

using sim::Service;
using zw::bench_copies::Kind;

constexpr unsigned kBytes = 3000;
constexpr int kServices = static_cast<int>(Service::Count_);
using Counts = std::array<unsigned, kServices>;

const char* Name(Service s) {
    switch (s) {
        case Service::FindFirst: return "FindFirst";
        case Service::FindNext: return "FindNext";
        case Service::GetAttributes: return "GetAttributes";
        case Service::SetAttributes: return "SetAttributes";
        case Service::OpenFile: return "OpenFile";
        case Service::CreateFile: return "CreateFile";
        case Service::SeekFile: return "SeekFile";
        case Service::ReadFileFar: return "ReadFileFar";
        case Service::WriteFileFar: return "WriteFileFar";
        case Service::CloseFile: return "CloseFile";
        case Service::RenameFile: return "RenameFile";
        case Service::DeleteFile: return "DeleteFile";
        case Service::FlushBuffers: return "FlushBuffers";
        case Service::EnterUnbreakableSection: return "EnterUnbreakable";
        case Service::LeaveUnbreakableSection: return "LeaveUnbreakable";
        case Service::AllocateMemory: return "AllocateMemory";
        case Service::FreeMemory: return "FreeMemory";
        case Service::GetCtrlBreak: return "GetCtrlBreak";
        case Service::SetCtrlBreak: return "SetCtrlBreak";
        case Service::GetCurrentDrive: return "GetCurrentDrive";
        case Service::SetCurrentDrive: return "SetCurrentDrive";
        case Service::ChangeDirectory: return "ChangeDirectory";
        case Service::GetCurrentDirectory: return "GetCurrentDirectory";
        default: return "other";
    }
}

Counts Run(const bench::Benchmark& b, Kind kind, const char* label, unsigned files) {
    sim::Pc pc;
    pc.AddDrive('C', sim::DriveGeometry{420'000'000, 16, 512}, 150'000'000);
    for (unsigned i = 0; i < files; ++i)
        pc.HostWriteFile("C:\\DOS\\DATEI" + std::to_string(i) + ".DAT", std::string(kBytes, 'x'));
    const sim::Outcome out =
        sim::RunProgram(pc, [kind](zw::Machine& m) { zw::bench_copies::CopyEveryFile(m, kind); }, {});
    if (out.kind != sim::Outcome::Kind::Exited) b.Fail(std::string("the ") + label + " run did not end");
    for (unsigned i = 0; i < files; ++i) {
        const auto copy = pc.HostReadFile("C:\\ZWCOPY\\DATEI" + std::to_string(i) + ".DAT");
        if (!copy || copy->size() != kBytes) b.Fail(std::string("the ") + label + " run left a file unwhole");
    }
    Counts counts{};
    for (int i = 0; i < kServices; ++i)
        if (sim::IsDosService(static_cast<Service>(i))) counts[i] = pc.CallCount(static_cast<Service>(i));
    return counts;
}

}  // namespace

int main(int argc, char** argv) {
    const bench::Benchmark b(argc, argv);
    struct Copy {
        Kind kind;
        const char* label;
    };
    constexpr Copy kCopies[] = {{Kind::kTree, "TREE"},
                                {Kind::kReplace, "REPLACE"},
                                {Kind::kFloppy, "FLOPPY"},
                                {Kind::kStaging, "STAGING"}};
    double tree = 0;
    for (const Copy& copy : kCopies) {
        const Counts ten = Run(b, copy.kind, copy.label, 10), twenty = Run(b, copy.kind, copy.label, 20);
        double perFile = 0;
        std::printf("%-8s per file of %u bytes:", copy.label, kBytes);
        for (int i = 0; i < kServices; ++i) {
            const double calls = (twenty[i] - ten[i]) / 10.0;
            if (calls == 0) continue;
            perFile += calls;
            std::printf(" %s %g", Name(static_cast<Service>(i)), calls);
        }
        std::printf("\n  MS-DOS calls per file %g\n", perFile);
        if (copy.kind == Kind::kTree) tree = perFile;
        else
            b.Ratio(std::string("copies-calls-") + copy.label, perFile / tree,
                    std::string("MS-DOS calls per file of the ") + copy.label + " copy against the tree copy's");
    }
    return 0;
}
