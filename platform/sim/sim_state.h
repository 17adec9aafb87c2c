// Inside the simulated PC: the drive trees, open handles, console, clock and fault state that
// the service files share. Not part of the public interface.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/sim/file_data.h"
#include "platform/sim/pc.h"
#include "platform/sim/run.h"

namespace sim {

// Thrown from inside a service to end the run (program end, restart, power cut, keys ran out,
// hang); RunProgram catches it. Never leaves the simulator.
struct RunStop {
    Outcome outcome;
};

// One directory entry. Directories keep their entries in slots as a FAT directory does: a
// deleted entry leaves an empty slot that the next new entry takes, so the order a search
// returns stays the one MS-DOS would show.
struct Node {
    std::string name;  // CP437, upper case, "NAME.EXT"
    uint8_t attributes = zw::kAttrArchive;
    FileData data;                                // files
    // The size the file's directory entry holds. MS-DOS writes it when the file is created
    // and when a handle that wrote to it is closed, not on every write: a search shows it,
    // and after a power cut the file is back to it (see ForgetUnclosedWrites).
    uint32_t recordedSize = 0;
    std::vector<std::shared_ptr<Node>> children;  // directories; nullptr = free slot
    uint32_t id = 0;                              // directories: key for searches in progress
    bool attached = true;                         // false once deleted (an open handle may remain)

    bool IsDirectory() const { return attributes & zw::kAttrDirectory; }
};

struct Drive {
    char letter = 'C';
    DriveGeometry geometry;
    std::shared_ptr<Node> root;
    std::string label;                 // volume label, "" = none
    uint32_t otherClusters = 0;        // in use by what the tree does not show
    uint32_t treeClusters = 0;         // held by files and subdirectories
    std::vector<std::string> cwd;      // current directory, one name per level

    uint32_t ClusterBytes() const {
        return uint32_t{geometry.sectorsPerCluster} * geometry.bytesPerSector;
    }
    uint32_t TotalClusters() const { return geometry.totalBytes / ClusterBytes(); }
    uint32_t FreeClusters() const {
        const uint64_t used = uint64_t{otherClusters} + treeClusters;
        return used >= TotalClusters() ? 0 : TotalClusters() - static_cast<uint32_t>(used);
    }
    uint32_t ClustersFor(uint64_t bytes) const {
        return static_cast<uint32_t>((bytes + ClusterBytes() - 1) / ClusterBytes());
    }
};

// A diskette on the shelf: its tree and whether its write-protect tab is open.
struct ShelvedDiskette {
    Drive drive;
    bool writeProtected = false;
};

inline constexpr std::string_view kNewDisketteName = "EMPTY";
inline constexpr DriveGeometry kDisketteGeometry{1'457'664, 1, 512};

struct Handle {
    bool used = false;
    std::string device;            // character device name, "" for a file
    std::shared_ptr<Node> node;
    char drive = 0;
    uint32_t position = 0;
    uint8_t mode = zw::kOpenRead;
    bool wrote = false;            // the file changed through this handle since it was opened
};

struct Fault {
    unsigned nth;
    uint16_t error;
    bool sticky;
};

inline constexpr unsigned kHandleCount = 20;  // per process, as FILES= does not raise it
inline constexpr unsigned kFirstUserHandle = 5;
// Root directory entries: 512 on a FAT16 hard disk, 224 on a 1.44 MB diskette.
inline constexpr size_t kRootEntries = 512, kDisketteRootEntries = 224;
inline constexpr uint64_t kHangClockMs = 2ull * 60 * 60 * 1000;
inline constexpr uint64_t kHangCalls = 50'000'000;
inline constexpr unsigned kHdHeads = 16, kHdSectors = 63, kHdCylinders = 6;
inline constexpr uint16_t kFileDate = ((1997 - 1980) << 9) | (5 << 5) | 1;  // 1 May 1997
inline constexpr uint16_t kFileTime = 12 << 11;                            // 12:00

// The comment and blank lines of the pc.ini a PC was loaded from, so the next save keeps
// them where they stood: those before the first key line, those before each key line (by
// its key, in the file's order) and those after the last.
struct IniComments {
    bool loaded = false;  // false: a new PC, whose pc.ini gets the one header line
    std::vector<std::string> head;
    std::vector<std::pair<std::string, std::vector<std::string>>> before;
    std::vector<std::string> tail;
};

struct Pc::State {
    Settings settings;
    IniComments iniComments;
    std::map<char, Drive> drives;  // A: kept here even while no diskette is in
    std::map<std::string, ShelvedDiskette> shelf;
    uint8_t currentDrive = 2;      // 0 = A:
    std::array<Handle, kHandleCount> handles;
    uint32_t nextDirectoryId = 1;
    std::unordered_map<uint32_t, std::weak_ptr<Node>> directories;
    std::vector<uint8_t> disk;     // hd0, heads x sectors x cylinders x 512

    // console and program
    std::array<uint16_t, 80 * 25> screen;
    uint8_t cursorColumn = 0, cursorRow = 0;
    uint16_t cursorShape = 0x0607;
    std::deque<uint8_t> keys;
    size_t keysTaken = 0;              // codes read from the script so far
    std::deque<DisketteSwap> swaps;    // in script order
    std::function<std::optional<uint8_t>(bool)> keySource;
    std::function<void(uint16_t)> delayHook;
    uint64_t clockMs = 0;
    std::string commandTail;
    uint16_t resetFlag = 0;
    ExecuteHook executeHook;
    uint32_t kbcStatusReads = 0;
    unsigned unbreakableDepth = 0;
    std::vector<std::string> hardwareLog;
    std::string lastLogEntry;  // hardwareLog's last entry without its repeat count
    unsigned lastLogRepeats = 0;

    // memory blocks of int 21h/48h: segment -> paragraphs and contents
    std::map<uint16_t, std::vector<uint8_t>> memory;

    // faults and counts
    std::array<unsigned, static_cast<size_t>(Service::Count_)> calls{};
    std::map<Service, std::vector<Fault>> faults;
    unsigned powerCutAfter = 0;  // 0 = never
    CutLeaves cutLeaves = CutLeaves::kCallDone;  // what the call the cut strikes leaves
    std::map<Service, std::set<unsigned>> garbled;  // calls that move their bytes inverted
    std::vector<Service> writes;  // every write-class call so far, in order
    uint64_t totalCalls = 0;
    bool powerOff = false;
    unsigned dosCallsToBreak = 0;  // 0 = no Ctrl-Break on its way
    bool breakPending = false;     // pressed, not yet seen by MS-DOS

    State();

    // --- calls: counting, faults, power cut, hang (faults.cpp) -----------------------------
    // Counts the call and returns the injected error, if this call is to fail.
    std::optional<uint16_t> Begin(Service service);
    // Begin for a call that must not stop the run (see ReleaseCall): once the run is stopping
    // it returns deadError uncounted.
    std::optional<uint16_t> BeginRelease(Service service, uint16_t deadError);
    // The injected error of the call just counted, if any.
    std::optional<uint16_t> InjectedError(Service service) const;
    // Whether the call just counted is to move its bytes inverted.
    bool Garbled(Service service) const;
    // A Ctrl-Break on its way arrives or is seen by MS-DOS at this call; the run ends only
    // where mayEnd, else the break stays pending for the next call.
    void CheckBreak(Service service, bool mayEnd = true);
    // Marks a write-class call done; the power cut strikes here.
    void Wrote(Service service);
    // Whether the write-class call now running is the one the power cut strikes, torn so.
    bool CutTears(CutLeaves leaves) const {
        return powerCutAfter != 0 && writes.size() + 1 >= powerCutAfter && cutLeaves == leaves;
    }
    // Adds entry to the hardware log, folding a run of the same entry into one.
    void Log(std::string entry);
    // A service that returns carry and AX: counted, perhaps failed, else body() runs.
    template <class Body>
    zw::DosResult Call(Service service, Body&& body) {
        if (const auto error = Begin(service)) return zw::DosResult::Failure(*error);
        return body();
    }
    // The same for a write-class service, which may be the last thing before the power goes.
    template <class Body>
    zw::DosResult WriteCall(Service service, Body&& body) {
        const auto error = Begin(service);
        const zw::DosResult result = error ? zw::DosResult::Failure(*error) : body();
        Wrote(service);
        return result;
    }
    // The same for a call a destructor makes (FreeMemory: HelpLines gives its block back).
    // Destructors are noexcept, so a RunStop thrown there ends the host process in
    // std::terminate, both while another RunStop unwinds the stack (the power cut, the hang
    // limit) and at a plain scope exit where the hang limit or a Ctrl-Break falls on that very
    // call. Such a call never stops the run: after the power cut or past the call limit it
    // fails with deadError as nothing answers on a dead machine, and a limit or break that
    // would fall on it is left to the next call, which throws it. Looking at
    // std::uncaught_exceptions() in Begin would miss the plain scope exit.
    template <class Body>
    zw::DosResult ReleaseCall(Service service, uint16_t deadError, Body&& body) {
        if (const auto error = BeginRelease(service, deadError))
            return zw::DosResult::Failure(*error);
        return body();
    }
    // The same for a service on one path, which fails with Locate's error when the path does
    // not resolve (a bad last name gives lastNameError); else body(place) runs.
    template <class Body>
    zw::DosResult CallAt(Service service, std::string_view path, uint16_t lastNameError,
                         Body&& body);
    template <class Body>
    zw::DosResult WriteCallAt(Service service, std::string_view path, uint16_t lastNameError,
                              Body&& body);

    // --- diskettes in and out (diskette_shelf.cpp) ------------------------------------------
    Drive NewDiskette();  // empty and formatted, all of it free
    std::string TakeDisketteOut(std::string_view name);
    void PutDisketteIn(std::string_view name);
    // Swaps whose point of the script the program has reached.
    void ApplyDueSwaps();

    // --- handles (dos_files.cpp) -------------------------------------------------------------
    Handle* FindHandle(uint16_t handle);
    zw::DosResult ReadHandle(uint16_t handle, uint8_t* buffer, uint16_t count);
    zw::DosResult WriteHandle(uint16_t handle, const uint8_t* buffer, uint16_t count);
    // Closing a handle that wrote records the file's size in its directory entry.
    void Commit(Handle& handle);
    // The power went: every file written through a handle not yet closed has the size its
    // directory entry holds (the old size, 0 after a create); clusters it grew into are
    // lost, in use but in no file, as CHKDSK would find them. Bytes written within that
    // size stay written.
    void ForgetUnclosedWrites();
    bool WriteProtected(const Drive& drive) const {
        return drive.letter == 'A' && settings.diskette == Diskette::WriteProtected;
    }

    // --- the trees (file_system.cpp) ---------------------------------------------------------
    Drive* FindDrive(char letter);
    // The drive a DOS call may use: error 15 for none, 21 for an empty drive.
    Drive* UsableDrive(char letter, uint16_t& error);
    void Register(const std::shared_ptr<Node>& directory);
    void Unregister(Node& node);
    std::shared_ptr<Node> NewDirectory(const std::string& name, uint8_t attributes);
    void Attach(Drive& drive, Node& parent, std::shared_ptr<Node> child);
    void Detach(Drive& drive, Node& parent, const std::shared_ptr<Node>& child);
    void Resize(Drive& drive, Node& file, size_t size);
    uint32_t ClustersOf(const Drive& drive, const Node& node) const;
    // Whether a new entry cannot go into directory: a root has a fixed number of entries
    // (the volume label takes one), a subdirectory grows.
    bool DirectoryFull(const Drive& drive, const Node& directory) const;
    // Every directory's entries in name order, as a PC loaded from its folder has them.
    void SortDirectories();
};

// --- paths (file_system.cpp) ---------------------------------------------------------------

// A DOS path taken apart: its drive, the directory it names (walked from the root, "." and
// ".." applied) and its last name as written (upper-cased, not yet checked).
struct ParsedPath {
    char drive = 0;
    std::vector<std::string> directories;  // canonical names from the root
    std::string last;                      // "" when the path ends at a directory
};

// Error 3 for a malformed path; the drive is not checked here.
bool ParsePath(const Pc::State& state, std::string_view path, ParsedPath& out, uint16_t& error);

// The directory the parsed path's directories lead to, or nullptr (error 3).
std::shared_ptr<Node> WalkDirectories(Drive& drive, const std::vector<std::string>& names);
std::shared_ptr<Node> FindChild(const Node& directory, std::string_view name);

// Where a DOS call lands: the drive, the parent directory and the canonical last name.
struct Place {
    Drive* drive = nullptr;
    std::shared_ptr<Node> parent;
    ParsedPath path;
    std::string name;                 // canonical last name, "" if the path ends at a directory
    std::shared_ptr<Node> existing;   // the entry of that name, if any
};

// Resolves path for a call. A last name that is no valid 8.3 name (wildcards included) or a
// path of nothing but a drive gives lastNameError: MS-DOS's open, create and exec pass the
// name parser's error 2 on, every other path call turns a bad path into 3. A drive that does
// not exist is error 3 too; an empty diskette or CD-ROM drive error 21.
bool Locate(Pc::State& state, std::string_view path, Place& out, uint16_t& error,
            uint16_t lastNameError);

// Locate's error, or body(place) on the place the path names.
template <class Body>
zw::DosResult AtPlace(Pc::State& state, std::string_view path, uint16_t lastNameError,
                      Body& body) {
    Place place;
    uint16_t error = 0;
    if (!Locate(state, path, place, error, lastNameError)) return zw::DosResult::Failure(error);
    return body(place);
}

template <class Body>
zw::DosResult Pc::State::CallAt(Service service, std::string_view path, uint16_t lastNameError,
                                Body&& body) {
    return Call(service, [&] { return AtPlace(*this, path, lastNameError, body); });
}

template <class Body>
zw::DosResult Pc::State::WriteCallAt(Service service, std::string_view path,
                                     uint16_t lastNameError, Body&& body) {
    return WriteCall(service, [&] { return AtPlace(*this, path, lastNameError, body); });
}

// A character device the name opens instead of a file ("NUL", "CON", "SMARTAAR"), or "".
std::string DeviceName(const Pc::State& state, std::string_view canonicalName);

// Host-side path to node, no rules: nullptr when missing.
std::shared_ptr<Node> HostFind(const Pc::State& state, std::string_view dosPath,
                               Drive** driveOut = nullptr);

}  // namespace sim
