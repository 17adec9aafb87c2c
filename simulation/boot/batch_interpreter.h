// The command interpreter of a simulated boot: AUTOEXEC.BAT, the batch files it names and the
// lines a user types at the prompt, with the few commands the system's own start files and
// batch files use. Programs of the PC are started through a callback; only the system's own
// programs do anything, any other is a note in the log.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sim/pc.h"

namespace pcsim {

// How a program, a batch file or a typed line ended.
struct CommandEnd {
    enum class Kind {
        Done,       // went on to its end; status is the exit status where a program ran
        Restarted,  // a program restarted the PC
        Stopped,    // a program stopped the boot (keys ran out, failure)
        Hung,       // a program hung, or the batch files ran past the interpreter's limit
    };
    Kind kind = Kind::Done;
    uint8_t status = 0;
};

class Interpreter {
public:
    // Runs one of the system's programs: the current directory ("C:\\"), its full DOS path
    // and the tail as COMMAND.COM stores it (" ZWEIWELT").
    using RunProgram = std::function<CommandEnd(const std::string& cwd, const std::string& path,
                                                const std::string& tail)>;
    // PAUSE: true when a key was read, false when none came.
    using ReadKey = std::function<bool()>;

    Interpreter(sim::Pc& pc, RunProgram run, ReadKey readKey, std::vector<std::string>& log);

    // The environment's size when SHELL= in CONFIG.SYS gives none (MS-DOS 5.0 and later).
    static constexpr size_t kDefaultEnvironment = 256;

    // Starts on drive's root ("C:\\"), with PATH empty, COMSPEC and ERRORLEVEL 0, and an
    // environment of environmentBytes (160 to 32768, as /E: takes them).
    void Start(char drive, size_t environmentBytes = kDefaultEnvironment);
    // How long the interpreter may work from now on (the programs' runs not counted) before
    // its batch files count as running without end; 60 s from Start unless set.
    void SetLimit(std::chrono::milliseconds limit) {
        limit_ = limit;
        deadline_ = std::chrono::steady_clock::now() + limit;
    }
    // Runs a batch file (full DOS path) to its end, and the batch files it chains to.
    CommandEnd RunBatch(const std::string& path, const std::vector<std::string>& args = {});
    // One line as typed at the prompt (CP437).
    CommandEnd RunLine(const std::string& line);

    std::string CurrentDirectory() const;  // "C:\\SYSTEME"
    std::optional<std::string> Variable(const std::string& name) const;

private:
    struct Batch {
        std::string path;
        std::vector<std::string> args;  // %0 (the name as given) to %9
    };
    // A command of a batch file (batch set) or the prompt; sets chain when the line names a
    // batch file without CALL.
    CommandEnd Execute(std::string line, const Batch* batch, std::optional<Batch>& chain,
                       std::optional<std::string>& jump);
    CommandEnd StartProgram(const std::string& name, const std::string& tail, bool call,
                            std::optional<Batch>& chain);
    std::optional<std::string> FindProgram(const std::string& name) const;
    std::string FullPath(const std::string& path) const;
    std::string Expand(const std::string& line, const Batch* batch) const;
    // SET's and PATH's way into the environment: the old entry goes, the new one is kept as
    // far as the environment has room; "" deletes it.
    void SetVariable(const std::string& name, const std::string& value);
    bool PastLimit() const;
    void Note(const std::string& text) { log_.push_back(text); }

    sim::Pc& pc_;
    RunProgram run_;
    ReadKey readKey_;
    std::vector<std::string>& log_;
    char drive_ = 'C';
    std::map<char, std::string> directories_;   // per drive: "\\" or "\\SYSTEME"
    std::map<std::string, std::string> variables_;
    uint8_t errorLevel_ = 0;
    unsigned depth_ = 0;  // CALLs in progress
    size_t environmentBytes_ = kDefaultEnvironment;
    std::chrono::milliseconds limit_{60'000};
    std::chrono::steady_clock::time_point deadline_{};
    unsigned programRuns_ = 0;  // programs started so far: the batch file is read again after one
};

}  // namespace pcsim
