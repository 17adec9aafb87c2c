// qemu-timed-run, the benchmark scripts' way onto FreeDOS in QEMU: one run of a DOS program
// of the build on a PC folder, timed between the program's first and last wait for a key
// (TIMED.EXE waits before and after the program it runs), with QEMU's count of the read and
// write requests to the first hard disk over the same stretch. The folder is left as the run
// left the disks.
//   qemu-timed-run DIR PROGRAM.EXE [TAIL]
// Prints "seconds S", "reads N" and "writes N", and "free-paragraphs N" when the program left
// the largest free block's size in the inter-application area (FREEMEM.EXE does); status 1 with one line on stderr when the run
// did not end waiting for a key after two waits.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/sim/pc.h"
#include "tools/pcsim/qemu_session.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "qemu-timed-run: usage: %s DIR PROGRAM.EXE [TAIL]\n", argv[0]);
        return 2;
    }
    try {
        sim::Pc pc = sim::Pc::LoadFolder(argv[1]);
        pcsim::EngineJob job;
        job.program = argv[2];
        if (argc == 4) job.tail = std::string(" ") + argv[3];
        job.keys = {' '};  // the first wait's key; the second wait ends the run
        job.markKeyWaits = true;
        if (const char* limit = std::getenv("PCSIM_RUN_LIMIT"); !limit || !*limit)
            job.limit = std::chrono::seconds(900);
        const pcsim::EngineResult result = pcsim::qemu::RunInQemu(pc, job);
        pc.SaveFolder(argv[1]);
        if (result.kind != pcsim::EngineResult::Kind::KeysRanOut || result.marks.size() != 2) {
            std::fprintf(stderr, "qemu-timed-run: the run of %s did not end at its second key wait%s%s\n",
                         argv[2], result.message.empty() ? "" : ": ",
                         result.message.substr(0, result.message.find('\n')).c_str());
            return 1;
        }
        const pcsim::KeyWaitMark &start = result.marks[0], &end = result.marks[1];
        std::printf("seconds %.3f\nreads %llu\nwrites %llu\n",
                    std::chrono::duration<double>(end.at - start.at).count(),
                    static_cast<unsigned long long>(end.reads - start.reads),
                    static_cast<unsigned long long>(end.writes - start.writes));
        if (result.childFreeParagraphs) std::printf("free-paragraphs %u\n", unsigned{*result.childFreeParagraphs});
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "qemu-timed-run: %s\n", e.what());
        return 1;
    }
}
