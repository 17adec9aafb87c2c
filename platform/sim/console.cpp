// The console: 80 x 25 cells of character and attribute, the cursor, keys from a script
// (or a live source once it is used up) and the virtual clock that delays move.
#include "platform/sim/sim_state.h"

namespace sim {

using namespace zw;

void Pc::SetKeys(std::vector<uint8_t> codes) {
    state_->keys.assign(codes.begin(), codes.end());
    state_->keysTaken = 0;
}
size_t Pc::KeysLeft() const { return state_->keys.size(); }
void Pc::SetKeySource(std::function<std::optional<uint8_t>(bool)> source) {
    state_->keySource = std::move(source);
}
void Pc::SetDelayHook(std::function<void(uint16_t)> hook) { state_->delayHook = std::move(hook); }

std::array<uint16_t, 80 * 25> Pc::Screen() const { return state_->screen; }
uint8_t Pc::CursorColumn() const { return state_->cursorColumn; }
uint8_t Pc::CursorRow() const { return state_->cursorRow; }
uint16_t Pc::CursorShape() const { return state_->cursorShape; }
uint64_t Pc::ClockMilliseconds() const { return state_->clockMs; }

void Pc::PutCell(uint8_t column, uint8_t row, uint8_t character, uint8_t attribute) {
    (void)state_->Begin(Service::PutCell);
    if (column < 80 && row < 25)
        state_->screen[row * 80u + column] = static_cast<uint16_t>(character | attribute << 8);
}

uint16_t Pc::GetCell(uint8_t column, uint8_t row) {
    (void)state_->Begin(Service::GetCell);
    return column < 80 && row < 25 ? state_->screen[row * 80u + column] : 0;
}

void Pc::SetCursorPosition(uint8_t column, uint8_t row) {
    (void)state_->Begin(Service::SetCursorPosition);
    state_->cursorColumn = column;
    state_->cursorRow = row;
}

void Pc::SetCursorShape(uint16_t cx) {
    (void)state_->Begin(Service::SetCursorShape);
    state_->cursorShape = cx;
}

uint8_t Pc::ReadKey() {
    (void)state_->Begin(Service::ReadKey);
    state_->ApplyDueSwaps();
    if (state_->keys.empty() && state_->keySource) {
        if (const auto key = state_->keySource(true)) state_->keys.push_back(*key);
    }
    if (state_->keys.empty()) throw RunStop{{Outcome::Kind::KeysRanOut}};
    const uint8_t key = state_->keys.front();
    state_->keys.pop_front();
    ++state_->keysTaken;
    return key;
}

bool Pc::IsKeyWaiting() {
    (void)state_->Begin(Service::IsKeyWaiting);
    state_->ApplyDueSwaps();
    if (state_->keys.empty() && state_->keySource) {
        if (const auto key = state_->keySource(false)) state_->keys.push_back(*key);
    }
    return !state_->keys.empty();
}

void Pc::Delay(uint16_t milliseconds) {
    (void)state_->Begin(Service::Delay);
    state_->clockMs += milliseconds;
    if (state_->delayHook) state_->delayHook(milliseconds);
    if (state_->clockMs > kHangClockMs) throw RunStop{{Outcome::Kind::Hung}};
}

}  // namespace sim
