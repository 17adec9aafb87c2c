// One program run on a PC in QEMU, from the images to taking back the disk.
#include "tools/pcsim/qemu_session.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>

#include "platform/sim/fat_parameters.h"
#include "tools/pcsim/cut_disks.h"
#include "tools/pcsim/cut_take_back.h"
#include "tools/pcsim/dosbox_files.h"
#include "tools/pcsim/host_tool.h"
#include "tools/pcsim/qemu_boot.h"
#include "tools/pcsim/qemu_disks.h"
#include "tools/pcsim/qemu_hard_disks.h"
#include "tools/pcsim/qemu_keys.h"
#include "tools/pcsim/qemu_machine.h"
#include "tools/pcsim/progress.h"
#include "tools/pcsim/write_cut.h"

namespace pcsim::qemu {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr uint32_t kScreen = 0xB8000, kBiosArea = 0x41A, kApplicationArea = 0x4F0;
constexpr size_t kScreenBytes = 4000, kBiosAreaBytes = 0x100 - 0x1A;
// The runner says when the program waits, asks or ends; between its messages the host only
// looks at the screen now and then, for a kernel that stopped the machine (a panic says
// nothing on the line). Nothing is decided by how long a screen stands still.
constexpr std::chrono::milliseconds kLookAtScreen = 1s;

constexpr unsigned kMemoryChainDestroyed = 7;  // int 21h/48h: memory control blocks destroyed

class Run {
public:
    Run(sim::Pc& pc, const EngineJob& job) : pc_(pc), job_(job), folder_("zwqemu") {}
    EngineResult Go();

private:
    void MakeImages();
    std::vector<std::string> QemuArguments() const;
    bool DisketteIn() const;
    void MakeDisketteImage(const fs::path& tree);
    void TakeDisketteBack(const std::string& scratch);
    void ChangeDiskette(QemuMachine& qemu);
    bool DisketteChangeDue() const;
    void ChangeDueDiskettes(QemuMachine& qemu);
    bool Answer(QemuMachine& qemu, char question);
    void MarkKeyWait(QemuMachine& qemu, char question);
    void Drive(QemuMachine& qemu);
    void TakeFromPause(QemuMachine& qemu, EngineResult::Kind kind, std::string message);
    void ReadRunnerFiles(const Mtools& mtools);
    void TakeBack(const Mtools& mtools);
    fs::path Path(const char* name) const { return folder_.path() / name; }

    sim::Pc& pc_;
    const EngineJob& job_;
    RunFolder folder_;
    EngineResult result_;
    DiskImage boot_, tools_, diskette_;
    std::vector<HardDisk> disks_;
    std::unique_ptr<WriteCut> cut_;  // while the power is to be cut at a disk write
    std::vector<char> keptDisks_;    // the drives whose disks a cut left the machine starts from
    std::optional<Mtools> mtools_;
    std::vector<Keystroke> keys_;
    size_t keysSent_ = 0, keyCodesSent_ = 0, swapsDone_ = 0;
    bool started_ = false;  // the runner said it was ready and got its go
};

void Run::MakeImages() {
    disks_ = HardDisksOf(pc_, folder_.path(), result_.warnings);
    if (job_.cutAtWrite) cut_ = std::make_unique<WriteCut>(job_.cutAtWrite, folder_.path());
    boot_ = {Path("boot.img"), {}, false, 'a'};
    tools_ = {Path("tools.img"), sim::DisketteParameters(), false, 'b'};
    diskette_ = {Path("a.img"), sim::DisketteParameters(), false, 'x'};

    std::vector<DiskImage> images = {boot_, tools_, diskette_};
    for (const HardDisk& disk : disks_) images.push_back(disk.image);
    mtools_.emplace(Path("mtoolsrc"), images);

    pc_.SaveFolder(Path("pc"));
    keptDisks_ = PutDrivesOn(pc_, disks_, Path("pc"), *mtools_, result_.warnings, job_.pcFolder);
    const auto keptA = DisketteIn() && !job_.pcFolder.empty()
                           ? CurrentCutDisk(job_.pcFolder, 'A') : std::nullopt;
    if (keptA) {
        CopyDisk(keptA->image, diskette_.file);
        keptDisks_.push_back('A');
    } else if (DisketteIn()) {
        MakeDisketteImage(Path("pc"));
    }
    for (const char drive : keptDisks_)
        result_.events.push_back(std::string("from the disk a power cut left: ") + drive + ":");

    BootSetup setup;
    const uint16_t version = pc_.GetVersion();
    setup.dosMajor = static_cast<uint8_t>(version & 0xFF);
    setup.dosMinor = static_cast<uint8_t>(version >> 8);
    setup.cwd = job_.cwd;
    setup.diskCache = pc_.settings().smartdrv == sim::Smartdrv::Multiplex;
    setup.cdromFirst = pc_.settings().cdromFirst;
    setup.cdromCount = pc_.settings().cdromCount;
    setup.ctrlBreak = pc_.settings().ctrlBreak;
    MakeBootDiskette(boot_, setup, *mtools_, Path("boot"));
    MakeToolsDiskette(tools_, job_.program, job_.tail, *mtools_, Path("tools"));
}

std::vector<std::string> Run::QemuArguments() const {
    std::vector<std::string> args = {
        "-display", "none", "-no-user-config", "-nic", "none", "-parallel", "none",
        "-boot", "a",
        // The machine's clock counts its instructions (128 ns each, about an 8 MIPS PC), not
        // the host's time: the BIOS's timeouts and the programs' delays pass the same on a
        // busy host as on an idle one, and a wait with nothing to do (the boot menu's 27.5 s
        // countdown) takes as long as the host needs to run it, about a second.
        "-icount", "shift=7,align=off,sleep=off",
        // A reset stops the machine instead of restarting it, so the screen can be taken.
        "-action", "reboot=shutdown,shutdown=pause",
        // The runner ends QEMU through this port once the results are on the diskette.
        "-device", "isa-debug-exit,iobase=0xf4,iosize=1",
        "-drive", "file=" + boot_.file.string() + ",if=floppy,index=0,format=raw",
        "-drive", "file=" + tools_.file.string() + ",if=floppy,index=1,format=raw"};
    const std::vector<std::string> disks = HardDiskArguments(disks_, cut_.get());
    args.insert(args.end(), disks.begin(), disks.end());
    return args;
}

bool Run::DisketteIn() const { return qemu::DisketteIn(pc_); }

// A:'s image made from the diskette in the PC's drive A:, saved as host files under tree.
void Run::MakeDisketteImage(const fs::path& tree) {
    FormatImage(diskette_, PlainBootSector(diskette_.fat), VolumeLabelField(pc_, 'A'));
    if (fs::exists(tree / "A")) CopyDriveIn(pc_, 'A', tree / "A", diskette_, *mtools_);
}

// The PC's drive A: made what the image holds; a write-protected diskette kept nothing new.
void Run::TakeDisketteBack(const std::string& scratch) {
    qemu::TakeDisketteBack(pc_, diskette_, *mtools_, Path("back") / scratch);
}

// Through a cut each diskette put in is served anew, on a socket of its own.
void Run::ChangeDiskette(QemuMachine& qemu) {
    const bool readOnly = pc_.settings().diskette == sim::Diskette::WriteProtected;
    qemu::ChangeDiskette(qemu, pc_,
                         !cut_ || !DisketteIn() ? diskette_.file.string()
                                                : cut_->Serve(diskette_.file, readOnly));
}

bool Run::DisketteChangeDue() const {
    return swapsDone_ < job_.swaps.size() && job_.swaps[swapsDone_].afterKeys <= keyCodesSent_;
}

// The key script's diskette changes that are due, made through the monitor while the
// program waits for a key (the runner has committed DOS's buffers): the diskette taken out
// goes to the shelf with what the run wrote on it; one put in gets a new image from the
// shelf.
void Run::ChangeDueDiskettes(QemuMachine& qemu) {
    while (DisketteChangeDue()) {
        const sim::DisketteSwap& swap = job_.swaps[swapsDone_++];
        const std::string step = "swap" + std::to_string(swapsDone_);
        if (swap.in) {
            pc_.PutDisketteIn(swap.name);
            pc_.SaveFolder(Path(step.c_str()));
            MakeDisketteImage(Path(step.c_str()));
        } else {
            qemu.Command("eject -f floppy0");  // QEMU lets go of the image before it is read
            TakeDisketteBack(step);
            pc_.TakeDisketteOut();
        }
        ChangeDiskette(qemu);
    }
}

void Run::TakeFromPause(QemuMachine& qemu, EngineResult::Kind kind, std::string message) {
    qemu.Command("stop");  // one moment of the machine: screen, memory and disks agree
    result_.kind = kind;
    result_.message = std::move(message);
    result_.screen = qemu.Memory(kScreen, kScreenBytes, Path("screen.bin"));
    if (const auto area = qemu.Memory(kApplicationArea, 16, Path("area.bin"))) {
        result_.stack = StackReportIn(*area);
        result_.childFreeParagraphs = ChildFreeParagraphsIn(*area);
    }
    const auto bios = qemu.Memory(kBiosArea, 36, Path("bios.bin"));
    result_.keysLeft = job_.keys.size() - keyCodesSent_ + (bios ? KeyCodesInBuffer(*bios) : 0);
    qemu.Quit();
}

// The clock and hd0's request counts from the monitor's "info blockstats" line
// "hd0: rd_bytes=… wr_bytes=… rd_operations=N wr_operations=N …", taken before the answer.
void Run::MarkKeyWait(QemuMachine& qemu, char question) {
    if (!job_.markKeyWaits || question != 'W') return;
    KeyWaitMark mark;
    mark.at = Clock::now();
    const std::string stats = qemu.Command("info blockstats");
    const size_t line = stats.find("hd0:");
    const auto count = [&](const char* field) -> uint64_t {
        const size_t at = line == std::string::npos ? line : stats.find(field, line);
        return at == std::string::npos ? 0 : std::stoull(stats.substr(at + std::strlen(field)));
    };
    mark.reads = count("rd_operations=");
    mark.writes = count("wr_operations=");
    result_.marks.push_back(mark);
}

// The runner's question ('W': the program waits for a key, 'P': it asks whether one waits)
// answered as the simulated PC's keyboard would: first the diskette changes due after the
// keys taken so far, then the next key. False when the program waits with no key left.
bool Run::Answer(QemuMachine& qemu, char question) {
    ShowProgress("QEMU: " + job_.program.stem().string() + " waits for keys (" +
                 std::to_string(keysSent_) + " of " + std::to_string(keys_.size()) + " typed)");
    if (DisketteChangeDue()) {
        ChangeDueDiskettes(qemu);
        qemu.Answer("C");
    } else if (keysSent_ < keys_.size()) {
        const Keystroke key = keys_[keysSent_++];
        keyCodesSent_ += key.ascii == 0 ? 2 : 1;  // 0, scan code: one key
        qemu.Answer(std::string{'K', static_cast<char>(key.ascii), static_cast<char>(key.scan)});
    } else if (question == 'P') {
        qemu.Answer("N");
    } else {
        return false;
    }
    return true;
}

// The program runs: the runner's messages answered until the program ends, resets the
// machine, waits with no key left, the kernel stops, or the run passes its limit. The limit
// counts QEMU's processor time, so a busy host, which gives it less, does not make a long run
// a hang; the host's clock only stops a machine that does nothing (stuck with interrupts off)
// after five times the limit.
void Run::Drive(QemuMachine& qemu) {
    const auto idleDeadline = Clock::now() + 5 * job_.limit;
    for (;;) {
        char signal = 0;
        const QemuMachine::Event event = qemu.Wait(kLookAtScreen, signal);
        if (event == QemuMachine::Event::Ended) break;
        if (event == QemuMachine::Event::Reset) {
            if (!started_)
                return TakeFromPause(qemu, EngineResult::Kind::Failed,
                                     "FreeDOS reset the machine before the runner started");
            return TakeFromPause(qemu, EngineResult::Kind::Restarted, "");
        }
        if (event == QemuMachine::Event::Signal) {
            if (signal == 'R' && !started_) {
                ChangeDiskette(qemu);
                started_ = true;
                qemu.Answer("G");
            } else if ((signal == 'W' || signal == 'P') && started_) {
                MarkKeyWait(qemu, signal);
                if (!Answer(qemu, signal))
                    return TakeFromPause(qemu, EngineResult::Kind::KeysRanOut, "");
            }
            continue;
        }
        if (const auto screen = qemu.Memory(kScreen, kScreenBytes, Path("screen.bin")))
            if (const auto stop = KernelStop(*screen))
                return TakeFromPause(qemu, EngineResult::Kind::Hung, *stop);
        const std::string limit = std::to_string(job_.limit.count()) + " ms";
        const std::string what = started_ ? "the program" : "FreeDOS's boot to the runner";
        if (qemu.ProcessorTime() >= job_.limit)
            return TakeFromPause(qemu, EngineResult::Kind::Hung,
                                 what + " still ran after " + limit +
                                     " of QEMU's processor time and was stopped");
        if (Clock::now() >= idleDeadline)
            return TakeFromPause(qemu, EngineResult::Kind::Hung,
                                 what + " stood still for five times " + limit +
                                     " and was stopped");
    }
    if (cut_ && cut_->Cut()) {
        qemu.AwaitEnd();
        const std::string at = "at disk write " + std::to_string(job_.cutAtWrite);
        result_.events.push_back("power cut: " + at);
        result_.kind = EngineResult::Kind::PowerCut;
        result_.message = "the power was cut " + at;
        return;
    }
    // QEMU ended by itself: the runner's port write (status 1), or something else.
    if (qemu.AwaitEnd() == 1 && started_) {
        result_.kind = EngineResult::Kind::Exited;
        return;
    }
    result_.kind = EngineResult::Kind::Failed;
    result_.message = "QEMU ended with status " + std::to_string(qemu.exitCode()) +
                      " before the runner was done:\n" +
                      dosbox::ReadIfThere(Path("qemu.log")).value_or("");
}

void Run::ReadRunnerFiles(const Mtools& mtools) {
    const fs::path out = Path("results");
    fs::create_directories(out);
    (void)mtools.Run({"mcopy", "-n", "b:/STATUS.BIN", "b:/SCREEN.BIN", "b:/BIOS.BIN",
                      out.string()});
    const std::optional<std::string> status = dosbox::ReadIfThere(out / "STATUS.BIN");
    if (!status || status->size() < 5) {
        result_.kind = EngineResult::Kind::Failed;
        result_.message = "the runner left no result on its diskette";
        return;
    }
    const auto byte = [&](size_t i) { return static_cast<uint8_t>((*status)[i]); };
    if ((*status)[0] == 'F') {
        result_.kind = EngineResult::Kind::Failed;
        result_.message = "FreeDOS could not start " + job_.program.filename().string() +
                          ": error " + std::to_string(byte(1) | byte(2) << 8);
        return;
    }
    result_.status = byte(1);
    const std::optional<std::string> screen = dosbox::ReadIfThere(out / "SCREEN.BIN");
    if (screen && screen->size() == kScreenBytes) result_.screen = screen;
    // The kernel ends a program that ran into an invalid opcode (status 127) after its
    // report; that is a crash, not an end. So is a memory chain the program left destroyed.
    if (const auto stop = KernelStop(screen.value_or(""))) {
        result_.kind = EngineResult::Kind::Hung;
        result_.message = *stop;
    } else if (status->size() >= 13 && (byte(11) | byte(12) << 8) == kMemoryChainDestroyed) {
        result_.kind = EngineResult::Kind::Hung;
        result_.message = "the program left the memory control blocks destroyed";
    }
    // The program's Ctrl-Break setting stays the PC's, as on the simulated PC.
    if (status->size() >= 14) pc_.settings().ctrlBreak = byte(13) != 0;
    const std::string bios = dosbox::ReadIfThere(out / "BIOS.BIN").value_or("");
    result_.keysLeft = job_.keys.size() - keyCodesSent_ + KeyCodesInBuffer(bios);
    if (bios.size() == kBiosAreaBytes) {
        const std::string_view area = std::string_view(bios).substr(kApplicationArea - kBiosArea);
        result_.stack = StackReportIn(area);
        result_.childFreeParagraphs = ChildFreeParagraphsIn(area);
    }
}

// After a cut, or from the disks one left: each drive judged and taken back all or nothing,
// its disk kept where the files cannot describe it (cut_take_back.h).
void Run::TakeBack(const Mtools& mtools) {
    if (result_.kind != EngineResult::Kind::PowerCut && keptDisks_.empty()) {
        TakeDrivesBack(pc_, disks_, mtools, Path("back"));
        TakeDisketteBack("A");
        return;
    }
    std::vector<JudgedDrive> drives;
    if (DisketteIn() && pc_.settings().diskette != sim::Diskette::WriteProtected)
        drives.push_back({'A', &diskette_, [&] { TakeDisketteBack("A"); }});
    for (const HardDisk& disk : disks_)
        drives.push_back({disk.letter, &disk.image,
                          [&] { TakeDrivesBack(pc_, {disk}, mtools, Path("back")); }});
    if (!job_.pcFolder.empty()) BeginCutDisks(job_.pcFolder);
    TakeBackJudged(drives, Path("judged.img"), job_.pcFolder, result_.events);
}

EngineResult Run::Go() {
    if (job_.tail.size() > 126) {
        result_.message = "the command tail is longer than 126 characters";
        return result_;
    }
    result_.message = MissingHelper({"ZWQRUN.COM", "ZWMPX.COM"});
    if (!result_.message.empty()) return result_;
    for (const char* tool : {"qemu-system-i386", "mcopy", "mattrib"})
        if (!ToolInstalled(tool)) {
            result_.message = std::string("the QEMU engine needs ") + tool +
                              " (packages qemu-system-x86 and mtools)";
            return result_;
        }
    if (!fs::exists(FreedosDiskette())) {
        result_.message = "the FreeDOS boot diskette is missing: " + FreedosDiskette().string();
        return result_;
    }
    uint8_t unknown = 0;
    const auto keys = Keystrokes(job_.keys, unknown);
    if (!keys) {
        result_.message = "key code " + std::to_string(unknown) + " cannot be typed in QEMU";
        return result_;
    }
    keys_ = *keys;

    MakeImages();
    {
        QemuMachine qemu(QemuArguments(), folder_.path(), Path("qemu.log"));
        if (cut_) cut_->Arm(qemu.pid());
        if (!qemu.started()) {
            result_.message = "QEMU could not be started:\n" +
                              dosbox::ReadIfThere(Path("qemu.log")).value_or("");
            return result_;
        }
        Drive(qemu);
    }  // QEMU has ended here: the images are the run's
    cut_.reset();  // nothing serves the images any more
    if (result_.kind == EngineResult::Kind::Exited) ReadRunnerFiles(*mtools_);
    TakeBack(*mtools_);
    result_.swapsDone = swapsDone_;
    return result_;
}

}  // namespace

EngineResult RunInQemu(sim::Pc& pc, const EngineJob& job) {
    const CommandInterpreterStandIn standIn(pc, job);
    Run run(pc, job);
    return run.Go();
}

}  // namespace pcsim::qemu
