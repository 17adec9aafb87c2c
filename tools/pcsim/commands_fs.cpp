// pcsim ls, cat, put, rm, mkdir, attrib: the PC's drives seen and changed from the host,
// without MS-DOS's rules (a read-only file can be replaced, a tree removed at once).
#include <iomanip>
#include <iostream>
#include <optional>

#include "platform/sim/run.h"
#include "tools/pcsim/commands.h"
#include "tools/pcsim/pc_folder.h"

namespace pcsim {
namespace {

struct AttributeLetter {
    uint8_t bit;
    char letter;
};
constexpr AttributeLetter kAttributeLetters[] = {
    {zw::kAttrReadOnly, 'R'},  {zw::kAttrHidden, 'H'},    {zw::kAttrSystem, 'S'},
    {zw::kAttrArchive, 'A'},   {zw::kAttrDirectory, 'D'}, {zw::kAttrVolumeLabel, 'V'},
};

// "RHS", "A", "D"; "-" for none.
std::string AttributeLetters(uint8_t attributes) {
    std::string letters;
    for (const AttributeLetter& a : kAttributeLetters)
        if (attributes & a.bit) letters += a.letter;
    return letters.empty() ? "-" : letters;
}

// The PC folder and one DOS path on its drives, as most of these commands take them.
struct Target {
    sim::Pc pc;
    std::string path;  // CP437
};

// The status is kBadArguments for a bad path, folder or drive, kFailed for a name that is
// no 8.3 name (acting on the file MS-DOS would cut it to would hit another file) or a folder
// the load refuses.
std::optional<Target> OpenTarget(const std::string& folder, const std::string& dosPath,
                                 int& status) {
    status = kBadArguments;
    std::optional<std::string> path = DosPathArgument(dosPath);
    if (!path) return std::nullopt;
    if (CheckWholeDosPath(*path) != kOk) {
        status = kFailed;
        return std::nullopt;
    }
    std::optional<sim::Pc> pc = OpenPcFolder(folder, &status);
    if (!pc) return std::nullopt;
    status = kBadArguments;
    const char drive = (*path)[0];
    if (!pc->HasDrive(drive)) {
        BadArguments(std::string("the PC has no drive ") + drive + ":");
        return std::nullopt;
    }
    if (drive == 'A' && pc->settings().diskette == sim::Diskette::None) {
        BadArguments("no diskette in drive A: (pcsim set DIR diskette=present)");
        return std::nullopt;
    }
    return Target{std::move(*pc), std::move(*path)};
}

bool IsDirectory(const Target& t) { return IsDirectoryOn(t.pc, t.path); }

bool Exists(const Target& t) { return IsDriveRoot(t.path) || t.pc.HostAttributes(t.path); }

int NotFound(const Target& t) { return BadArguments(sim::Cp437ToUtf8(t.path) + " not found"); }

std::string ParentOf(const std::string& path) {
    const size_t slash = path.rfind('\\');
    return slash <= 2 ? path.substr(0, 3) : path.substr(0, slash);
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
    return true;
}

// The bit a flag "+R" or "-h" changes; 0 for anything else (only R H S A can be changed).
uint8_t FlagBit(std::string_view flag) {
    if (flag.size() != 2 || (flag[0] != '+' && flag[0] != '-')) return 0;
    switch (UpperAscii(flag[1])) {
        case 'R': return zw::kAttrReadOnly;
        case 'H': return zw::kAttrHidden;
        case 'S': return zw::kAttrSystem;
        case 'A': return zw::kAttrArchive;
        default: return 0;
    }
}

void PrintEntry(const sim::Entry& entry) {
    // Padded by characters (CP437 bytes), not by the bytes of their UTF-8 form.
    const size_t padding = entry.name.size() < 13 ? 13 - entry.name.size() : 1;
    std::cout << sim::Cp437ToUtf8(entry.name) << std::string(padding, ' ');
    if (entry.attributes & zw::kAttrDirectory)
        std::cout << std::setw(10) << std::left << "<DIR>" << std::right;
    else
        std::cout << std::setw(10) << entry.size;
    std::cout << "  " << AttributeLetters(entry.attributes) << '\n';
}

}  // namespace

int CommandLs(const Args& args) {
    if (args.size() != 2) return Usage(kLsSynopsis);
    int status = kOk;
    std::optional<Target> t = OpenTarget(args[0], args[1], status);
    if (!t) return status;
    if (const int cut = CheckCutDisks(args[0], t->path[0])) return cut;
    if (!Exists(*t)) return NotFound(*t);
    if (IsDirectory(*t)) {
        for (const sim::Entry& entry : t->pc.HostList(t->path)) PrintEntry(entry);
        return kOk;
    }
    const std::string name = t->path.substr(t->path.rfind('\\') + 1);
    for (const sim::Entry& entry : t->pc.HostList(ParentOf(t->path))) {
        if (SameName(entry.name, name)) {
            PrintEntry(entry);
            return kOk;
        }
    }
    // Typed in another case outside ASCII ("ä" for the stored "Ä"): shown as typed.
    const auto size = static_cast<uint32_t>(t->pc.HostReadFile(t->path).value_or("").size());
    PrintEntry({name, *t->pc.HostAttributes(t->path), size});
    return kOk;
}

int CommandCat(const Args& args) {
    if (args.size() != 2) return Usage(kCatSynopsis);
    int status = kOk;
    std::optional<Target> t = OpenTarget(args[0], args[1], status);
    if (!t) return status;
    if (const int cut = CheckCutDisks(args[0], t->path[0])) return cut;
    if (IsDirectory(*t)) return BadArguments(sim::Cp437ToUtf8(t->path) + " is a directory");
    const std::optional<std::string> bytes = t->pc.HostReadFile(t->path);
    if (!bytes) return NotFound(*t);
    std::cout.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
    return std::cout.flush() ? kOk : kFailed;
}

int CommandPut(const Args& args) {
    if (args.size() != 3) return Usage(kPutSynopsis);
    std::string bytes;
    if (!ReadHostFile(args[2], bytes)) return BadArguments("cannot read " + args[2]);
    int status = kOk;
    std::optional<Target> t = OpenTarget(args[0], args[1], status);
    if (!t) return status;
    if (IsDirectory(*t)) return BadArguments(sim::Cp437ToUtf8(t->path) + " is a directory");
    t->pc.HostWriteFile(t->path, bytes, zw::kAttrArchive);
    return SavePcFolder(t->pc, args[0]) ? kOk : kFailed;
}

int CommandRm(const Args& args) {
    if (args.size() != 2) return Usage(kRmSynopsis);
    int status = kOk;
    std::optional<Target> t = OpenTarget(args[0], args[1], status);
    if (!t) return status;
    if (IsDriveRoot(t->path)) return BadArguments("a drive's root cannot be removed");
    if (!Exists(*t)) return NotFound(*t);
    t->pc.HostRemove(t->path);
    return SavePcFolder(t->pc, args[0]) ? kOk : kFailed;
}

int CommandMkdir(const Args& args) {
    if (args.size() != 2) return Usage(kMkdirSynopsis);
    int status = kOk;
    std::optional<Target> t = OpenTarget(args[0], args[1], status);
    if (!t) return status;
    if (Exists(*t)) return BadArguments(sim::Cp437ToUtf8(t->path) + " exists already");
    t->pc.HostMkdir(t->path);
    return SavePcFolder(t->pc, args[0]) ? kOk : kFailed;
}

int CommandAttrib(const Args& args) {
    if (args.size() < 2) return Usage(kAttribSynopsis);
    int status = kOk;
    std::optional<Target> t = OpenTarget(args[0], args[1], status);
    if (!t) return status;
    if (IsDriveRoot(t->path)) return BadArguments("a drive's root has no attributes");
    const std::optional<uint8_t> old = t->pc.HostAttributes(t->path);
    if (!old) return NotFound(*t);
    if (args.size() == 2) {
        std::cout << AttributeLetters(*old) << '\n';
        return kOk;
    }
    uint8_t attributes = *old;
    for (size_t i = 2; i < args.size(); ++i) {
        const uint8_t bit = FlagBit(args[i]);
        if (!bit) return BadArguments("unknown flag " + args[i] + " (+R -R +H -H +S -S +A -A)");
        attributes = static_cast<uint8_t>(args[i][0] == '+' ? attributes | bit : attributes & ~bit);
    }
    t->pc.HostSetAttributes(t->path, attributes);
    return SavePcFolder(t->pc, args[0]) ? kOk : kFailed;
}

}  // namespace pcsim
