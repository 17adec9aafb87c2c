// Driving the switch engine on a simulated PC: the start check's part (the system recognised
// from the sector) done here, then the engine with the chosen system.
#pragma once

#include <string>

#include "common/disk/system_recognition.h"
#include "platform/sim/pc.h"
#include "simulation/profiles/profiles.h"
#include "platform/sim/run.h"
#include "switcher/error_screens.h"
#include "switcher/switch_engine.h"
#include "switcher/switcher.h"

namespace switchkit {

inline const std::string kBootDos = "C:\\SYSTEME\\BOOT-DOS.\xC4\xC4\xC4";
inline const std::string kBootW95 = "C:\\SYSTEME\\BOOT-W95.\xC4\xC4\xC4";
inline const std::string kMarker = "C:\\SYSTEME\\WECHSLE";

inline sim::Pc Profile(const char* name) {
    sim::Pc pc;
    sim::MakeProfile(name, pc);
    return pc;
}

// The engine as the boot menu starts it, after a start check that read the sector.
inline void SwitchProgram(zw::Machine& m) {
    zw::Switcher s(m);
    s.sector.Zero();
    s.startMode = zw::kBootMode;
    s.currentSystem = zw::RecogniseSystem(m, s.sector, zw::kSwitcherSystemTexts, s.systemText,
                                          s.dosVersion);
    // As the start check: a sector it does not recognise (a read that failed) ends the program.
    if (s.currentSystem != zw::kSystemMsDos && s.currentSystem != zw::kSystemWindows95)
        zw::ShowSystemErrorScreen(s);
    s.chosenSystem = s.currentSystem == zw::kSystemMsDos ? zw::kSystemWindows95 : zw::kSystemMsDos;
    zw::CarryOutSwitch(s);
}

inline sim::Outcome Switch(sim::Pc& pc, const char* keys = "") {
    sim::RunOptions options;
    sim::ParseKeys(keys, options.keys);
    return sim::RunProgram(pc, SwitchProgram, options);
}

inline std::string Bytes(const std::array<uint8_t, 512>& sector) {
    return std::string(reinterpret_cast<const char*>(sector.data()), sector.size());
}

}  // namespace switchkit
