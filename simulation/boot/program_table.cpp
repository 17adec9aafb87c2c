// Names of the five programs and the reader, and their entries.
#include "simulation/boot/program_table.h"

#include "floppy/erstlauf.h"
#include "installer/einbauen.h"
#include "preinstall/anlaufen.h"
#include "reader/lesen.h"
#include "repair/reparier.h"
#include "switcher/zweiwelt.h"

namespace pcsim {
namespace {

// Maps program names to entry functions. A lookup upper-cases ASCII letters, drops one trailing
// ".EXE" and compares the names in turn, so table names must be upper case without extension. The
// pointer returned stays valid, as it points into this static table.
const Program kPrograms[] = {
    {"ZWEIWELT", &zw::RunZweiwelt},
    {"ANLAUFEN", &zw::RunAnlaufen},
    {"ERSTLAUF", &zw::RunErstlauf},
    {"EINBAUEN", &zw::RunEinbauen},
    {"REPARIER", &zw::RunReparier},
    {"LESEN", &zw::RunLesen},
};

std::string UpperAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

const Program* FindProgram(std::string_view name) {
    std::string upper = UpperAscii(name);
    // "lesen.exe" becomes "LESEN", while a bare ".EXE" keeps its four characters.
    if (upper.size() > 4 && upper.ends_with(".EXE")) upper.resize(upper.size() - 4);
    for (const Program& program : kPrograms)
        if (program.name == upper) return &program;
    return nullptr;
}

}  // namespace pcsim
