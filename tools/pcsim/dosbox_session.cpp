// One program run on a PC in DOSBox, from staging to taking back the disk.
#include "tools/pcsim/dosbox_session.h"

#include "tools/pcsim/dosbox_config.h"
#include "tools/pcsim/dosbox_files.h"
#include "tools/pcsim/dosbox_process.h"
#include "tools/pcsim/dosbox_stage.h"

namespace pcsim::dosbox {
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kCylinderBytes = 16 * 63 * 512;
constexpr uint32_t kBootSectorOffset = 63 * 512;  // cylinder 0, head 1, sector 1
const std::vector<const char*> kHelpers = {"ZWRUN.COM", "ZWC4MAP.COM", "ZWKEYEND.COM",
                                           "ZWCLOBBR.COM"};

// The volume label as the PC's find first with mask 08h gives it ("NAME.EXT" -> 11 bytes
// without the dot, trailing blanks dropped); "" for none.
std::string VolumeLabel(sim::Pc& pc, char letter) {
    zw::Dta dta{};
    const std::string pattern = std::string{letter} + ":\\*.*";
    if (!pc.FindFirst(pattern.c_str(), zw::kAttrVolumeLabel, dta).ok()) return "";
    if (!(dta.attribute & zw::kAttrVolumeLabel)) return "";
    std::string name(dta.name);
    const size_t dot = name.find('.');
    if (dot != std::string::npos) {
        std::string base = name.substr(0, dot);
        base.resize(8, ' ');
        name = base + name.substr(dot + 1);
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // The DOSBox shell would split a label at a blank.
    return name.find(' ') == std::string::npos ? name : "";
}

// The image DOSBox attaches: the PC's own hd0 file, or a blank one of 6 cylinders with the
// PC's boot sector when the PC has no file.
unsigned StageHardDisk(const sim::Pc& pc, const fs::path& from, const fs::path& to) {
    std::optional<std::string> image = from.empty() ? std::nullopt : ReadIfThere(from);
    if (!image) {
        image = std::string(6 * kCylinderBytes, '\0');
        const auto sector = pc.ReadBootSector();
        image->replace(kBootSectorOffset, sector.size(),
                       reinterpret_cast<const char*>(sector.data()), sector.size());
    }
    WriteStaged(to, *image);
    return static_cast<unsigned>(image->size() / kCylinderBytes);
}

void TakeBackBootSector(sim::Pc& pc, const fs::path& image) {
    const std::optional<std::string> bytes = ReadIfThere(image);
    if (!bytes || bytes->size() < kBootSectorOffset + 512) return;
    std::array<uint8_t, 512> sector;
    for (size_t i = 0; i < sector.size(); ++i)
        sector[i] = static_cast<uint8_t>((*bytes)[kBootSectorOffset + i]);
    if (sector != pc.ReadBootSector()) pc.WriteBootSector(sector);
}

void NoteSettingsDosboxCannotShow(const sim::Settings& s, std::vector<std::string>& warnings) {
    if (s.smartdrv != sim::Smartdrv::None)
        warnings.push_back("DOSBox has no SMARTDRV: the setting is not imitated");
    if (s.diskette == sim::Diskette::WriteProtected)
        warnings.push_back("DOSBox cannot write-protect a diskette: A: is writable there");
    if (s.displayCombination != 0x08)
        warnings.push_back("DOSBox always answers int 10h/1Ah with a VGA");
    if (s.modelByte != 0xFC) warnings.push_back("DOSBox keeps its own model byte");
    if (s.ramDrive) warnings.push_back("the RAM drive is mounted as an ordinary drive");
}

std::string StagedCwd(const std::string& cwd) {
    std::string staged = HostName(cwd);
    if (staged.size() >= 2 && staged[1] == ':') staged[0] = static_cast<char>(staged[0] & ~0x20);
    if (staged.size() < 3) staged = staged.substr(0, 2) + "\\";
    return staged;
}

}  // namespace

Result RunInDosbox(sim::Pc& pc, const Job& job) {
    Result result;
    if (job.tail.size() > 126) {
        result.message = "the command tail is longer than 126 characters";
        return result;
    }
    result.message = MissingHelper(kHelpers);
    if (!result.message.empty()) return result;
    const fs::path helpers = DosProgramFolder();
    NoteSettingsDosboxCannotShow(pc.settings(), result.warnings);
    const CommandInterpreterStandIn standIn(pc, job);

    RunFolder run("zwdosbox");
    const fs::path& root = run.path();
    Staging staging(root / "pins");
    Autoexec autoexec;
    const sim::Settings& settings = pc.settings();
    for (char letter = 'A'; letter < kProgramDrive - 1; ++letter) {
        const bool cdrom = settings.cdromFirst && letter >= settings.cdromFirst &&
                           letter < settings.cdromFirst + settings.cdromCount;
        const bool disk = pc.HasDrive(letter) &&
                          (letter != 'A' || settings.diskette != sim::Diskette::None);
        if (!disk && !cdrom) continue;
        Mount mount;
        mount.letter = letter;
        mount.host = root / (std::string("drive-") + letter);
        if (disk) {
            staging.Stage(pc, letter, mount.host);
            mount.freeData = pc.GetDiskFreeData(static_cast<uint8_t>(letter - 'A' + 1));
            if (mount.freeData->ax == 0xFFFF) mount.freeData.reset();
            mount.label = VolumeLabel(pc, letter);
        } else {
            fs::create_directory(mount.host);
        }
        if (cdrom) mount.type = Mount::Type::CdRom;
        else if (letter == 'A' || letter == 'B') mount.type = Mount::Type::Floppy;
        autoexec.mounts.push_back(std::move(mount));
    }

    autoexec.hd0 = root / "hd0.img";
    autoexec.hd0Cylinders = StageHardDisk(pc, job.hd0, autoexec.hd0);
    const uint16_t version = pc.GetVersion();
    autoexec.dosMajor = static_cast<uint8_t>(version & 0xFF);
    autoexec.dosMinor = static_cast<uint8_t>(version >> 8);

    autoexec.programFolder = root / "program";
    fs::create_directory(autoexec.programFolder);
    const std::string program = job.program.filename().string();
    fs::copy_file(job.program, autoexec.programFolder / program);
    WriteStaged(autoexec.programFolder / "JOB.BIN", RunnerJob(kProgramDrive, program, job.tail));
    for (const char* helper : kHelpers)
        fs::copy_file(helpers / helper, autoexec.programFolder / helper);
    WriteStaged(autoexec.programFolder / "KEYS.BIN",
               std::string(job.keys.begin(), job.keys.end()));
    autoexec.cwd = StagedCwd(job.cwd);
    autoexec.clobberRegisters = job.clobberRegisters;

    const fs::path config = root / "dosbox.conf";
    WriteStaged(config, DosboxConfig(autoexec));
    fs::create_directory(root / "home");
    const fs::path log = root / "dosbox.log";
    const ProcessEnd end = RunDosbox(config, log, root / "home", job.limit);

    staging.TakeBack(pc);
    TakeBackBootSector(pc, autoexec.hd0);

    if (!end.started) {
        result.message = "DOSBox could not be started (is the dosbox package installed?)";
        return result;
    }
    const std::string output = ReadIfThere(log).value_or("");
    const std::optional<std::string> status = ReadIfThere(autoexec.programFolder / "STATUS.BIN");
    const std::optional<std::string> screen = ReadIfThere(autoexec.programFolder / "SCREEN.BIN");
    if (output.find("Reboot requested") != std::string::npos) {
        result.kind = Result::Kind::Restarted;
        return result;
    }
    if (end.stopped) {
        result.kind = Result::Kind::Hung;
        result.message = "DOSBox still ran after " + std::to_string(job.limit.count()) +
                         " ms and was stopped";
        return result;
    }
    if (!status || status->size() < 5) {
        result.message = "DOSBox ended without a result from the runner:\n" + output;
        return result;
    }
    const auto byte = [&](size_t i) { return static_cast<uint8_t>((*status)[i]); };
    if ((*status)[0] == 'F') {
        result.message = "DOSBox could not start " + program + ": error " +
                         std::to_string(byte(1) | byte(2) << 8);
        return result;
    }
    if (screen && screen->size() == 4000) result.screen = screen;
    result.status = byte(1);
    result.kind = result.status == 255 ? Result::Kind::KeysRanOut : Result::Kind::Exited;
    const size_t taken = byte(3) | byte(4) << 8;
    result.keysLeft = taken < job.keys.size() ? job.keys.size() - taken : 0;
    result.stack = StackReportIn(std::string_view(*status).substr(5));
    return result;
}

}  // namespace pcsim::dosbox
