/*
 * Runs a power-up from its start to its end. Both ways of starting raise Activated and then launch
 * two coroutines on the caller's behaviour, one for the effect and one for the clock. The two meet
 * only in the running flag: the clock ends by calling Stop, which clears it, and the effect task
 * undoes its work once it sees that.
 */
#include <typeinfo>

#include "engine/core/time.hpp"
#include "framework/save/save_object.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"

namespace Player::Powerup {

void PowerupData::Begin(Engine::Behaviour& parent) {
    // Raised before the tasks start, because the effect loops run only while it is set.
    _executing = true;
    parent.StartCoroutine(ActionUpdate());
    parent.StartCoroutine(TimeCounter());
}

void PowerupData::Execute(Engine::Behaviour& parent) {
    if (_executing || Amount() == 0) return;
    // Listeners are called before the count drops and before the running flag is set: with 3 left
    // they still read 3, and 2 remain afterwards.
    Activated();
    SetAmount(Amount() - 1);
    Begin(parent);
}

void PowerupData::TutorialExecute(Engine::Behaviour& parent) {
    if (_executing) return;
    Activated();
    Begin(parent);
}

void PowerupData::Stop() {
    if (!_executing) return;
    // Cleared before the event, so a listener that calls Stop again returns at once. The effect
    // itself is undone later, when its task next resumes.
    _executing = false;
    Deactivated();
}

void PowerupData::UpdateRemindTime(float percent) {
    if (UpdateTimer.HasListeners()) UpdateTimer(percent);
}

// Ends after one yield without calling Stop, so a kind that keeps this version runs until
// something else stops it.
Engine::IEnumerator PowerupData::TimeCounter() { co_yield nullptr; }

Engine::IEnumerator TimedPowerupData::TimeCounter() {
    float left = _duration;
    // Not watching the running flag: an early stop leaves this counting to an end that does nothing.
    while (left > 0.0f) {
        co_yield nullptr;
        left -= Engine::Time::deltaTime();
        // With a duration of 20 and 5 seconds left this reports 0.25.
        UpdateRemindTime(_duration > 0.0f ? left / _duration : 0.0f);
    }
    Stop();
}

void PowerupData::OnEnable() {
    ItemData::OnEnable();
    _tutorialDone = false;
    _executing = false;
}

void PowerupData::OnDisable() {
    ItemData::OnDisable();
    _tutorialDone = false;
    _executing = false;
}

void PowerupData::SaveTo(SaveObject& saveObject, SaveDocument& /*documet*/) { saveObject.Set(SaveTag::TutorialDone, _tutorialDone); }

void PowerupData::LoadFrom(const SaveObject& saveObject, SaveDocument& /*document*/) {
    _tutorialDone = HVFramework::Core::SaveValue::AsBool(saveObject.Get(SaveTag::TutorialDone, false));
}

PowerupData* PowerupData::GetDataFromEnum(Powerups kind) {
    if (kind != Powerups::Precision && kind != Powerups::Slowmo && kind != Powerups::TargetHelper) return nullptr;
    ::User::Profile* profile = App::User();
    if (!profile) return nullptr;
    for (const Engine::Ref<ItemData>& item : profile->Inventory().Items()) {
        // The cast gives null for an empty entry as well as for other items, so both are skipped.
        auto* powerup = dynamic_cast<PowerupData*>(item.get());
        if (!powerup || powerup->Kind() != kind) continue;
        // The exact class: a derived kind of the same value does not count.
        const bool exact = (kind == Powerups::Precision && typeid(*powerup) == typeid(PowerupBullet)) ||
                           (kind == Powerups::Slowmo && typeid(*powerup) == typeid(PowerupSlowMotion)) ||
                           (kind == Powerups::TargetHelper && typeid(*powerup) == typeid(PowerupTargetHelper));
        if (exact) return powerup;
    }
    return nullptr;
}

}  // namespace Player::Powerup
