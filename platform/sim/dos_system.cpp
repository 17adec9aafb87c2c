// MS-DOS system calls: version, program execution, Ctrl-Break state, program end, memory
// blocks outside the program's segment, the command tail, the break sections and the flush.
#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/sim/command_interpreter.h"
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

namespace {

constexpr uint16_t kErrInvalidBlock = 9;
constexpr uint16_t kFirstFreeSegment = 0x1000;  // conventional memory above the program
constexpr uint16_t kEndOfMemory = 0xA000;

// Windows 95's own MS-DOS says 7.0; it is active while its boot sector is on the disk.
bool Windows95BootSectorOnDisk(const std::array<uint8_t, 512>& sector) {
    static constexpr char kMark[] = "WINBO";
    return std::search(sector.begin() + 20, sector.end(), kMark, kMark + 5) != sector.end();
}

// The bytes of the memory block at segment when it holds count of them, else nullptr.
uint8_t* FarBytes(Pc::State& state, uint16_t segment, uint16_t count) {
    const auto block = state.memory.find(segment);
    return block == state.memory.end() || block->second.size() < count ? nullptr
                                                                        : block->second.data();
}

}  // namespace

uint16_t Pc::GetVersion() {
    (void)state_->Begin(Service::GetVersion);
    if (Windows95BootSectorOnDisk(ReadBootSector())) return 7;  // AL 7, AH 0
    return static_cast<uint16_t>(state_->settings.dosMajor | state_->settings.dosMinor << 8);
}

void Pc::SetExecuteHook(ExecuteHook hook) { state_->executeHook = std::move(hook); }

DosResult Pc::Execute(const char* program, const char* tail) {
    std::string path;
    const DosResult found =
        state_->CallAt(Service::Execute, program, kErrFileNotFound, [&](Place& place) {
            if (!place.existing || place.existing->IsDirectory())
                return DosResult::Failure(kErrFileNotFound);
            path = std::string(1, place.drive->letter) + ":";
            for (const auto& name : place.path.directories) path += "\\" + name;
            path += "\\" + place.name;
            return DosResult::Success(0);
        });
    if (!found.ok()) return found;
    // The child runs once the call has found it, so its own MS-DOS calls count as calls.
    if (state_->executeHook) return state_->executeHook(*this, path, tail);
    if (path.ends_with("\\COMMAND.COM")) return RunCommandInterpreter(*this, tail);
    return DosResult::Success(0);
}

bool Pc::GetCtrlBreak() {
    (void)state_->Begin(Service::GetCtrlBreak);
    return state_->settings.ctrlBreak;
}

void Pc::SetCtrlBreak(bool on) {
    (void)state_->Begin(Service::SetCtrlBreak);
    state_->settings.ctrlBreak = on;
}

// The int 23h handler the real PC installs: it ignores Ctrl-C while the depth is above 0.
void Pc::EnterUnbreakableSection() {
    (void)state_->Begin(Service::EnterUnbreakableSection);
    if (state_->unbreakableDepth++ == 0) state_->Log("int 23h: ignore");
}

void Pc::LeaveUnbreakableSection() {
    (void)state_->Begin(Service::LeaveUnbreakableSection);
    if (state_->unbreakableDepth > 0 && --state_->unbreakableDepth == 0)
        state_->Log("int 23h: act");
}

unsigned Pc::UnbreakableDepth() const { return state_->unbreakableDepth; }

// Every file's data already reaches the trees at each write; nothing is held back to flush.
void Pc::FlushBuffers() {
    (void)state_->Begin(Service::FlushBuffers);
    state_->Log("int 21h/0Dh");
}

void Pc::Exit(uint8_t status) {
    throw RunStop{{Outcome::Kind::Exited, status, false}};
}

void Pc::SetCommandTail(std::string_view tail) { state_->commandTail = tail.substr(0, 126); }

uint8_t Pc::GetCommandTail(char out[128]) {
    std::memcpy(out, state_->commandTail.data(), state_->commandTail.size());
    out[state_->commandTail.size()] = '\0';
    return static_cast<uint8_t>(state_->commandTail.size());
}

// --- memory blocks ---------------------------------------------------------------------------

DosResult Pc::AllocateMemory(uint16_t paragraphs, uint16_t& largest) {
    return state_->Call(Service::AllocateMemory, [&] {
        // First fit over the gaps between the blocks. Every block has its memory control
        // block, one paragraph just below the segment returned, so even blocks of 0
        // paragraphs are blocks of their own; largest tells the biggest block possible.
        largest = 0;
        std::optional<uint32_t> found;
        uint32_t at = kFirstFreeSegment;  // where the next control block may go
        const auto gap = [&](uint32_t end) {
            if (end <= at) return;
            const uint32_t room = end - at - 1;
            largest = static_cast<uint16_t>(std::max<uint32_t>(largest, room));
            if (!found && room >= paragraphs) found = at + 1;
        };
        for (const auto& [segment, bytes] : state_->memory) {
            gap(segment - 1u);
            at = segment + static_cast<uint32_t>(bytes.size() / 16);
        }
        gap(kEndOfMemory);
        if (!found) return DosResult::Failure(kErrNotEnoughMemory);
        state_->memory[static_cast<uint16_t>(*found)].assign(size_t{paragraphs} * 16, 0);
        return DosResult::Success(static_cast<uint16_t>(*found));
    });
}

// A destructor frees its block (HelpLines), so this call never stops the run.
DosResult Pc::FreeMemory(uint16_t segment) {
    return state_->ReleaseCall(Service::FreeMemory, kErrInvalidBlock, [&] {
        if (state_->memory.erase(segment) == 0) return DosResult::Failure(kErrInvalidBlock);
        return DosResult::Success();
    });
}

DosResult Pc::ReadFileFar(uint16_t handle, uint16_t segment, uint16_t count) {
    return state_->Call(Service::ReadFileFar, [&] {
        uint8_t* bytes = FarBytes(*state_, segment, count);
        if (!bytes) return DosResult::Failure(kErrInvalidBlock);
        return state_->ReadHandle(handle, bytes, count);
    });
}

DosResult Pc::WriteFileFar(uint16_t handle, uint16_t segment, uint16_t count) {
    return state_->WriteCall(Service::WriteFileFar, [&] {
        const uint8_t* bytes = FarBytes(*state_, segment, count);
        if (!bytes) return DosResult::Failure(kErrInvalidBlock);
        return state_->WriteHandle(handle, bytes, count);
    });
}

// A move outside the program's own blocks would overwrite MS-DOS on a real PC: here it stops
// the test.
static uint8_t* FarRange(Pc::State& state, uint16_t segment, uint16_t offset, uint16_t count) {
    const auto block = state.memory.find(segment);
    if (block == state.memory.end() || size_t{offset} + count > block->second.size())
        throw std::logic_error("far move outside a memory block");
    return block->second.data() + offset;
}

void Pc::ReadFar(uint16_t segment, uint16_t offset, void* out, uint16_t count) {
    std::memcpy(out, FarRange(*state_, segment, offset, count), count);
}

void Pc::WriteFar(uint16_t segment, uint16_t offset, const void* in, uint16_t count) {
    std::memcpy(FarRange(*state_, segment, offset, count), in, count);
}

}  // namespace sim
