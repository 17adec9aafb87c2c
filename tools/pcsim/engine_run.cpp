// What the machine engines share.
#include "tools/pcsim/engine_run.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#ifndef ZW_DOS_DIR
#error "ZW_DOS_DIR (the build's folder of DOS programs and helpers) must be defined"
#endif

namespace pcsim {
namespace fs = std::filesystem;

std::array<uint16_t, 80 * 25> ScreenCells(const std::string& bytes) {
    std::array<uint16_t, 80 * 25> cells{};
    for (size_t i = 0; i < cells.size() && 2 * i + 1 < bytes.size(); ++i)
        cells[i] = static_cast<uint16_t>(static_cast<uint8_t>(bytes[2 * i]) |
                                         static_cast<uint8_t>(bytes[2 * i + 1]) << 8);
    return cells;
}

std::optional<StackReport> StackReportIn(std::string_view area) {
    if (area.size() < 6 || area[0] != 'Z' || area[1] != 'S') return std::nullopt;
    const auto word = [&](size_t at) {
        return static_cast<uint16_t>(static_cast<uint8_t>(area[at]) |
                                     static_cast<uint8_t>(area[at + 1]) << 8);
    };
    return StackReport{word(2), word(4)};
}

std::optional<uint16_t> ChildFreeParagraphsIn(std::string_view area) {
    if (area.size() < 12 || area[8] != 'M' || area[9] != 'F') return std::nullopt;
    return static_cast<uint16_t>(static_cast<uint8_t>(area[10]) | static_cast<uint8_t>(area[11]) << 8);
}

std::chrono::milliseconds RunLimit() {
    const char* seconds = std::getenv("PCSIM_RUN_LIMIT");
    const long value = seconds ? std::atol(seconds) : 0;
    return value > 0 ? std::chrono::seconds(value) : std::chrono::seconds(60);
}

fs::path DosProgramFolder() {
    const char* dir = std::getenv("PCSIM_DOS_DIR");
    return dir && *dir ? fs::path(dir) : fs::path(ZW_DOS_DIR);
}

std::string MissingHelper(const std::vector<const char*>& names) {
    const fs::path helpers = DosProgramFolder();
    for (const char* helper : names)
        if (!fs::exists(helpers / helper))
            return std::string(helper) + " is not built (looked in " + helpers.string() + ")";
    return "";
}

namespace {
constexpr const char* kCommandInterpreter = "C:\\DOS\\COMMAND.COM";
}  // namespace

CommandInterpreterStandIn::CommandInterpreterStandIn(sim::Pc& pc, const EngineJob& job)
    : pc_(pc) {
    if (job.program.filename() != "ERSTLAUF.EXE") return;
    std::ifstream in(DosProgramFolder() / "ZWSYS.EXE", std::ios::binary);
    const std::optional<uint8_t> attributes = pc.HostAttributes(kCommandInterpreter);
    if (!in || !attributes) return;
    bytes_ = pc.HostReadFile(kCommandInterpreter);
    attributes_ = *attributes;
    pc.HostWriteFile(kCommandInterpreter,
                     std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()),
                     attributes_);
}

CommandInterpreterStandIn::~CommandInterpreterStandIn() {
    if (bytes_) pc_.HostWriteFile(kCommandInterpreter, *bytes_, attributes_);
}

}  // namespace pcsim
