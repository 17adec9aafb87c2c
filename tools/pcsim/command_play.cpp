// pcsim play: a program on the simulated PC with the terminal as its screen and keyboard.
// The screen is drawn again whenever the program asks for a key or waits, if it changed;
// delays take real time. Ctrl-C or the end of the input stops the run as keys running out do.
// Ctrl-E takes the diskette in A: out to the shelf; with A: empty it puts in the next one round
// the shelf after the one taken out last, a new empty one after the last name
// (diskette_cycle.h).
#include <chrono>
#include <deque>
#include <thread>

#include "tools/pcsim/ansi_screen.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/diskette_cycle.h"
#include "tools/pcsim/sim_engine.h"
#include "tools/pcsim/terminal.h"
#include "tools/pcsim/terminal_keys.h"

namespace pcsim {
namespace {

class PlayConsole {
public:
    // keepTerminal: the terminal stays raw between runs (a boot) until finish.
    LiveConsole Hooks(bool keepTerminal) {
        keep_ = keepTerminal;
        LiveConsole hooks{[this](sim::Pc& pc) { Attach(pc); },
                          [this](const sim::Pc& pc) { Detach(pc); }, nullptr};
        if (keepTerminal) hooks.finish = [this] { Finish(); };
        return hooks;
    }

private:
    void Attach(sim::Pc& pc) {
        terminal_.Write("\x1b[2J");
        pc.SetKeySource([this, &pc](bool wait) { return NextKey(pc, wait); });
        pc.SetDelayHook([this, &pc](uint16_t milliseconds) {
            Redraw(pc);
            std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
        });
    }

    void Detach(const sim::Pc& pc) {
        Redraw(pc);
        if (!keep_) Finish();
    }

    void Finish() {
        terminal_.Write("\x1b[0m\x1b[25;1H\r\n");
        terminal_.Restore();
    }

    void Redraw(const sim::Pc& pc) {
        ScreenState now{pc.Screen(), pc.CursorColumn(), pc.CursorRow(), pc.CursorShape()};
        if (drawn_ && now == shown_) return;
        terminal_.Write(DrawScreen(now));
        shown_ = now;
        drawn_ = true;
    }

    // The key source: codes of keys already typed first, then the terminal.
    std::optional<uint8_t> NextKey(sim::Pc& pc, bool wait) {
        while (pending_.empty() && !stopped_) {
            Redraw(pc);
            const TerminalKey key = ReadTerminalKey(
                [this](int timeoutMs) { return terminal_.ReadByte(timeoutMs); }, wait ? -1 : 0);
            if (key.kind == TerminalKey::Kind::None) return std::nullopt;
            if (key.kind == TerminalKey::Kind::DisketteSwap) {
                SwapDiskette(pc);
                continue;
            }
            if (key.kind != TerminalKey::Kind::Codes) stopped_ = true;
            pending_.insert(pending_.end(), key.codes.begin(), key.codes.end());
        }
        if (pending_.empty()) return std::nullopt;
        const uint8_t code = pending_.front();
        pending_.pop_front();
        return code;
    }

    void SwapDiskette(sim::Pc& pc) {
        if (pc.settings().diskette == sim::Diskette::None) {
            pc.PutDisketteIn(NextDisketteIn(pc.ShelfNames(), lastOut_));
            return;
        }
        const bool cameInNew = pc.settings().disketteName.empty();
        const std::string name = pc.TakeDisketteOut();
        lastOut_ = cameInNew ? "EMPTY" : name;
    }

    Terminal terminal_;
    std::deque<uint8_t> pending_;
    ScreenState shown_;
    bool drawn_ = false;
    bool stopped_ = false;  // Ctrl-C or the end of the input
    bool keep_ = false;
    std::string lastOut_;  // the diskette Ctrl-E took out last, as NextDisketteIn takes it
};

}  // namespace

int CommandPlay(const Args& args) {
    for (const std::string& arg : args) {
        if (arg != "--boot") continue;
        PlayConsole console;
        const LiveConsole hooks = console.Hooks(true);
        return BootFolder(args, kPlaySynopsis, &hooks);
    }
    RunRequest request;
    if (!ParseRunRequest(args, kPlaySynopsis, request)) return kBadArguments;
    if (request.engine != Engine::Sim) return BadArguments("play runs on the simulator only");
    PlayConsole console;
    const LiveConsole hooks = console.Hooks(false);
    return RunOnSim(request, &hooks);
}

}  // namespace pcsim
