// Placeholder bodies so the library links while the simulator is written.
#include "platform/sim/pc.h"
#include "platform/sim/profiles.h"
#include "platform/sim/run.h"

namespace sim {
Pc Pc::LoadFolder(const std::filesystem::path&) { return Pc(); }
void Pc::SaveFolder(const std::filesystem::path&) const {}
bool Pc::ApplySetting(std::string_view, std::string_view, std::string&) { return false; }
bool MakeProfile(std::string_view, Pc&) { return false; }
std::vector<std::string_view> ProfileNames() { return {"plain", "prepared-c", "prepared-d", "complete-dos", "complete-w95"}; }
std::array<uint8_t, 512> MsDosBootSector() { return {}; }
std::array<uint8_t, 512> Windows95BootSector() { return {}; }
}  // namespace sim
