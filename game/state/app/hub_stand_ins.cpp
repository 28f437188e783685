#include "game/state/app/hub_stand_ins.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/save/save_value.hpp"
#include "game/state/app/app.hpp"

namespace Hub {

std::string StandInNetworkUser::Id() const {
    App* hub = App::Instance();
    return hub ? hub->UserId() : std::string();
}

// The flag is set before the event fires, so listeners already see the new state. A scripted
// failure leaves `registered` as it was, even if true. Nothing is awaited; the co_return is what
// makes this a coroutine.
Engine::IEnumerator StandInNetworkUser::RegisterPlayer() {
    ++registrations;
    if (registrationSucceeds) registered = true;
    UserRegiestered.Invoke(registrationSucceeds, false);
    co_return;
}

HVFramework::Core::SaveValuePtr StandInTournamentManager::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set("Energy", _energy);
    return record;
}

void StandInTournamentManager::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using HVFramework::Core::SaveValue;
    // A missing or non-object record leaves the energy as it is; the type check is also what makes
    // the cast below valid.
    if (!saveValue || saveValue->GetSaveValueType() != HVFramework::Core::SaveValueType::Object) return;
    const auto& record = static_cast<const HVFramework::Core::SaveObject&>(*saveValue);
    // Goes through SetEnergy for its clamp and event: with 5 held, a saved 2 invokes
    // EnergyChanged(5, 2), a saved -3 becomes 0, and a saved 5 raises nothing.
    if (record.Has("Energy")) SetEnergy(SaveValue::AsInt(record.Get("Energy")));
}

void RegisterHubStandInTypes() {
    Engine::RegisterType<StandInMenusNavigator>("Hub.StandInMenusNavigator");
    Engine::RegisterType<StandInOffers>("Hub.StandInOffers");
    Engine::RegisterType<StandInStartupBanners>("Hub.StandInStartupBanners");
    Engine::RegisterType<StandInTournamentManager>("Hub.StandInTournamentManager");
    Engine::RegisterType<StandInModManager>("Hub.StandInModManager");
    Engine::RegisterType<StandInGiftsManager>("Hub.StandInGiftsManager");
    Engine::RegisterType<StandInMenuMusic>("Hub.StandInMenuMusic");
    Engine::RegisterType<StandInFinishLevelRewardVideoInteractor>("Hub.StandInFinishLevelRewardVideoInteractor");
    Engine::RegisterType<StandInSocialManager>("Hub.StandInSocialManager");
    Engine::RegisterType<StandInFacebookManager>("Hub.StandInFacebookManager");
    Engine::RegisterType<StandInDailyBonus>("Hub.StandInDailyBonus");
    Engine::RegisterType<StandInWheelManager>("Hub.StandInWheelManager");
    Engine::RegisterType<StandInNetworkUser>("Hub.StandInNetworkUser");
    Engine::RegisterType<StandInAdsControl>("Hub.StandInAdsControl");
}

}  // namespace Hub
