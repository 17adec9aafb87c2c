// Reading a run's options, program and arguments from the command line.
#include "tools/pcsim/run_request.h"

#include <optional>

#include "platform/sim/run.h"
#include "tools/pcsim/pc_folder.h"
#include "simulation/boot/program_table.h"

namespace pcsim {
namespace {

// PSP:80h holds a count byte, the tail and a CR in 128 bytes.
constexpr size_t kMaxCommandTail = 126;

bool Fail(std::string_view message, std::string_view synopsis) {
    BadArguments(message);
    Usage(synopsis);
    return false;
}

bool ApplyOption(std::string_view option, const std::string& value, RunRequest& request) {
    if (option == "--cwd") {
        std::optional<std::string> cwd = DosPathArgument(value);
        if (!cwd) return false;
        request.cwd = *cwd;
    } else if (option == "--keys") {
        request.keys.clear();
        request.swaps.clear();
        if (!sim::ParseKeys(value, request.keys, &request.swaps)) {
            BadArguments("unknown key name in \"" + value + "\"");
            return false;
        }
    } else if (option == "--dump") {
        request.dumpPath = value;
    } else if (option == "--limit") {
        if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos ||
            std::stoul(value) == 0) {
            BadArguments("--limit takes seconds from 1 to 9999, not " + value);
            return false;
        }
        request.limitSeconds = static_cast<unsigned>(std::stoul(value));
    } else if (option == "--cut-at-write") {
        request.cutAtWrite = ParseCutAtWrite(value);
        if (!request.cutAtWrite) {
            BadArguments("--cut-at-write takes a disk write from 1 to 999999999, not " + value);
            return false;
        }
    } else if (option == "--engine") {
        if (value == "sim") {
            request.engine = Engine::Sim;
        } else if (value == "dosbox") {
            request.engine = Engine::Dosbox;
        } else if (value == "qemu") {
            request.engine = Engine::Qemu;
        } else {
            BadArguments("unknown engine " + value + " (sim, dosbox or qemu)");
            return false;
        }
    }
    return true;
}

}  // namespace

uint64_t ParseCutAtWrite(const std::string& value) {
    if (value.empty() || value.size() > 9 || value.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    return std::stoull(value);
}

std::string RunRequest::CommandTail() const {
    std::string tail;
    for (const std::string& arg : args) tail += ' ' + arg;
    return tail;
}

bool ParseRunRequest(const Args& args, std::string_view synopsis, RunRequest& request) {
    size_t i = 0;
    bool haveFolder = false;
    for (; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--cwd" || arg == "--keys" || arg == "--dump" || arg == "--engine" || arg == "--limit" ||
            arg == "--cut-at-write") {
            if (i + 1 == args.size()) return Fail(arg + " needs a value", synopsis);
            if (!ApplyOption(arg, args[++i], request)) return false;
        } else if (arg.starts_with("--")) {
            return Fail("unknown option " + arg, synopsis);
        } else if (!haveFolder) {
            request.folder = arg;
            haveFolder = true;
        } else {
            break;  // the program, given without "--"
        }
    }
    if (!haveFolder) return Fail("no PC folder given", synopsis);
    if (i == args.size()) return Fail("no program given", synopsis);
    if (request.cutAtWrite && request.engine != Engine::Qemu) return Fail(kCutNeedsQemu, synopsis);

    const Program* program = FindProgram(args[i]);
    if (!program)
        return Fail(args[i] + " is none of ZWEIWELT ANLAUFEN ERSTLAUF EINBAUEN REPARIER LESEN", synopsis);
    request.program = std::string(program->name);

    request.args.clear();
    for (++i; i < args.size(); ++i) {
        std::string arg;
        if (!sim::Utf8ToCp437(args[i], arg))
            return Fail("argument " + args[i] + " has a character code page 437 does not have",
                        synopsis);
        request.args.push_back(arg);
    }
    if (request.CommandTail().size() > kMaxCommandTail)
        return Fail("the arguments are longer than a command tail holds (126 characters)",
                    synopsis);
    return true;
}

}  // namespace pcsim
