/*
 * Forwards ad requests to the framework's ad manager and keeps two saved values of its own, the
 * paying flag and the interstitial count. Placements arrive as enum values or as plain numbers;
 * the number forms cast and call the enum forms, so both take the same path through PlacementName.
 * The hub may be absent, so it is looked up at the moment of use and has a fallback. Start
 * launches a coroutine that hands the manager its two questions once the manager exists.
 */
#include "services/ads/control.hpp"

#include <utility>

#include "engine/core/type_builder.hpp"
#include "framework/save/save_object.hpp"
#include "framework/services/ads/ads.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "services/ads/mediation_provider.hpp"

namespace HVFramework::Services::AdsModule {

namespace {

using Manager = HVFramework::Services::Ads;

// Indexed by the number of the VideoLocation value, so the order must match the enum: Shop is 3
// and is the fourth name. A new location needs its name at the same index and a larger array size.
constexpr std::array<std::string_view, 14> kVideoLocationNames{
    "None",     "Home",  "Map",     "Shop",      "LevelEnd", "BuyEnergy", "NotEnoughEnergy", "TournamentEnergy",
    "VideoBonusPopup", "NotEnoughCurrency", "SpinBonus", "LevelUp", "DailyObjectiveReroll", "ReduceDeliveryTime"};
constexpr std::array<std::string_view, 2> kInterstitialLocationNames{"NoLocation", "HUB"};

template <std::size_t N>
std::string NameAt(const std::array<std::string_view, N>& names, int32_t value) {
    // The number overloads cast without a check, so a value the enum lacks can arrive here: 3
    // gives "Shop", while 14 gives "14" and -1 gives "-1".
    if (value < 0 || static_cast<std::size_t>(value) >= N) return std::to_string(value);
    return std::string(names[static_cast<std::size_t>(value)]);
}

// The hub when it exists, never creating it.
App* ExistingHub() { return HVFramework::Core::Singleton<App>::Instance(); }

}  // namespace

std::string PlacementName(Video::VideoLocation location) {
    return NameAt(kVideoLocationNames, static_cast<int32_t>(location));
}

std::string PlacementName(Interstitial::Location location) {
    return NameAt(kInterstitialLocationNames, static_cast<int32_t>(location));
}

void Control::SetPayingUser(bool value) {
    _payingUser = _payingUser || value;
    Manager::SetPayingUser(_payingUser);
}

bool Control::CanShowNative() const {
    const Manager* manager = HVFramework::Core::Singleton<Manager>::Instance();
    if (manager) return manager->CanShowNativeAd();
    // Before the manager exists its rule still holds, with its answer for the level (1).
    const AdsConfig config = Manager::Config();
    // An enabled config with nativeStartLevel 1 answers true here, and one with 2 answers false.
    return config.nativeEnable && 1 >= config.nativeStartLevel;
}

bool Control::CanShowIncentivizedVideo() const { return Manager::HasAvailableVideos(); }

void Control::ShowIncentivizedVideo(Video::VideoLocation location, std::function<void(bool)> completed) {
    if (Hub::IMenuMusic* music = ExistingHub() ? App::MenuMusic() : nullptr) music->Pause();
    const std::string placement = PlacementName(location);
    // The callback looks the music up again instead of keeping the pointer from above. It resumes
    // the music on either result and before calling completed, so if completed starts another
    // video, that video's pause comes last and holds.
    Manager::Show(Manager::Ad::Video, placement, [completed = std::move(completed)](bool result) {
        // The hub may have gone while the video played.
        if (Hub::IMenuMusic* music = ExistingHub() ? App::MenuMusic() : nullptr) music->Unpause();
        if (completed) completed(result);
    });
}

void Control::ShowIncentivizedVideo(int32_t placement, std::function<void(bool)> completed) {
    ShowIncentivizedVideo(static_cast<Video::VideoLocation>(placement), std::move(completed));
}

bool Control::TryShowInterstitial(Interstitial::Location location) {
    // The count moves only after Show reports true, so a refused request leaves the number that
    // CanShowNoAdBanner passes on unchanged.
    if (!Manager::Show(Manager::Ad::Interstital, PlacementName(location))) return false;
    ++_intersitialShowedTimes;
    return true;
}

bool Control::TryShowInterstitial(int32_t location) {
    return TryShowInterstitial(static_cast<Interstitial::Location>(location));
}

bool Control::CanShowNoAdBanner() const { return Manager::CanShowNoAds(InterstitialShowedTimes()); }

int Control::CurrentLevelNumber() {
    if (!ExistingHub()) return 1;
    const ::User::Profile* profile = App::User();
    return profile ? profile->NormalLevelNumber() : 1;
}

void Control::Start() { StartCoroutine(InstallQuestions()); }

Engine::IEnumerator Control::InstallQuestions() {
    while (!HVFramework::Core::Singleton<Manager>::Instance()) co_await Engine::NextFrame{};
    Manager* manager = HVFramework::Core::Singleton<Manager>::Instance();
    // Neither question captures this component; both read the hub afresh on each call, so they do
    // not depend on its lifetime. Without a hub they answer false and level 1.
    manager->SetFirstSessionDelegate([] { return ExistingHub() && App::IsFirstSession(); });
    manager->SetCurrentLevelNumberDelegate([] { return CurrentLevelNumber(); });
}

HVFramework::Core::SaveValuePtr Control::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set(SaveTag::PayingUser, _payingUser);
    record->Set(SaveTag::InterstitialShowedTime, _intersitialShowedTimes);
    return record;
}

void Control::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using HVFramework::Core::SaveValue;
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(saveValue);
    if (!record) return;
    // A saved false cannot undo a flag that is already true, and a saved true also reaches the
    // manager, because the setter passes it on.
    if (record->Has(SaveTag::PayingUser)) SetPayingUser(_payingUser || SaveValue::AsBool(record->Get(SaveTag::PayingUser)));
    if (record->Has(SaveTag::InterstitialShowedTime))
        _intersitialShowedTimes = SaveValue::AsInt(record->Get(SaveTag::InterstitialShowedTime));
}

void RegisterAdsTypes() {
    Engine::RegisterType<Control>("HVFramework.Services.AdsModule.Control");
    RegisterMediationProvider();
}

}  // namespace HVFramework::Services::AdsModule
