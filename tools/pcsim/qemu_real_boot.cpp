// The real boot in QEMU, from the PC's images to taking its disk back.
#include "tools/pcsim/qemu_real_boot.h"

#include <optional>
#include <stdexcept>

#include "platform/sim/fat_parameters.h"
#include "platform/sim/run.h"
#include "tools/pcsim/boot_stand_ins.h"
#include "tools/pcsim/cut_disks.h"
#include "tools/pcsim/cut_take_back.h"
#include "tools/pcsim/dosbox_files.h"
#include "tools/pcsim/engine_run.h"
#include "simulation/boot/program_table.h"
#include "tools/pcsim/qemu_boot.h"
#include "tools/pcsim/qemu_disks.h"
#include "tools/pcsim/qemu_hard_disks.h"
#include "tools/pcsim/qemu_keys.h"
#include "tools/pcsim/memory_chain.h"
#include "tools/pcsim/progress.h"
#include "tools/pcsim/qemu_machine.h"
#include "tools/pcsim/write_cut.h"

namespace pcsim::qemu {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

constexpr uint32_t kScreen = 0xB8000, kCursor = 0x450;
constexpr size_t kScreenBytes = 4000;
// Between the resident's messages the host only glances at the screen, for what stops a
// boot without a word on the line.
constexpr std::chrono::milliseconds kLookAtScreen = 1s;
constexpr unsigned kMemoryChainDestroyed = 7;  // int 21h/48h: memory control blocks destroyed
constexpr size_t kMarkSize = 32;
constexpr uint8_t kNoBreakSet = 0xFF;  // no program set the Ctrl-Break check since the boot
constexpr unsigned kBiosResets = 3;  // resets in a row before any kernel: the boot failed

// What stops a boot on the screen: the kernel's panic and invalid-opcode reports, a
// critical-error prompt, the boot code's and the BIOS's word that nothing boots.
std::optional<std::string> BootStop(const std::string& screen) {
    if (auto stop = KernelStop(screen)) return stop;
    for (const char* text : {"Abort, Retry", "Retry, Ignore", "Critical error",
                             "Fehler beim Urladen", "No bootable device",
                             "Bad or missing Command Interpreter"})
        if (ScreenShows(screen, text)) return std::string("the screen shows \"") + text + "\"";
    return std::nullopt;
}

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

std::string ReadHostFile(const fs::path& path) { return dosbox::ReadIfThere(path).value_or(""); }

struct Program {
    std::string path, tail;
    bool shown = false;  // one of ours: its run is an event line, as on the simulated PC
    std::string base;  // the name without directory and extension
};

class RealBoot {
public:
    RealBoot(sim::Pc& pc, BootRequest request, std::chrono::milliseconds limit,
             std::vector<std::string>& warnings, uint64_t cutAtWrite, fs::path pcFolder)
        : pc_(pc), request_(std::move(request)), limit_(limit), warnings_(warnings),
          folder_("zwqboot"), cutAtWrite_(cutAtWrite), pcFolder_(std::move(pcFolder)) {}
    BootReport Go();

private:
    fs::path Path(const std::string& name) const { return folder_.path() / name; }
    bool DisketteIn() const { return qemu::DisketteIn(pc_); }
    std::vector<char> Drives() const;
    StandInSources Sources(const Mtools& mtools);
    void MakeImages();
    std::vector<std::string> Arguments() const;
    void MakeDisketteImage(const fs::path& tree);
    void TakeDisketteBack(const std::string& scratch);
    void ChangeDiskette(QemuMachine& qemu);
    void ChangeDueDiskettes(QemuMachine& qemu, std::vector<std::string>* events = nullptr);
    bool DisketteChangeDue() const;
    void Drive(QemuMachine& qemu);
    void StartBoot(QemuMachine& qemu);
    void PrepareBoot();
    bool Take(QemuMachine& qemu, size_t count, std::string& bytes);
    bool Booted(QemuMachine& qemu);
    bool Started(QemuMachine& qemu);
    bool Ended(QemuMachine& qemu);
    void Noted(const Program& program);
    bool AtPrompt(QemuMachine& qemu);
    bool ChainBroken(QemuMachine& qemu);
    bool AnswerKey(QemuMachine& qemu, char question);
    std::string Screen(QemuMachine& qemu);
    void Stop(BootReport::Kind kind, const std::string& reason);
    void KeepCtrlBreak(QemuMachine& qemu);
    std::string DisketteFile() const;
    void PutStandInsOnKeptDisk(char drive);
    void TakeBack();

    sim::Pc& pc_;
    BootRequest request_;
    std::chrono::milliseconds limit_;
    std::vector<std::string>& warnings_;
    RunFolder folder_;
    const uint64_t cutAtWrite_;
    const fs::path pcFolder_;  // where the disks a cut left are kept; empty: nowhere
    std::vector<char> keptDisks_;  // the drives whose disks a cut left the machine starts from
    std::unique_ptr<WriteCut> cut_;  // while the power is to be cut at a disk write
    BootReport report_;
    std::vector<HardDisk> disks_;
    DiskImage tools_, diskette_;
    std::optional<Mtools> mtools_;
    std::optional<BootStandIns> standIns_;
    std::vector<Keystroke> keys_;
    std::vector<Keystroke> typing_;  // what is left of the line typed at the prompt
    size_t keysSent_ = 0, keyCodesSent_ = 0, swapsDone_ = 0;
    unsigned boot_ = 0, biosResets_ = 0;
    std::string system_;
    bool up_ = false, done_ = false;
    std::optional<Program> running_;
    uint32_t breakState_ = 0;  // where the resident keeps the Ctrl-Break check; 0: unknown
    uint32_t listOfLists_ = 0;  // the kernel's, as the resident found it
    std::chrono::milliseconds stepStart_{0};
    Clock::time_point lastSignal_;
};

std::vector<char> RealBoot::Drives() const {
    std::vector<char> drives;
    if (DisketteIn()) drives.push_back('A');
    for (const HardDisk& disk : disks_) drives.push_back(disk.letter);
    return drives;
}

StandInSources RealBoot::Sources(const Mtools& mtools) {
    StandInSources sources;
    const fs::path scratch = Path("fixture");
    fs::create_directories(scratch);
    for (const char* file : {"KERNEL.SYS", "COMMAND.COM"})
        mtools.Must({"mcopy", "-n", "-i", FreedosDiskette().string(), std::string("::") + file,
                     (scratch / file).string()});
    sources.kernel = ReadHostFile(scratch / "KERNEL.SYS");
    sources.shell = ReadHostFile(scratch / "COMMAND.COM");
    sources.driver = ReadHostFile(DosProgramFolder() / "ZWDRIVER.SYS");
    sources.programs = DosProgramFolder();
    const sim::Settings& s = pc_.settings();
    // No disk cache answers at a boot's start: one comes from the start files.
    std::string mpx = "INSTALL=B:\\ZWMPX.COM -";
    mpx += s.cdromCount ? s.cdromFirst : '-';
    mpx += static_cast<char>('0' + s.cdromCount);
    // The Ctrl-Break check as the PC has it, which a BREAK= of the file's own comes after.
    sources.configLines = std::string(s.ctrlBreak ? "BREAK=ON" : "BREAK=OFF") + "\r\n" + mpx + "\r\n";
    // PCSIM_QEMU_HOLD_KB: a resident program holds that much memory before the PC's own.
    if (const char* kb = std::getenv("PCSIM_QEMU_HOLD_KB"); kb && *kb)
        sources.configLines += std::string("INSTALL=B:\\ZWHOLD.COM ") + kb + "\r\n";
    sources.configLines += "INSTALL=B:\\ZWBOOT.COM\r\n";
    return sources;
}

void RealBoot::MakeImages() {
    disks_ = HardDisksOf(pc_, folder_.path(), warnings_);
    if (cutAtWrite_) cut_ = std::make_unique<WriteCut>(cutAtWrite_, folder_.path());
    tools_ = {Path("tools.img"), sim::DisketteParameters(), false, 'b'};
    diskette_ = {Path("a.img"), sim::DisketteParameters(), false, 'a'};
    std::vector<DiskImage> images = {tools_, diskette_};
    for (const HardDisk& disk : disks_) images.push_back(disk.image);
    mtools_.emplace(Path("mtoolsrc"), images);

    standIns_.emplace(Sources(*mtools_));
    for (const char drive : Drives()) standIns_->PutOn(pc_, drive);
    pc_.SaveFolder(Path("pc"));
    keptDisks_ = PutDrivesOn(pc_, disks_, Path("pc"), *mtools_, warnings_, pcFolder_);
    const auto keptA = DisketteIn() && !pcFolder_.empty() ? CurrentCutDisk(pcFolder_, 'A')
                                                          : std::nullopt;
    if (keptA) {
        CopyDisk(keptA->image, diskette_.file);
        keptDisks_.push_back('A');
    } else if (DisketteIn()) {
        MakeDisketteImage(Path("pc"));
    }
    for (const char drive : keptDisks_) {
        report_.events.push_back(std::string("from the disk a power cut left: ") + drive + ":");
        PutStandInsOnKeptDisk(drive);
    }
    PrepareBoot();

    FormatImage(tools_, PlainBootSector(tools_.fat), "");
    const fs::path helpers = DosProgramFolder();
    mtools_->Must({"mcopy", "-n", (helpers / "ZWMPX.COM").string(),
                   (helpers / "ZWBOOT.COM").string(), (helpers / "ZWHOLD.COM").string(),
                   (helpers / "ZWSYS.EXE").string(), "b:/"});
}

// A kept disk a real boot left holds the stand-ins already (every boot gives an original the
// same one); one a single run left holds the PC's own files, which get theirs here, on the disk
// as it is: at each path where the PC has a stand-in, a file that holds an original known to
// this boot is overwritten. A file mtools cannot read keeps what it holds.
void RealBoot::PutStandInsOnKeptDisk(char drive) {
    const char image = drive == 'A' ? diskette_.mtoolsDrive
                                    : static_cast<char>(drive - 'C' + 'c');
    const fs::path scratch = Path("kept");
    fs::create_directories(scratch);
    for (const std::string& path : standIns_->StandInsOn(pc_, drive)) {
        std::string name = sim::Cp437ToUtf8(std::string_view(path).substr(3));
        for (char& c : name)
            if (c == '\\') c = '/';
        const std::string on = std::string{image} + ":/" + name;
        const fs::path file = scratch / "file";
        std::error_code ignored;
        fs::remove(file, ignored);
        if (mtools_->Run({"mcopy", "-n", on, file.string()}).exitCode != 0) continue;
        const std::string own = standIns_->StandInOf(ReadHostFile(file));
        if (!own.empty()) (void)WriteImageFile(*mtools_, on, own, file);
    }
}

std::vector<std::string> RealBoot::Arguments() const {
    std::vector<std::string> args = {
        "-display", "none", "-no-user-config", "-nic", "none", "-parallel", "none",
        // SeaBIOS tries A: first; an empty drive passes the boot on to the hard disk.
        "-boot", "order=ac",
        // The machine's clock counts its instructions, as in a single program's run
        // (qemu_session.cpp): timeouts and delays do not depend on the host's load.
        "-icount", "shift=7,align=off,sleep=off",
        // A reset stops the machine, so its screen can be taken; the host then resets it.
        "-action", "reboot=shutdown,shutdown=pause",
        "-drive", !DisketteIn() ? std::string("if=floppy,index=0")
                  : "file=" + DisketteFile() + ",if=floppy,index=0,format=raw" +
                        (pc_.settings().diskette == sim::Diskette::WriteProtected
                             ? ",readonly=on" : ""),
        "-drive", "file=" + tools_.file.string() + ",if=floppy,index=1,format=raw"};
    const std::vector<std::string> disks = HardDiskArguments(disks_, cut_.get());
    args.insert(args.end(), disks.begin(), disks.end());
    return args;
}

void RealBoot::MakeDisketteImage(const fs::path& tree) {
    // A diskette is bootable as on the simulated PC when both loader files stand in its
    // root: then its sector is the one SYS leaves, whose loader starts IO.SYS.
    const bool system = pc_.HostAttributes("A:\\IO.SYS") && pc_.HostAttributes("A:\\MSDOS.SYS");
    FormatImage(diskette_, system ? SystemDisketteSector(diskette_.fat)
                                  : PlainBootSector(diskette_.fat),
                VolumeLabelField(pc_, 'A'));
    if (fs::exists(tree / "A")) CopyDriveIn(pc_, 'A', tree / "A", diskette_, *mtools_);
}

void RealBoot::TakeDisketteBack(const std::string& scratch) {
    qemu::TakeDisketteBack(pc_, diskette_, *mtools_, Path("back") / scratch);
}

void RealBoot::ChangeDiskette(QemuMachine& qemu) {
    // The file is asked for only with a diskette in: through a cut each is served anew.
    qemu::ChangeDiskette(qemu, pc_, DisketteIn() ? DisketteFile() : std::string());
}

// The diskette's image as QEMU opens it: the file, or through the cut a socket of its own for
// each diskette put in.
std::string RealBoot::DisketteFile() const {
    if (!cut_) return diskette_.file.string();
    return cut_->Serve(diskette_.file, pc_.settings().diskette == sim::Diskette::WriteProtected);
}

bool RealBoot::DisketteChangeDue() const {
    const auto& swaps = request_.script.swaps;
    return swapsDone_ < swaps.size() && swaps[swapsDone_].afterKeys <= keyCodesSent_;
}

// As the single run's: made while the program or the prompt waits for a key, the buffers
// committed; the diskette taken out goes to the shelf with its originals, one put in gets
// its stand-ins. At the prompt each change is an event line, as on the simulated PC.
void RealBoot::ChangeDueDiskettes(QemuMachine& qemu, std::vector<std::string>* events) {
    while (DisketteChangeDue()) {
        const sim::DisketteSwap& swap = request_.script.swaps[swapsDone_++];
        const std::string step = "swap" + std::to_string(swapsDone_);
        if (swap.in) {
            pc_.PutDisketteIn(swap.name);
            if (events) events->push_back("diskette " + swap.name + " into A:");
            standIns_->PutOn(pc_, 'A');
            pc_.SaveFolder(Path(step));
            MakeDisketteImage(Path(step));
        } else {
            qemu.Command("eject -f floppy0");
            TakeDisketteBack(step);
            standIns_->TakeOff(pc_, 'A');
            const std::string name = pc_.TakeDisketteOut();
            if (events) events->push_back("diskette out of A: to the shelf as " + name);
        }
        ChangeDiskette(qemu);
    }
}

std::string RealBoot::Screen(QemuMachine& qemu) {
    return qemu.Memory(kScreen, kScreenBytes, Path("screen.bin")).value_or("");
}

// A program stopped without an end (a restart, the keys ran out): the PC keeps the
// Ctrl-Break check as a program last set it, as the simulated PC does (the kernel's own,
// from a BREAK= line, is not the PC's setting there).
void RealBoot::KeepCtrlBreak(QemuMachine& qemu) {
    if (!breakState_) return;
    const auto state = qemu.Memory(breakState_, 1, Path("break.bin"));
    if (state && static_cast<uint8_t>((*state)[0]) != kNoBreakSet)
        pc_.settings().ctrlBreak = (*state)[0] != 0;
}

void RealBoot::Stop(BootReport::Kind kind, const std::string& reason) {
    report_.kind = kind;
    report_.stopReason = reason;
    done_ = true;
}

// The next count bytes of a message; false when the line falls silent in the middle.
bool RealBoot::Take(QemuMachine& qemu, size_t count, std::string& bytes) {
    for (char c = 0; bytes.size() < count; bytes += c)
        if (qemu.Wait(10s, c) != QemuMachine::Event::Signal) return false;
    return true;
}

// The CONFIG.SYS the coming boot reads gets the booting system's VERSION= and the lines
// that load our resident helpers, on the image, while the machine stands before its start or
// at a reset: whatever file a program renamed or wrote there. The system is the one the
// mark of the IO.SYS there names; without a kernel of ours the boot shows what stops it.
void RealBoot::PrepareBoot() {
    const bool fromA = DisketteIn();  // SeaBIOS tries A: first
    if (!fromA && disks_.empty()) return;
    const std::string root = std::string{fromA ? diskette_.mtoolsDrive : 'c'} + ":/";
    const fs::path scratch = Path("prepare");
    std::error_code ignored;
    fs::remove_all(scratch, ignored);
    fs::create_directories(scratch);
    (void)mtools_->Run({"mcopy", "-n", root + "IO.SYS", (scratch / "IO.SYS").string()});
    const std::string kernel = ReadHostFile(scratch / "IO.SYS");
    const std::string system =
        kernel.size() < kMarkSize
            ? ""
            : BootStandIns::SystemOfMark(std::string_view(kernel).substr(kernel.size() - kMarkSize));
    if (system.empty()) return;
    const fs::path file = scratch / "CONFIG.SYS";
    const bool had =
        mtools_->Run({"mcopy", "-n", root + "CONFIG.SYS", file.string()}).exitCode == 0;
    const std::string before = had ? ReadHostFile(file) : "";
    const std::string config = standIns_->ConfigFor(system, before);
    if (config == before) return;
    if (!WriteImageFile(*mtools_, root + "CONFIG.SYS", config, file))
        throw std::runtime_error("mtools cannot write " + root + "CONFIG.SYS");
}

void RealBoot::StartBoot(QemuMachine& qemu) {
    ++boot_;
    up_ = false;
    system_.clear();
    breakState_ = 0;
    listOfLists_ = 0;
    running_.reset();
    // What resident programs a boot loads is decided by its own start files.
    pc_.settings().smartdrv = sim::Smartdrv::None;
    stepStart_ = qemu.ProcessorTime();
    lastSignal_ = Clock::now();
}

// 'B': the kernel is up, the resident loaded from CONFIG.SYS. The system is the one the
// kernel stand-in's mark names; what CONFIG.SYS loads is read from the boot drive's image.
bool RealBoot::Booted(QemuMachine& qemu) {
    std::string message;
    if (!Take(qemu, 7 + kMarkSize + 4, message)) return false;
    const char drive = message[2];
    const auto word = [&](size_t i) {
        return static_cast<uint32_t>(static_cast<uint8_t>(message[i]) |
                                     static_cast<uint8_t>(message[i + 1]) << 8);
    };
    breakState_ = word(5) * 16 + word(3);
    listOfLists_ = word(9 + kMarkSize) * 16 + word(7 + kMarkSize);
    system_ = BootStandIns::SystemOfMark(std::string_view(message).substr(7, kMarkSize));
    if (system_.empty()) {
        report_.events.push_back("boot failed: the kernel from " + std::string{drive} +
                                 ": is no stand-in of a system this PC has");
        Stop(BootReport::Kind::Failed, "");
        return true;
    }
    report_.events.push_back("boot " + std::to_string(boot_) + ": " + system_ + " from " +
                             drive + ":");
    const char image = drive == 'A' ? diskette_.mtoolsDrive : static_cast<char>(drive - 'A' + 'a');
    const ToolRun config = mtools_->Run({"mtype", std::string{image} + ":/CONFIG.SYS"});
    if (config.exitCode == 0) ConfigSysEffects(config.output, pc_.settings(), report_.events);
    qemu.Answer("G");
    return true;
}

// 'X': the shell starts a program.
bool RealBoot::Started(QemuMachine& qemu) {
    std::string path, count, tail;
    for (char c = 1; c != 0;) {
        if (qemu.Wait(10s, c) != QemuMachine::Event::Signal) return false;
        if (c) path += c;
    }
    if (!Take(qemu, 1, count) || !Take(qemu, static_cast<uint8_t>(count[0]), tail)) return false;
    Program program{Upper(path), tail, false, ""};
    const size_t slash = program.path.rfind('\\'), dot = program.path.rfind('.');
    const size_t from = slash == std::string::npos ? 0 : slash + 1;
    const std::string base = program.path.substr(
        from, dot == std::string::npos || dot < from ? std::string::npos : dot - from);
    program.shown = FindProgram(base) != nullptr;
    program.base = base;
    running_ = program;
    return true;
}

// The PC's other programs are synthetic ones that end at once. The simulated PC's shell
// notes each, but takes a KEYB called by its name alone for a command of its own, and a
// SMARTDRV leaves its cache for the rest of the boot. FreeCOM gives a program it starts
// itself its tail from the blank on, one it loads high (LH) without it.
void RealBoot::Noted(const Program& program) {
    const std::string& tail = program.tail;
    if (program.base == "KEYB" && tail.starts_with(' ')) return;
    const std::string called =
        program.path + (tail.empty() ? "" : tail.starts_with(' ') ? tail : " " + tail);
    if (program.base != "SMARTDRV") {
        report_.events.push_back("note: not simulated: " + called);
        return;
    }
    if (pc_.settings().smartdrv == sim::Smartdrv::None)
        pc_.settings().smartdrv = sim::Smartdrv::Multiplex;
    report_.events.push_back("note: SMARTDRV loaded: " + called);
}

// 'E': the program ended; its screen is still as it left it.
bool RealBoot::Ended(QemuMachine& qemu) {
    std::string m;
    if (!Take(qemu, 6, m)) return false;
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(m[i]); };
    const unsigned code = byte(1) | byte(2) << 8, memory = byte(3) | byte(4) << 8;
    if (byte(5) != kNoBreakSet) pc_.settings().ctrlBreak = byte(5) != 0;
    std::string end = m[0] == 'F' ? "failed (FreeDOS could not start it: error " +
                                        std::to_string(code) + ")"
                                  : "exit " + std::to_string(code);
    bool hangs = false;
    if (const auto stop = KernelStop(Screen(qemu))) {
        end = "hangs (" + *stop + ")";
        hangs = true;
    } else if (memory == kMemoryChainDestroyed) {
        end = "hangs (the program left the memory control blocks destroyed)";
        hangs = true;
    }
    if (running_ && m[0] == 'X' && !running_->shown && !hangs) Noted(*running_);
    if (running_ && (running_->shown || hangs)) {
        report_.events.push_back("run " + running_->path + running_->tail + ": " + end);
        const std::string screen = Screen(qemu);
        if (screen.size() == kScreenBytes)
            report_.screens.push_back({"boot " + std::to_string(boot_) + ", " + running_->path +
                                           running_->tail,
                                       ScreenCells(screen), end});
        if (hangs) Stop(BootReport::Kind::Hung, running_->path + ": " + end);
    }
    running_.reset();
    qemu.Answer("G");
    return true;
}

// 'U': the shell reads a key. The first time the boot is up; then the lines to type, each
// as the simulated PC's prompt shows it, with the diskette changes due before it.
bool RealBoot::AtPrompt(QemuMachine& qemu) {
    if (!up_) {
        // The boot is up: its memory chain whole first, whatever the start files loaded.
        if (ChainBroken(qemu)) return true;
        report_.events.push_back("up: " + system_);
        up_ = true;
    }
    if (typing_.empty()) {
        if (request_.typed.empty()) {
            Stop(BootReport::Kind::Up, "");
            return true;
        }
        const std::string line = request_.typed.front();
        request_.typed.pop_front();
        ChangeDueDiskettes(qemu, &report_.events);
        std::string prompt;
        const std::string screen = Screen(qemu);
        const auto cursor = qemu.Memory(kCursor, 2, Path("cursor.bin"));
        if (cursor && screen.size() == kScreenBytes)
            for (size_t col = 0; col < static_cast<uint8_t>((*cursor)[0]); ++col)
                prompt += screen[(static_cast<uint8_t>((*cursor)[1]) * 80 + col) * 2];
        report_.events.push_back(prompt + line);
        uint8_t unknown = 0;
        std::vector<uint8_t> codes(line.begin(), line.end());
        codes.push_back('\r');
        typing_ = Keystrokes(codes, unknown).value_or(std::vector<Keystroke>{});
        if (typing_.empty()) {
            Stop(BootReport::Kind::Stopped, "the line \"" + line + "\" cannot be typed in QEMU");
            return true;
        }
    }
    const Keystroke key = typing_.front();
    typing_.erase(typing_.begin());
    qemu.Answer(std::string{'K', static_cast<char>(key.ascii), static_cast<char>(key.scan)});
    return true;
}

// The end of a boot, at its prompt or at a program's restart: a memory chain that is not
// whole ends it as failed.
bool RealBoot::ChainBroken(QemuMachine& qemu) {
    const std::string fault = MemoryChainFault(listOfLists_, [&](uint32_t address, size_t count) {
        return qemu.Memory(address, count, Path("chain.bin"));
    });
    if (fault.empty()) return false;
    report_.events.push_back("boot failed: the memory chain is broken: " + fault);
    Stop(BootReport::Kind::Failed, "the memory chain is broken: " + fault);
    return true;
}

// 'W', 'P' while a program runs: the diskette changes due, else the next key of the script,
// else 'N' to a 'P'. A 'W' with no key left ends the boot: the keys ran out.
bool RealBoot::AnswerKey(QemuMachine& qemu, char question) {
    if (DisketteChangeDue()) {
        ChangeDueDiskettes(qemu);
        qemu.Answer("C");
    } else if (keysSent_ < keys_.size()) {
        const Keystroke key = keys_[keysSent_++];
        keyCodesSent_ += key.ascii == 0 ? 2 : 1;
        qemu.Answer(std::string{'K', static_cast<char>(key.ascii), static_cast<char>(key.scan)});
    } else if (question == 'P') {
        qemu.Answer("N");
    } else {
        KeepCtrlBreak(qemu);
        const std::string path = running_ ? running_->path + running_->tail : "the shell";
        const std::string screen = Screen(qemu);
        if (running_ && screen.size() == kScreenBytes)
            report_.screens.push_back({"boot " + std::to_string(boot_) + ", " + path,
                                       ScreenCells(screen), "the keys ran out"});
        report_.events.push_back("run " + path + ": the keys ran out");
        // The reason names the program without its tail, as the simulated PC's does.
        Stop(BootReport::Kind::KeysRanOut,
             (running_ ? running_->path : path) + ": the keys ran out");
    }
    return true;
}

void RealBoot::Drive(QemuMachine& qemu) {
    StartBoot(qemu);
    while (!done_) {
        char signal = 0;
        const QemuMachine::Event event = qemu.Wait(kLookAtScreen, signal);
        if (event == QemuMachine::Event::Ended && cut_ && cut_->Cut()) {
            qemu.AwaitEnd();
            const std::string at = "at disk write " + std::to_string(cutAtWrite_);
            report_.events.push_back("power cut: " + at);
            return Stop(BootReport::Kind::PowerCut, "the power was cut " + at);
        }
        if (event == QemuMachine::Event::Ended) {
            report_.events.push_back("boot failed: QEMU ended with status " +
                                     std::to_string(qemu.AwaitEnd()));
            return Stop(BootReport::Kind::Failed, ReadHostFile(Path("qemu.log")));
        }
        if (event == QemuMachine::Event::Reset) {
            qemu.Command("stop");
            if (running_) KeepCtrlBreak(qemu);
            // A kernel that came up leaves its chain in memory until the next one starts.
            if (listOfLists_ && ChainBroken(qemu)) return;
            // SeaBIOS resets the machine once more itself right after a reset it did not
            // come to by its own power-on; no system was up yet, so that is the same boot.
            if (system_.empty() && !running_) {
                if (++biosResets_ > kBiosResets) {
                    report_.events.push_back("boot failed: the machine reset " +
                                             std::to_string(kBiosResets) +
                                             " times before a kernel came up");
                    return Stop(BootReport::Kind::Failed, "");
                }
                PrepareBoot();
                if (!qemu.ResetAndRun())
                    return Stop(BootReport::Kind::Failed, "QEMU did not reset");
                continue;
            }
            biosResets_ = 0;
            if (running_ && running_->shown) {
                report_.events.push_back("run " + running_->path + running_->tail + ": restart");
                const std::string screen = Screen(qemu);
                if (screen.size() == kScreenBytes)
                    report_.screens.push_back({"boot " + std::to_string(boot_) + ", " +
                                                   running_->path + running_->tail,
                                               ScreenCells(screen), "restart"});
            }
            if (boot_ >= request_.boots) {
                report_.events.push_back("stopped: the PC restarted after the last of " +
                                         std::to_string(request_.boots) + " boot(s)");
                return Stop(BootReport::Kind::TooManyBoots, "");
            }
            PrepareBoot();
            if (!qemu.ResetAndRun()) return Stop(BootReport::Kind::Failed, "QEMU did not reset");
            StartBoot(qemu);
            continue;
        }
        if (event == QemuMachine::Event::Signal) {
            const size_t events = report_.events.size();
            bool whole = true;
            if (signal == 'B') whole = Booted(qemu);
            else if (signal == 'X') whole = Started(qemu);
            else if (signal == 'E') whole = Ended(qemu);
            else if (signal == 'U') whole = AtPrompt(qemu);
            else if ((signal == 'W' || signal == 'P') && running_) whole = AnswerKey(qemu, signal);
            else if (signal == 'P') qemu.Answer("N");
            if (!whole) return Stop(BootReport::Kind::Failed, "the resident's message broke off");
            // On a terminal the line says how far the boot has come.
            if (report_.events.size() > events) ShowProgress("QEMU: " + report_.events.back());
            stepStart_ = qemu.ProcessorTime();
            lastSignal_ = Clock::now();
            continue;
        }
        const std::string screen = Screen(qemu);
        // A boot that stops keeps the screen it stopped at, the kernel's lines on it.
        const auto keepScreen = [&](const std::string& end) {
            if (screen.size() == kScreenBytes)
                report_.screens.push_back(
                    {"boot " + std::to_string(boot_), ScreenCells(screen), end});
        };
        const std::string what = running_ ? running_->path + running_->tail
                                 : up_    ? "the shell"
                                          : "boot " + std::to_string(boot_);
        if (const auto stop = BootStop(screen)) {
            report_.events.push_back((up_ || running_ ? "hangs: " + what + ": "
                                                      : std::string("boot failed: ")) +
                                     *stop);
            keepScreen(*stop);
            return Stop(up_ || running_ ? BootReport::Kind::Hung : BootReport::Kind::Failed,
                        what + ": " + *stop);
        }
        const std::string limit = std::to_string(limit_.count()) + " ms";
        if (qemu.ProcessorTime() - stepStart_ >= limit_ ||
            Clock::now() - lastSignal_ >= 5 * limit_) {
            const std::string reason = what + " still ran after " + limit +
                                       " of QEMU's processor time and was stopped";
            report_.events.push_back("hangs: " + reason);
            keepScreen("hangs");
            return Stop(BootReport::Kind::Hung, reason);
        }
    }
}

// After a cut, or from the disks one left: each drive judged and taken back all or nothing,
// its disk kept where the files cannot describe it (cut_take_back.h).
void RealBoot::TakeBack() {
    if (report_.kind != BootReport::Kind::PowerCut && keptDisks_.empty()) {
        TakeDrivesBack(pc_, disks_, *mtools_, Path("back"));
        TakeDisketteBack("A");
    } else {
        std::vector<JudgedDrive> drives;
        if (DisketteIn() && pc_.settings().diskette != sim::Diskette::WriteProtected)
            drives.push_back({'A', &diskette_, [&] { TakeDisketteBack("A"); }});
        for (const HardDisk& disk : disks_)
            drives.push_back({disk.letter, &disk.image, [&] {
                                  TakeDrivesBack(pc_, {disk}, *mtools_, Path("back"));
                              }});
        if (!pcFolder_.empty()) BeginCutDisks(pcFolder_);
        TakeBackJudged(drives, Path("judged.img"), pcFolder_, report_.events);
    }
    for (const char drive : Drives()) standIns_->TakeOff(pc_, drive);
}

BootReport RealBoot::Go() {
    const auto fail = [&](const std::string& why) {
        report_.events.push_back("boot failed: " + why);
        report_.kind = BootReport::Kind::Failed;
        return report_;
    };
    if (const std::string missing =
            MissingHelper({"ZWBOOT.COM", "ZWMPX.COM", "ZWHOLD.COM", "ZWDRIVER.SYS", "ZWSYS.EXE"});
        !missing.empty())
        return fail(missing);
    for (const char* tool : {"qemu-system-i386", "mcopy", "mattrib", "mtype"})
        if (!ToolInstalled(tool))
            return fail(std::string("the QEMU engine needs ") + tool +
                        " (packages qemu-system-x86 and mtools)");
    uint8_t unknown = 0;
    const std::vector<uint8_t> codes(request_.script.keys.begin(), request_.script.keys.end());
    const auto keys = Keystrokes(codes, unknown);
    if (!keys) return fail("key code " + std::to_string(unknown) + " cannot be typed in QEMU");
    keys_ = *keys;

    try {
        MakeImages();
        {
            QemuMachine qemu(Arguments(), folder_.path(), Path("qemu.log"));
            if (cut_) cut_->Arm(qemu.pid());
            if (!qemu.started()) {
                report_.events.push_back("boot failed: QEMU could not be started");
                report_.kind = BootReport::Kind::Failed;
                report_.stopReason = ReadHostFile(Path("qemu.log"));
            } else {
                Drive(qemu);
                qemu.Quit();
            }
        }  // QEMU has ended here: the images are the boots'
        cut_.reset();  // nothing serves the images any more
        TakeBack();
    } catch (...) {
        if (standIns_)
            for (const char drive : Drives()) standIns_->TakeOff(pc_, drive);
        throw;
    }
    return report_;
}

}  // namespace

BootReport BootInQemu(sim::Pc& pc, BootRequest request, std::chrono::milliseconds limit,
                      std::vector<std::string>& warnings, uint64_t cutAtWrite,
                      const fs::path& pcFolder) {
    RealBoot boot(pc, std::move(request), limit, warnings, cutAtWrite, pcFolder);
    return boot.Go();
}

}  // namespace pcsim::qemu
