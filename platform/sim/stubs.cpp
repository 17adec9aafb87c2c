// Placeholder bodies so the library links while the simulator is written.
#include "platform/sim/pc.h"
#include "platform/sim/profiles.h"
#include "platform/sim/run.h"

namespace sim {
struct Pc::State { Settings settings; std::array<uint16_t, 2000> screen{}; };
Pc::Pc() : state_(std::make_unique<State>()) {}
Pc::~Pc() = default;
Pc::Pc(Pc&&) noexcept = default;
Pc& Pc::operator=(Pc&&) noexcept = default;
Pc Pc::LoadFolder(const std::filesystem::path&) { return Pc(); }
void Pc::SaveFolder(const std::filesystem::path&) const {}
void Pc::AddDrive(char, DriveGeometry, uint32_t) {}
bool Pc::HasDrive(char) const { return false; }
void Pc::SetFreeBytes(char, uint32_t) {}
uint32_t Pc::FreeBytes(char) const { return 0; }
void Pc::HostMkdir(std::string_view) {}
void Pc::HostWriteFile(std::string_view, std::string_view, uint8_t) {}
std::optional<std::string> Pc::HostReadFile(std::string_view) const { return std::nullopt; }
std::optional<uint8_t> Pc::HostAttributes(std::string_view) const { return std::nullopt; }
void Pc::HostSetAttributes(std::string_view, uint8_t) {}
void Pc::HostRemove(std::string_view) {}
std::vector<Entry> Pc::HostList(std::string_view) const { return {}; }
void Pc::HostSetVolumeLabel(char, std::string_view) {}
std::array<uint8_t, 512> Pc::ReadBootSector() const { return {}; }
void Pc::WriteBootSector(const std::array<uint8_t, 512>&) {}
Settings& Pc::settings() { return state_->settings; }
const Settings& Pc::settings() const { return state_->settings; }
void Pc::SetCommandTail(std::string_view) {}
void Pc::SetKeys(std::vector<uint8_t>) {}
size_t Pc::KeysLeft() const { return 0; }
void Pc::SetKeySource(std::function<std::optional<uint8_t>(bool)>) {}
void Pc::SetDelayHook(std::function<void(uint16_t)>) {}
std::array<uint16_t, 80 * 25> Pc::Screen() const { return state_->screen; }
uint8_t Pc::CursorColumn() const { return 0; }
uint8_t Pc::CursorRow() const { return 0; }
uint16_t Pc::CursorShape() const { return 0; }
uint64_t Pc::ClockMilliseconds() const { return 0; }
void Pc::FailCall(Service, unsigned, uint16_t, bool) {}
void Pc::CutPowerAfterWrites(unsigned) {}
unsigned Pc::CallCount(Service) const { return 0; }
uint16_t Pc::ResetFlag() const { return 0; }
uint8_t Pc::GetCurrentDrive() { return 2; }
void Pc::SetCurrentDrive(uint8_t) {}
zw::DosResult Pc::GetCurrentDirectory(uint8_t, char out[64]) { out[0] = 0; return zw::DosResult::Success(); }
zw::DosResult Pc::ChangeDirectory(const char*) { return zw::DosResult::Failure(3); }
zw::DosResult Pc::MakeDirectory(const char*) { return zw::DosResult::Failure(3); }
zw::DosResult Pc::RemoveDirectory(const char*) { return zw::DosResult::Failure(3); }
zw::DosResult Pc::FindFirst(const char*, uint8_t, zw::Dta&) { return zw::DosResult::Failure(18); }
zw::DosResult Pc::FindNext(zw::Dta&) { return zw::DosResult::Failure(18); }
zw::Regs Pc::GetDiskFreeData(uint8_t) { return {0xFFFF, 0, 0, 0}; }
zw::DosResult Pc::GetAttributes(const char*) { return zw::DosResult::Failure(2); }
zw::DosResult Pc::SetAttributes(const char*, uint8_t) { return zw::DosResult::Failure(2); }
zw::DosResult Pc::CreateFile(const char*, uint8_t) { return zw::DosResult::Failure(3); }
zw::DosResult Pc::OpenFile(const char*, uint8_t) { return zw::DosResult::Failure(2); }
zw::DosResult Pc::ReadFile(uint16_t, void*, uint16_t) { return zw::DosResult::Failure(6); }
zw::DosResult Pc::WriteFile(uint16_t, const void*, uint16_t) { return zw::DosResult::Failure(6); }
zw::DosResult Pc::CloseFile(uint16_t) { return zw::DosResult::Failure(6); }
zw::DosResult Pc::SeekFile(uint16_t, uint8_t, int32_t, uint32_t&) { return zw::DosResult::Failure(6); }
zw::DosResult Pc::RenameFile(const char*, const char*) { return zw::DosResult::Failure(2); }
zw::DosResult Pc::DeleteFile(const char*) { return zw::DosResult::Failure(2); }
zw::DosResult Pc::AllocateMemory(uint16_t, uint16_t& largest) { largest = 0; return zw::DosResult::Failure(8); }
zw::DosResult Pc::FreeMemory(uint16_t) { return zw::DosResult::Failure(9); }
zw::DosResult Pc::ReadFileFar(uint16_t, uint16_t, uint16_t) { return zw::DosResult::Failure(6); }
zw::DosResult Pc::WriteFileFar(uint16_t, uint16_t, uint16_t) { return zw::DosResult::Failure(6); }
uint16_t Pc::GetVersion() { return 0x1606; }
zw::DosResult Pc::Execute(const char*, const char*) { return zw::DosResult::Failure(2); }
bool Pc::GetCtrlBreak() { return false; }
void Pc::SetCtrlBreak(bool) {}
void Pc::Exit(uint8_t) { throw 0; }
zw::DosResult Pc::BiosDisk(uint8_t, uint8_t, uint16_t, uint8_t, uint8_t, uint8_t*) { return zw::DosResult::Failure(0x100); }
void Pc::SetCursorShape(uint16_t) {}
zw::Regs Pc::GetDisplayCombination() { return {0x1A00, 0, 0, 0}; }
zw::Regs Pc::Multiplex(zw::Regs in) { return in; }
void Pc::WriteResetFlag(uint16_t) {}
uint8_t Pc::ReadModelByte() { return 0xFC; }
void Pc::WriteKeyboardControllerPort(uint8_t) {}
void Pc::JumpToResetVector() { throw 0; }
uint8_t Pc::GetCommandTail(char*) { return 0; }
uint16_t Pc::GetTextModeWord() { return 3; }
void Pc::PutCell(uint8_t, uint8_t, uint8_t, uint8_t) {}
uint16_t Pc::GetCell(uint8_t, uint8_t) { return 0x0720; }
void Pc::SetCursorPosition(uint8_t, uint8_t) {}
uint8_t Pc::ReadKey() { throw 0; }
bool Pc::IsKeyWaiting() { return false; }
void Pc::Delay(uint16_t) {}

Outcome RunProgram(Pc&, ProgramEntry, const RunOptions&) { return {}; }
bool ParseKeys(std::string_view, std::vector<uint8_t>&) { return false; }
std::string ScreenAsUtf8(const std::array<uint16_t, 80 * 25>&) { return std::string(25, '\n'); }
std::string ScreenBytes(const std::array<uint16_t, 80 * 25>&) { return std::string(4000, '\0'); }
std::string Cp437ToUtf8(std::string_view s) { return std::string(s); }
bool Utf8ToCp437(std::string_view s, std::string& out) { out = s; return true; }

bool MakeProfile(std::string_view, Pc&) { return false; }
std::vector<std::string_view> ProfileNames() { return {"plain", "prepared-c", "prepared-d", "complete-dos", "complete-w95"}; }
std::array<uint8_t, 512> MsDosBootSector() { return {}; }
std::array<uint8_t, 512> Windows95BootSector() { return {}; }
}  // namespace sim
