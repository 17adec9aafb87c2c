// Running the renewal (F5) and the uninstall (F6) on the simulated PC: a Repair built with the
// values the status screen would have found on that disk, started from C:\SYSTEME or from
// the rescue floppy's A:\SYSTEME, and the checks the action tests and power-cut tests share.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "common/disk/boot_sector.h"
#include "common/disk/catalogue.h"
#include "common/disk/system_recognition.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "repair/renew_all_data.h"
#include "repair/repair.h"
#include "repair/uninstall_all.h"
#include "simulation/sweeps/boot_at_once.h"

namespace repair_kit {

inline std::string Str(zw::TextView t) { return std::string(t.data(), t.size()); }

inline sim::Pc Profile(const std::string& name, bool floppyIn) {
    sim::Pc pc;
    if (!sim::MakeProfile(name, pc)) throw std::invalid_argument("no profile " + name);
    if (floppyIn && name != "plain") pc.PutDisketteIn("RESCUE");
    return pc;
}

inline zw::SystemCode SectorSystem(const sim::Pc& pc) {
    zw::SectorBuffer sector;
    const auto bytes = pc.ReadBootSector();
    for (size_t i = 0; i < bytes.size(); ++i) sector.bytes[i] = bytes[i];
    return zw::RecogniseSectorText(sector);
}

// What the status report tells of this disk, looked at from the host: the directory state of
// the trees, the saves complete on the data drive.
inline void Report(const sim::Pc& pc, zw::Repair& r) {
    const auto has = [&](const std::string& path) { return pc.HostAttributes(path).has_value(); };
    const bool old = has("C:\\DOS") && has("C:\\WINDOWS") && pc.HostList("C:\\WINDOWS\\COMMAND").empty();
    // C:\WIN-95\COMMAND needs two entries to count as set up, D:\WIN-95\COMMAND one.
    const auto installed = [&](char d) {
        return pc.HostList(std::string(1, d) + ":\\WIN-95\\COMMAND").size() >= (d == 'C' ? 2u : 1u);
    };
    const auto prepared = [&](char d) {
        return has(std::string(1, d) + ":\\DOS-7") && has(std::string(1, d) + ":\\WIN-95");
    };
    r.dirState = !old                                 ? zw::kRepairDirsError
                 : prepared('D')                      ? (installed('D') ? zw::kRepairDirsInstalledD : zw::kRepairDirsPreparedD)
                 : prepared('C')                      ? (installed('C') ? zw::kRepairDirsInstalledC : zw::kRepairDirsPreparedC)
                                                      : zw::kRepairDirsOldOnly;
    const std::string dir = std::string(1, r.dataDrive) + ":\\SYSTEME\\";
    const auto complete = [&](const zw::Slot* set, int count, const char* boot) {
        if (!has(dir + boot)) return false;
        for (int i = 0; i < count; ++i) {
            const std::string name = Str(set[i].backup).substr(11);
            if (!has(dir + name) && !(set[i].optional && has(dir + name + "R"))) return false;
        }
        return true;
    };
    const bool dos = complete(zw::kDosSet, zw::kDosSlotCount, "BOOT-DOS.\xC4\xC4\xC4");
    const bool w95 = complete(zw::kW95Set, zw::kW95SlotCount, "BOOT-W95.\xC4\xC4\xC4");
    r.dosSavesComplete = dos;
    r.backupState = static_cast<zw::BackupState>((dos ? 1 : 0) | (w95 ? 2 : 0));
    if (r.dirState <= zw::kRepairDirsWin95OverOld) r.backupState = zw::kBackupsNone;
    r.systemCode = SectorSystem(pc);
}

enum class Action { kRenew, kUninstall };

inline sim::ProgramEntry Program(Action action, const std::string& start,
                                 const std::function<void(zw::Repair&)>& adjust = {}) {
    return [=](zw::Machine& m) {
        zw::Repair r(m);
        r.dataDrive = start[0];
        r.startDirectory.AppendTruncating(start.c_str());
        Report(static_cast<sim::Pc&>(m), r);
        if (adjust) adjust(r);
        if (action == Action::kRenew)
            zw::RenewAllData(r);
        else
            zw::UninstallAll(r);
    };
}

inline sim::RunOptions Options(const std::string& start, const char* keys) {
    sim::RunOptions options;
    options.cwd = start;
    if (!sim::ParseKeys(keys, options.keys)) throw std::invalid_argument(std::string("keys ") + keys);
    return options;
}

inline sim::Outcome RunAction(sim::Pc& pc, Action action, const std::string& start,
                        const char* keys = "J N",
                        const std::function<void(zw::Repair&)>& adjust = {}) {
    return sim::RunProgram(pc, Program(action, start, adjust), Options(start, keys));
}

// Switched on with no diskette in A:; the programs of its start files end at once.
inline pcsim::BootReport Boot(sim::Pc& pc) {
    if (pc.settings().diskette != sim::Diskette::None) pc.TakeDisketteOut();
    return kit::BootWithProgramsEndingAtOnce(pc);
}

}  // namespace repair_kit
