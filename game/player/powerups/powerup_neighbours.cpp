#include "game/player/powerups/powerup_neighbours.hpp"

#include "engine/core/reset_hooks.hpp"
#include "game/state/app/app.hpp"

namespace Player::Powerup {

namespace {
struct Installed {
    RecordingPowerupRunner recording;
    IPowerupRunner* runner = nullptr;
};
Installed& State() {
    static Installed installed;
    return installed;
}
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Player.Powerup.Neighbours", [] {
    State().recording = RecordingPowerupRunner{};
    State().runner = nullptr;
});
}  // namespace

bool StandInStoreItemPack::ContainsItemOfType(const std::type_info& type) const {
    for (const Engine::Ref<Engine::ScriptableObject>& item : _items) {
        const Engine::ScriptableObject* held = item.get();
        if (!held) continue;
        const Engine::ScriptableObject& object = *held;
        if (typeid(object) == type) return true;
    }
    return false;
}

void StandInStoreItemPack::Buy() {
    Hub::IStoreManager* store = App::Store();
    if (!store || !_pack) return;
    store->Buy(_pack.get(), [](Store::BuyResult) {}, Store::Currency::Soft, 1);
}

PowerupData* RecordingPowerupRunner::FindPowerup(const std::string& uniqueId) {
    for (const auto& [id, powerup] : items)
        if (id == uniqueId) return powerup;
    return nullptr;
}
std::string RecordingPowerupRunner::TutorialKey(const PowerupData& powerup) const {
    auto found = state.find(&powerup);
    return found == state.end() ? std::string{} : found->second.tutorialKey;
}
bool RecordingPowerupRunner::TutorialDone(const PowerupData& powerup) const {
    auto found = state.find(&powerup);
    return found != state.end() && found->second.tutorialDone;
}
bool RecordingPowerupRunner::Executing(const PowerupData& powerup) const {
    auto found = state.find(&powerup);
    return found != state.end() && found->second.executing;
}

IPowerupRunner& PowerupRunner() { return State().runner ? *State().runner : State().recording; }
void InstallPowerupRunner(IPowerupRunner* runner) { State().runner = runner; }
RecordingPowerupRunner& RecordedPowerupRunner() { return State().recording; }

}  // namespace Player::Powerup
