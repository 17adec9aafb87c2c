// One status line on stderr for a person who waits (a DOSBox or QEMU run, a long benchmark):
// what is going on now, replaced by the next and cleared at the end. Shown only when stderr is
// a terminal, so pipes, logs and the tests see nothing of it.
#pragma once

#include <string>

namespace pcsim {

// Shows `what` as the status line, in place of the one before.
void ShowProgress(const std::string& what);
// Clears the status line, if one is shown.
void EndProgress();

// The status line for the lifetime of the object.
class ProgressLine {
public:
    explicit ProgressLine(const std::string& what) { ShowProgress(what); }
    ~ProgressLine() { EndProgress(); }
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;
};

}  // namespace pcsim
