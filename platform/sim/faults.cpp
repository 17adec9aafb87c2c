// Every machine call passes through here: it is counted, may be told to fail or to move its
// bytes garbled, may be the write after which the power goes, and the call count is one of
// the two hang limits. The hardware log is kept here too.
#include "platform/sim/sim_state.h"

namespace sim {

std::optional<uint16_t> Pc::State::Begin(Service service) {
    if (powerOff) throw RunStop{{Outcome::Kind::PowerCut}};
    if (++totalCalls > kHangCalls) throw RunStop{{Outcome::Kind::Hung}};
    CheckBreak(service);
    ++calls[static_cast<size_t>(service)];
    return InjectedError(service);
}

std::optional<uint16_t> Pc::State::BeginRelease(Service service, uint16_t deadError) {
    if (powerOff || totalCalls >= kHangCalls) return deadError;
    ++totalCalls;
    CheckBreak(service, false);
    ++calls[static_cast<size_t>(service)];
    return InjectedError(service);
}

std::optional<uint16_t> Pc::State::InjectedError(Service service) const {
    const auto it = faults.find(service);
    if (it == faults.end()) return std::nullopt;
    const unsigned count = calls[static_cast<size_t>(service)];
    for (const Fault& fault : it->second)
        if (count == fault.nth || (fault.sticky && count > fault.nth)) return fault.error;
    return std::nullopt;
}

bool Pc::State::Garbled(Service service) const {
    const auto it = garbled.find(service);
    return it != garbled.end() && it->second.contains(calls[static_cast<size_t>(service)]);
}

bool IsDosService(Service service) {
    return (service <= Service::FlushBuffers && service != Service::EnterUnbreakableSection &&
            service != Service::LeaveUnbreakableSection) ||
           service == Service::ReadKey || service == Service::IsKeyWaiting;
}

void Pc::State::CheckBreak(Service service, bool mayEnd) {
    if (!IsDosService(service)) return;
    if (dosCallsToBreak != 0 && --dosCallsToBreak == 0) breakPending = true;
    if (!mayEnd) return;
    const bool keyCall = service == Service::ReadKey || service == Service::IsKeyWaiting;
    if (!breakPending || !(settings.ctrlBreak || keyCall)) return;
    breakPending = false;
    Log(unbreakableDepth > 0 ? "int 23h: Ctrl-Break ignored" : "int 23h: Ctrl-Break ends");
    if (unbreakableDepth == 0) throw RunStop{{Outcome::Kind::Exited, 0, false, true}};
}

void Pc::State::Wrote(Service service) {
    writes.push_back(service);
    if (powerCutAfter != 0 && writes.size() >= powerCutAfter) {
        ForgetUnclosedWrites();
        powerOff = true;
        powerCutAfter = 0;
        throw RunStop{{Outcome::Kind::PowerCut}};
    }
}

void Pc::State::Log(std::string entry) {
    if (!hardwareLog.empty() && entry == lastLogEntry) {
        hardwareLog.back() = entry + " x " + std::to_string(++lastLogRepeats);
        return;
    }
    hardwareLog.push_back(entry);
    lastLogEntry = std::move(entry);
    lastLogRepeats = 1;
}

void Pc::FailCall(Service service, unsigned nth, uint16_t error, bool sticky) {
    state_->faults[service].push_back({nth, error, sticky});
}

void Pc::GarbleWrite(unsigned nth) { state_->garbled[Service::WriteFile].insert(nth); }

void Pc::GarbleBiosTransfer(unsigned nth) { state_->garbled[Service::BiosDisk].insert(nth); }

void Pc::CutPowerAfterWrites(unsigned n, CutLeaves leaves) {
    state_->powerCutAfter = n == 0 ? 0 : static_cast<unsigned>(state_->writes.size()) + n;
    state_->cutLeaves = leaves;
    state_->powerOff = false;
}

const std::vector<Service>& Pc::WriteCalls() const { return state_->writes; }

unsigned Pc::CallCount(Service service) const {
    return state_->calls[static_cast<size_t>(service)];
}

void Pc::BreakAtDosCall(unsigned n) {
    state_->dosCallsToBreak = n;
    state_->breakPending = false;
}

uint16_t Pc::ResetFlag() const { return state_->resetFlag; }

const std::vector<std::string>& Pc::HardwareLog() const { return state_->hardwareLog; }

}  // namespace sim
