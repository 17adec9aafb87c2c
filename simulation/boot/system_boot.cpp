// The boot as a PC whose BIOS tries A: and then C: makes it: a diskette in A: comes first and
// must be bootable; otherwise the partition boot sector names the system, whose two loader
// files in the root must be that system's. CONFIG.SYS is read for what the programs notice,
// AUTOEXEC.BAT runs, and its end is the prompt.
#include "simulation/boot/system_boot.h"

#include <algorithm>
#include <cstdlib>

#include "common/disk/system_recognition.h"
#include "simulation/boot/batch_interpreter.h"

namespace pcsim {
namespace {

// Plays boots of the simulated PC one after another and reports how the last one ended. Each pass
// of BootPc picks the medium, checks that its loaders agree on one system, applies CONFIG.SYS,
// then hands AUTOEXEC.BAT and the typed lines to an Interpreter. Programs come back through a
// callback that records their end and turns it into a CommandEnd, which decides between prompt,
// next boot and final report. The key script and the typed lines are used up across boots, while
// the interpreter and the resident settings start anew in each.
const char* const kMsDos = "MS-DOS 6.22";
const char* const kWindows95 = "Windows 95";

std::string Upper(std::string s) {
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// The system the sector's loader names, or "" for one this PC has no loaders of.
std::string SectorSystem(const std::array<uint8_t, 512>& sector) {
    // Without the signature word 55AAh in the last two bytes the sector counts as naming no
    // system, whatever its text says.
    if (sector[510] != 0x55 || sector[511] != 0xAA) return "";
    zw::SectorBuffer buffer;
    for (size_t i = 0; i < sector.size(); ++i) buffer.bytes[i] = sector[i];
    switch (zw::RecogniseSectorText(buffer)) {
        case zw::kSystemMsDos: return kMsDos;
        case zw::kSystemWindows95: return kWindows95;
        default: return "";
    }
}

// Why the loaders in drive's root do not start system; "" when they do.
std::string LoaderFault(const sim::Pc& pc, char drive, const std::string& system) {
    // The files are checked in this order and the first fault ends the check, so a missing IO.SYS
    // hides a wrong MSDOS.SYS.
    for (const char* name : {"IO.SYS", "MSDOS.SYS"}) {
        const std::string path = std::string(1, drive) + ":\\" + name;
        const std::optional<std::string> bytes = pc.HostReadFile(path);
        if (!bytes) return path + " is missing";
        const std::string belongs = LoaderSystem(*bytes);
        if (belongs != system)
            return path + " belongs to " + (belongs.empty() ? "no known system" : belongs) +
                   ", the boot sector names " + system;
    }
    return "";
}

size_t ReadConfigSys(sim::Pc& pc, char drive, std::vector<std::string>& events) {
    const std::optional<std::string> text = pc.HostReadFile(std::string(1, drive) + ":\\CONFIG.SYS");
    if (!text) return Interpreter::kDefaultEnvironment;
    return ConfigSysEffects(*text, pc.settings(), events);
}

// The same text goes into the event line, the screen's end and, for runs that stop the boot, the
// stop reason.
std::string EndText(const ProgramRun& run) {
    switch (run.kind) {
        case ProgramRun::Kind::Exited: return "exit " + std::to_string(run.status);
        case ProgramRun::Kind::Restarted: return "restart";
        case ProgramRun::Kind::KeysRanOut: return "the keys ran out";
        case ProgramRun::Kind::Hung: return "hangs (" + run.message + ")";
        case ProgramRun::Kind::Failed: return "failed (" + run.message + ")";
    }
    return "";
}

// The prompt looks at the keyboard as a program does: the diskette changes the script has due
// by then happen before the next line is typed (a user puts the medium into A:, then types A:).
void ChangeDueDiskettes(sim::Pc& pc, KeyScript& script, std::vector<std::string>& events) {
    size_t done = 0;
    // Changes are made in script order up to the first one that still waits for keys: with
    // afterKeys 0, 0, 4 two are made and the third stays.
    for (; done < script.swaps.size() && script.swaps[done].afterKeys == 0; ++done) {
        const sim::DisketteSwap& swap = script.swaps[done];
        if (swap.in) {
            pc.PutDisketteIn(swap.name);
            events.push_back("diskette " + swap.name + " into A:");
        } else {
            events.push_back("diskette out of A: to the shelf as " + pc.TakeDisketteOut());
        }
    }
    // No key has been read here, so only the changes made are dropped and the counts of the others
    // stay.
    script.Take(0, done);
}

}  // namespace

// Moves the script's origin to the first unread key, so the counts left stay relative to what is
// still to come. With 3 keys read, a change due after 5 becomes due after 2. The caller must not
// pass more keys or changes than the script holds, since the erasures don't check.
void KeyScript::Take(size_t keysRead, size_t swapsDone) {
    keys.erase(keys.begin(), keys.begin() + static_cast<long>(keysRead));
    swaps.erase(swaps.begin(), swaps.begin() + static_cast<long>(swapsDone));
    // Capped at the count itself, as the unsigned value would wrap: a change due after 2 keys but
    // not made in a run that read 3 becomes 0, due at once.
    for (sim::DisketteSwap& swap : swaps) swap.afterKeys -= std::min(swap.afterKeys, keysRead);
}

size_t ConfigSysEffects(std::string_view text, sim::Settings& settings,
                        std::vector<std::string>& events) {
    size_t environment = Interpreter::kDefaultEnvironment;
    std::string line;
    // The added line feed ends a last line that has none. CR and LF each end a line, so a CR LF
    // pair yields an extra empty line, which matches no keyword.
    for (const char c : std::string(text) + "\n") {
        if (c != '\n' && c != '\r') {
            line += c;
            continue;
        }
        const std::string upper = Upper(line);
        line.clear();
        if (upper.starts_with("SHELL")) {
            const size_t e = upper.find("/E:");
            // The number starts 3 characters after the find, past "/E:", and ends at the first
            // non-digit: "/P /E:512" gives 512. A later SHELL line with /E: replaces the value.
            if (e != std::string::npos) environment = std::strtoul(upper.c_str() + e + 3, nullptr, 10);
            continue;
        }
        // The prefix test also takes in DEVICEHIGH lines.
        if (!upper.starts_with("DEVICE")) continue;
        if (upper.find("SMARTDRV") != std::string::npos) {
            settings.smartdrv = sim::Smartdrv::Device;
            events.push_back("config: SMARTDRV loaded as a device");
        } else if (upper.find("DBLSPACE") != std::string::npos) {
            events.push_back("config: DBLSPACE loaded");
        }
    }
    return environment;
}

std::string LoaderSystem(std::string_view bytes) {
    // Only the first 256 bytes count, so a system's name further into the file doesn't decide. The
    // match is case-sensitive.
    const std::string_view head = bytes.substr(0, 256);
    if (head.find(kMsDos) != std::string_view::npos) return kMsDos;
    if (head.find(kWindows95) != std::string_view::npos) return kWindows95;
    return "";
}

// The request is taken by value: keys and typed lines are consumed from this copy, and the
// caller's request stays as it was.
BootReport BootPc(sim::Pc& pc, BootRequest request, const ProgramRunner& runner) {
    BootReport report;
    std::vector<std::string>& events = report.events;
    for (unsigned boot = 1; boot <= request.boots; ++boot) {
        // What resident programs a boot loads is decided by its own start files.
        pc.settings().smartdrv = sim::Smartdrv::None;
        pc.HostBeginRun();

        char drive = 'C';
        std::string system;
        // A diskette in the drive settles the choice: if it isn't bootable the boot fails and C:
        // is not tried.
        if (pc.settings().diskette != sim::Diskette::None) {
            drive = 'A';
            for (const char* name : {"A:\\IO.SYS", "A:\\MSDOS.SYS"}) {
                const std::optional<std::string> bytes = pc.HostReadFile(name);
                const std::string belongs = bytes ? LoaderSystem(*bytes) : "";
                // On the first file system is still empty, so any known loader is accepted; the
                // second must name the same system. Clearing system marks a missing, unknown or
                // mismatched loader for the test below.
                if (belongs.empty() || (!system.empty() && belongs != system)) {
                    system.clear();
                    break;
                }
                system = belongs;
            }
            if (system.empty()) {
                events.push_back("Non-System disk or disk error");
                report.kind = BootReport::Kind::Failed;
                return report;
            }
        } else {
            system = SectorSystem(pc.ReadBootSector());
            const std::string fault =
                system.empty() ? "the partition boot sector names no system this PC has"
                               : LoaderFault(pc, 'C', system);
            if (!fault.empty()) {
                events.push_back("boot failed: " + fault);
                report.kind = BootReport::Kind::Failed;
                return report;
            }
        }
        events.push_back("boot " + std::to_string(boot) + ": " + system + " from " + drive + ":");
        // Read before any program starts, since it sets the disk cache the programs notice and
        // gives the size the interpreter starts with.
        const size_t environment = ReadConfigSys(pc, drive, events);

        bool restarted = false, keysRanOut = false;
        const auto run = [&](const std::string& cwd, const std::string& path,
                             const std::string& tail) -> CommandEnd {
            const size_t slash = path.rfind('\\');
            // The bare name lies between the last backslash and the last dot: in "C:\ZWEIWELT.EXE"
            // these are at 2 and 11, so 11 - 2 - 1 = 8 characters from position 3.
            const std::string name = path.substr(slash + 1, path.rfind('.') - slash - 1);
            const ProgramRun result = runner(pc, cwd, path, name, tail, request.script);
            const std::string end = EndText(result);
            events.push_back("run " + path + tail + ": " + end);
            if (result.screen)
                report.screens.push_back(
                    {"boot " + std::to_string(boot) + ", " + path + tail, *result.screen, end});
            switch (result.kind) {
                case ProgramRun::Kind::Exited: return {CommandEnd::Kind::Done, result.status};
                case ProgramRun::Kind::Restarted: restarted = true; return {CommandEnd::Kind::Restarted, 0};
                case ProgramRun::Kind::Hung: report.stopReason = path + ": " + end; return {CommandEnd::Kind::Hung, 0};
                // Falls through to share the stop reason; the flag later tells KeysRanOut from
                // Stopped, as both reach the interpreter as Stopped.
                case ProgramRun::Kind::KeysRanOut: keysRanOut = true; [[fallthrough]];
                default: report.stopReason = path + ": " + end; return {CommandEnd::Kind::Stopped, 0};
            }
        };
        const auto readKey = [&]() {
            if (request.script.keys.empty()) {
                keysRanOut = true;
                return false;
            }
            // PAUSE uses up one key of the shared script, which also brings later diskette changes
            // one key nearer.
            request.script.Take(1, 0);
            return true;
        };
        // The interpreter logs into the report's own event list, so its notes stand in order
        // between the run lines.
        Interpreter shell(pc, run, readKey, events);
        shell.SetLimit(request.limit);
        shell.Start(drive, environment);
        pc.HostSetCurrentDirectory(std::string(1, drive) + ":\\");
        const std::string autoexec = std::string(1, drive) + ":\\AUTOEXEC.BAT";
        CommandEnd end;
        // Without an AUTOEXEC.BAT end keeps its default Done, and the boot goes straight to the
        // prompt.
        if (pc.HostAttributes(autoexec)) end = shell.RunBatch(autoexec);
        if (end.kind == CommandEnd::Kind::Done) {
            events.push_back("up: " + system);
            while (!request.typed.empty() && end.kind == CommandEnd::Kind::Done) {
                const std::string line = request.typed.front();
                // Removed before it runs, so a line that restarts the PC isn't typed again; the
                // next boot's prompt goes on with the line after it.
                request.typed.pop_front();
                ChangeDueDiskettes(pc, request.script, events);
                events.push_back(shell.CurrentDirectory() + ">" + line);
                end = shell.RunLine(line);
            }
        }
        if (end.kind == CommandEnd::Kind::Hung) {
            // A hung program has already left its reason in the callback; an empty one means the
            // interpreter itself ran past its limit.
            if (report.stopReason.empty()) {
                report.stopReason = "the batch files run without end (the command interpreter "
                                    "worked " + std::to_string(request.limit.count() / 1000) +
                                    " s)";
                events.push_back("hangs: " + report.stopReason);
            }
            report.kind = BootReport::Kind::Hung;
            return report;
        }
        if (end.kind == CommandEnd::Kind::Stopped) {
            if (report.stopReason.empty()) report.stopReason = "the start files stopped the boot";
            report.kind = keysRanOut ? BootReport::Kind::KeysRanOut : BootReport::Kind::Stopped;
            return report;
        }
        // With no restart the typed lines are used up and the system stands at its prompt. After a
        // restart the loop goes on to the next boot, if one is left.
        if (!restarted) {
            report.kind = BootReport::Kind::Up;
            return report;
        }
    }
    events.push_back("stopped: the PC restarted after the last of " +
                     std::to_string(request.boots) + " boot(s)");
    report.kind = BootReport::Kind::TooManyBoots;
    return report;
}

}  // namespace pcsim
