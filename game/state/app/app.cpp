/*
 * Brings up the game's long-lived hub object and serves as the point through which other code
 * reaches managers, settings, switches and level state. Awake wires the managers together, loads
 * the save, then applies the stored settings and subscribes to the notices that keep the hub
 * current; OnDestroy takes those links down again. The static accessors resolve the hub first and
 * fall back to null or a fixed value when there is none. Manager lookups are partly cached in
 * handles, some held by the hub and some in a per-run record that an engine reset starts over.
 * Settings go to the in-save preferences and trigger a save, whereas the switches only change a
 * field.
 */
#include "game/state/app/app.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/app/system_info.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/app/app_framework.hpp"
#include "framework/audio/music.hpp"
#include "framework/save/custom_prefs.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app_faces.hpp"
#include "game/state/app/bullet_hiter_manager.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/bundles/bundle_downloader_factory.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/levels/bundle_catalogue.hpp"
#include "game/state/parental/parental.hpp"
#include "game/state/quality/quality.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/levels/mission_info.hpp"

namespace {

using HVFramework::Core::CustomPrefs;

// Per-run state kept outside the hub object, started over at every engine reset.
struct HubStatics {
    bool beginFromMenu = false;
    std::shared_ptr<Hub::IPricingTest> pricingTest;
    std::shared_ptr<BundleDownloaderFactory> bundleDownloaderFactory;
    // Static slots of the managers the hub keeps beyond its own instance.
    Engine::Ref<Engine::Component> giftsManager, tournamentManager, networkUser, modManager, ads, facebook, social;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation can use it whatever the order of the translation units.
HubStatics& Statics() {
    static HubStatics statics;
    return statics;
}

// The maker sits outside HubStatics, so the reset hook below drops the current test but keeps the
// installed maker, and the next read can build a fresh one.
std::function<std::shared_ptr<Hub::IPricingTest>()>& PricingTestMaker() {
    static std::function<std::shared_ptr<Hub::IPricingTest>()> maker;
    return maker;
}

// Assigning a new HubStatics releases the shared pointers and empties the manager handles in one
// step, so a field added to the struct is reset without touching this hook.
[[maybe_unused]] const bool kStaticsReset = Engine::RegisterResetHook("App.Statics", [] { Statics() = HubStatics{}; });

std::shared_ptr<Hub::IPricingTest> MakePricingTest() {
    // None before the store installs its maker: no test runs and every product keeps its own id.
    auto& maker = PricingTestMaker();
    return maker ? maker() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// AppFaces::Faces, and a unique_ptr member needs the complete type to destroy it.
App::App() = default;
App::~App() = default;

// ---- creation ----

void App::Awake() {
    // The application base: duplicate check, kept across scene loads, versions, user id, scene notices.
    Base::Awake();
    // OnDestroy compares itself with this registration before it drops the shared downloader
    // factory.
    HVFramework::Core::Singleton<App>::SetInstance(this);
    // Must exist before ConfigureDependencies, which hands the address of a member of this object
    // to Bundles.
    _faces = std::make_unique<AppFaces::Faces>();

    if (Hub::ISocialManager* social = SocialManager()) {
        _connections.push_back(social->OnUserChanged.Subscribe([](const Hub::SocialUser& user) { SetUserId(user.id); }));
    }
    HVFramework::Framework::AppFramework::DemoDelegate = [] { return false; };
    HVFramework::Framework::AppFramework::Editor = [] { return false; };

    // The order matters: the bundle catalogue and price test are in place before the load, and the
    // load comes before ApplyStoredSettings because the settings are read from preferences kept
    // inside the save.
    ConfigureDependencies();
    SetStateFromActiveScene();
    StartSession(true);
    LoadGame();
    ApplyStoredSettings();

    // A selection made in the region list is passed on to SetSelectedLevel, so the hub's stored
    // level follows it and the game-wide notice is raised.
    if (::User::Profile* profile = _userProfile.get()) {
        _profileConnections.push_back(profile->Regions().RegionSelectedLevelChanged.Subscribe(
            [](RegionData&, auto, LevelData*, LevelData* newLevel) { SetSelectedLevel(newLevel); }));
    }
    if (Hub::IGiftsManager* gifts = FacebookGiftsManager()) {
        _connections.push_back(gifts->DataSaveRequest.Subscribe([] { SaveGame(); }));
    }
    ApplyMainLanguage();
    // The handler captures this, so the connection is kept and released in OnDestroy.
    _connections.push_back(HVFramework::Services::RemoteConfig::Changed().Subscribe([this] { OnRemoteConfigChanged(); }));
}

void App::ConfigureDependencies() {
    if (Hub::ITournamentManager* tournament = TournamentManager()) {
        tournament->ConfigureRestClients("TournamentClient", "1");
    }
    if (::Bundles* bundles = Bundles()) {
        bundles->SetHub(&_faces->bundlesHub);
        // The hub keeps its own reference to the catalogue it publishes, which lets OnDestroy tell
        // by address whether the published one is still its own.
        _levelsCatalogue = bundles->LevelsCatalogue();
        Levels::SetBundleCatalogue(_levelsCatalogue);
        SetBundleDownloaderFactory(std::make_shared<::BundleDownloaderFactory>(bundles));
    } else {
        // Start-up goes on without bundles; the catalogue and the downloader factory are simply
        // not set here.
        Engine::Debug::LogError("App: the hub's template has no Bundles component; content bundles are unavailable", this);
    }
    // Replaces a test that an earlier PricingTest() call may have built. With no maker this stores
    // null, and the next read tries again.
    SetPricingTest(MakePricingTest());
}

void App::SetStateFromActiveScene() {
    // A scene name that matches neither authored name counts as a level. With the default names,
    // "Start" gives Main, "Menus" gives Menus and anything else gives Level.
    const std::string active = Engine::SceneManager::GetActiveScene().name();
    if (active == _mainSceneName) {
        _appState = AppState::Main;
    } else if (active == _menusSceneName) {
        _appState = AppState::Menus;
    } else {
        _appState = AppState::Level;
    }
}

void App::ApplyStoredSettings() {
    // The setters write and save only on a difference, except the music one. Example: with the
    // field true and a stored 0, SetAudioEnabled(false) changes the field, writes 0, saves and
    // pauses the listener; with a stored 1 it returns at once.
    SetAudioEnabled(ReadStoredSetting("AudioEnabled"));
    SetMusicEnabled(ReadStoredSetting("MusicEnabled"));
    SetInvertYAxis(ReadStoredSetting("InvertedYaxis"));
    SetHandRight(ReadStoredSetting("RightHand"));
    // Assigned directly rather than through the setter, so reading the value back causes no write
    // and no save.
    _touchSensivity = CustomPrefs::Instance().GetFloat("TouchSensivity", Engine::PlayerPrefs::GetFloat("TouchSensivity", 1.0f));
}

void App::ApplyMainLanguage() {
    const std::string& language = Engine::Application::systemLanguage();
    Engine::Debug::Log(language);
    // The match is exact against the authored list; a system language that is not in it falls back
    // to English.
    const bool known = std::find(_localizationedLanuages.begin(), _localizationedLanuages.end(), language) !=
                       _localizationedLanuages.end();
    Engine::Localization::SetLanguage(known ? language : std::string("English"));
}

void App::OnRemoteConfigChanged() {
    // The group is processed before the new-user check below, so ResetNewUserOnly acts on the
    // result of the fresh configuration.
    if (Hub::IPricingTest* test = PricingTest()) test->ProcessGroup();
    ::User::Profile* profile = _userProfile.get();
    // A completed first normal level of the first region is the sign that the player is no longer
    // new. A missing profile, region, level list or level counts as not completed.
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    LevelData* firstLevel = first && first->NormalLevels() ? first->NormalLevels()->At(0) : nullptr;
    if (firstLevel && firstLevel->IsCompleted()) {
        if (Hub::IPricingTest* test = PricingTest()) test->ResetNewUserOnly();
    }
}

void App::Update() {
    if (_userProfile) _userProfile->Update();
}

void App::OnDestroy() {
    // Subscriptions go first, so no handler can reach the hub while its parts are being released.
    _connections.clear();
    _profileConnections.clear();
    // Withdraws the catalogue only if it is still the one this hub published; one set by somebody
    // else stays.
    if (_levelsCatalogue && &Levels::BundleCatalogue() == _levelsCatalogue.get()) Levels::SetBundleCatalogue(nullptr);
    if (HVFramework::Core::Singleton<App>::Instance() == this) SetBundleDownloaderFactory(nullptr);
    // The profile is released before the faces because it keeps references to hub members, the
    // faces among them.
    _userProfile.reset();
    _faces.reset();
    Base::OnDestroy();
}

// ---- managers ----

template <class Face>
Face* App::Lookup() {
    // Searches the hub's components on each call and keeps nothing; the accessors that should
    // remember their result go through Kept.
    App* hub = Instance();
    return hub ? hub->GetComponent<Face>() : nullptr;
}

template <class Face>
Face* App::KeptInInstance(Engine::Ref<Engine::Component> App::*slot) {
    // Taking a pointer to member lets the caller name a slot before any hub is at hand; the hub is
    // resolved first and the slot picked from it.
    App* hub = Instance();
    return hub ? Kept<Face>(hub->*slot) : nullptr;
}

template <class Face>
Face* App::Kept(Engine::Ref<Engine::Component>& slot) {
    // A destroyed manager reads as null here, which leads to a new lookup. The dynamic_cast is
    // needed because the slot holds a Component while callers want the interface it also
    // implements.
    if (Engine::Component* kept = slot.get()) {
        if (auto* face = dynamic_cast<Face*>(kept)) return face;
    }
    Face* found = Lookup<Face>();
    // When nothing is found the slot stays empty, so a manager added later is picked up by the
    // next call.
    slot.Reset(dynamic_cast<Engine::Component*>(found));
    return found;
}

::User::Profile* App::User() {
    App* hub = Instance();
    return hub ? hub->_userProfile.get() : nullptr;
}
Hub::IStoreManager* App::Store() { return KeptInInstance<Hub::IStoreManager>(&App::_store); }
Hub::IOffers* App::Offers() { return KeptInInstance<Hub::IOffers>(&App::_offers); }
Hub::IPiggyBankIndicator* App::PiggyBankIndicator() { return KeptInInstance<Hub::IPiggyBankIndicator>(&App::_piggyBank); }
Hub::IStartupBanners* App::StartupBanners() { return KeptInInstance<Hub::IStartupBanners>(&App::_startupBanners); }
Hub::IDailyObjectives* App::DailyObjectives() { return KeptInInstance<Hub::IDailyObjectives>(&App::_dailyObjectives); }
::BulletHiterManager* App::BulletHiterManager() { return Lookup<::BulletHiterManager>(); }
::Bundles* App::Bundles() { return KeptInInstance<::Bundles>(&App::_bundles); }
Hub::IDailyBonus* App::DailyBonus() { return Lookup<Hub::IDailyBonus>(); }
Hub::IWheelManager* App::WheelManager() { return Lookup<Hub::IWheelManager>(); }
Hub::IMenuMusic* App::MenuMusic() { return Lookup<Hub::IMenuMusic>(); }
Hub::IFinishLevelRewardVideoInteractor* App::FinishLevelRewardVideoInteractor() {
    return Lookup<Hub::IFinishLevelRewardVideoInteractor>();
}
::Parental* App::Parental() { return Lookup<::Parental>(); }
::Quality* App::Quality() { return Lookup<::Quality>(); }
// These slots live in HubStatics, so a filled one answers without asking for the hub; only an
// empty one leads to Lookup and so to Instance().
Hub::IGiftsManager* App::FacebookGiftsManager() { return Kept<Hub::IGiftsManager>(Statics().giftsManager); }
Hub::ITournamentManager* App::TournamentManager() { return Kept<Hub::ITournamentManager>(Statics().tournamentManager); }
Hub::INetworkUser* App::NetworkUser() { return Kept<Hub::INetworkUser>(Statics().networkUser); }
Hub::IModManager* App::ModManager() { return Kept<Hub::IModManager>(Statics().modManager); }
Hub::IAdsControl* App::Ads() { return Kept<Hub::IAdsControl>(Statics().ads); }
Hub::IFacebookManager* App::Facebook() { return Kept<Hub::IFacebookManager>(Statics().facebook); }
Hub::ISocialManager* App::SocialManager() { return Kept<Hub::ISocialManager>(Statics().social); }

Hub::IPricingTest* App::PricingTest() {
    std::shared_ptr<Hub::IPricingTest>& slot = Statics().pricingTest;
    // Without a maker the slot stays null and each read tries again, so a maker installed late
    // still takes effect.
    if (!slot) slot = MakePricingTest();
    return slot.get();
}
void App::SetPricingTest(std::shared_ptr<Hub::IPricingTest> pricingTest) { Statics().pricingTest = std::move(pricingTest); }
void App::SetPricingTestMaker(std::function<std::shared_ptr<Hub::IPricingTest>()> maker) {
    // Affects future builds only; a test already in the slot stays until it is replaced or reset.
    PricingTestMaker() = std::move(maker);
}
::BundleDownloaderFactory* App::BundleDownloaderFactory() { return Statics().bundleDownloaderFactory.get(); }
void App::SetBundleDownloaderFactory(std::shared_ptr<::BundleDownloaderFactory> factory) {
    Statics().bundleDownloaderFactory = std::move(factory);
}

// ---- player settings ----

bool App::ReadStoredSetting(const char* key) {
    // Looks in the in-save preferences, then in PlayerPrefs, then takes 1. Example: "RightHand"
    // missing from the save but 0 in PlayerPrefs gives false; missing from both gives true. Only
    // the exact value 1 means on.
    return CustomPrefs::Instance().GetInt(key, Engine::PlayerPrefs::GetInt(key, 1)) == 1;
}

void App::StoreSetting(const char* key, bool value) {
    CustomPrefs::Instance().SetInt(key, value ? 1 : 0);
    SaveGame();
}

void App::ApplyAudioSetting() const { Engine::AudioListener::set_pause(IsAudioMuted() || !_audioEnabled); }
void App::ApplyMusicSetting() const { Framework::Music::set_Mute(!_musicEnabled); }

bool App::AudioEnabled() {
    App* hub = Instance();
    return hub && hub->_audioEnabled;
}
void App::SetAudioEnabled(bool value) {
    App* hub = Instance();
    if (!hub || hub->_audioEnabled == value) return;
    hub->_audioEnabled = value;
    StoreSetting("AudioEnabled", value);
    hub->ApplyAudioSetting();
}
bool App::MusicEnabled() {
    App* hub = Instance();
    return hub && hub->_musicEnabled;
}
void App::SetMusicEnabled(bool value) {
    App* hub = Instance();
    if (!hub) return;
    // There is no equality check, so each call stores, saves and sets the mute. At start-up this
    // brings the music player in line even when the stored value equals the field.
    hub->_musicEnabled = value;
    StoreSetting("MusicEnabled", value);
    hub->ApplyMusicSetting();
}
bool App::InvertYAxis() {
    App* hub = Instance();
    return hub && hub->_invertYAxis;
}
void App::SetInvertYAxis(bool value) {
    App* hub = Instance();
    if (!hub || hub->_invertYAxis == value) return;
    hub->_invertYAxis = value;
    StoreSetting("InvertedYaxis", value);
}
bool App::HandRight() {
    App* hub = Instance();
    return hub && hub->_handRight;
}
void App::SetHandRight(bool value) {
    App* hub = Instance();
    if (!hub || hub->_handRight == value) return;
    hub->_handRight = value;
    StoreSetting("RightHand", value);
}
float App::TouchSensivity() {
    App* hub = Instance();
    return hub ? hub->_touchSensivity : 1.0f;
}
void App::SetTouchSensivity(float value) {
    App* hub = Instance();
    if (!hub || hub->_touchSensivity == value) return;
    hub->_touchSensivity = value;
    CustomPrefs::Instance().SetFloat("TouchSensivity", value);
    SaveGame();
}
void App::SetRecommendSliderType(bool value) {
    if (_recommendSliderType == value) return;
    _recommendSliderType = value;
    StoreSetting("RecommendSliderType", value);
}
bool App::UseTouchControl() {
    App* hub = Instance();
    return !hub || hub->_useTouchControls;
}
void App::SetUseTouchControl(bool value) {
    if (App* hub = Instance()) hub->_useTouchControls = value;
}

// ---- switches ----

#define KESTROVA_APP_SWITCH(Type, Name, field, fallback)  \
    Type App::Name() {                                    \
        App* hub = Instance();                            \
        return hub ? hub->field : fallback;               \
    }                                                     \
    void App::Set##Name(Type value) {                     \
        if (App* hub = Instance()) hub->field = value;    \
    }
// Each line expands to a getter and a setter. The last argument is what callers get without a hub
// and equals the field's initialiser in the header; change the two together.
KESTROVA_APP_SWITCH(bool, DynamicDiffcultyEnabled, _dynamicDiffcultyEnabled, false)
KESTROVA_APP_SWITCH(bool, SuperiorTierWeaponsOnlyBuyableWithHard, _superiorTierWeaponsOnlyBuyableWithHard, true)
KESTROVA_APP_SWITCH(bool, UseNewWeaponCost, _useNewWeaponCost, false)
KESTROVA_APP_SWITCH(bool, BlockBuyWeaponTiers, _blockBuyWeaponTiers, false)
KESTROVA_APP_SWITCH(bool, BuyUpgradesWithHardCurrencyEnabled, _buyUpgradesWithHardCurrencyEnabled, true)
KESTROVA_APP_SWITCH(int32_t, RegionResorting, _regionResorting, 0)
KESTROVA_APP_SWITCH(bool, NotifyEnergyRecharged, _notifyEnergyRecharged, true)
KESTROVA_APP_SWITCH(bool, NotifyStoreDeliver, _notifyStoreDeliver, true)
KESTROVA_APP_SWITCH(bool, NotifyDailyBonus, _notifyDailyBonus, true)
KESTROVA_APP_SWITCH(bool, NotifySpinBonus, _notifySpinBonus, true)
#undef KESTROVA_APP_SWITCH

bool App::BlockUseWeaponTiers() {
    App* hub = Instance();
    // Written out because it joins two fields: with its own switch off and the buy block on, the
    // answer is still true. Setting this switch to false therefore shows no effect while buying is
    // blocked.
    return !hub || hub->_blockUseWeaponTiers || hub->_blockBuyWeaponTiers;
}
void App::SetBlockUseWeaponTiers(bool value) {
    if (App* hub = Instance()) hub->_blockUseWeaponTiers = value;
}
bool App::NotifyStoreOffer() {
    App* hub = Instance();
    return !hub || hub->_notifyStoreOffer;
}
void App::SetNotifyStoreOffer(bool value) {
    if (App* hub = Instance()) hub->_notifyStoreOffer = value;
}

// ---- scene and level state ----

App::AppState App::State() {
    App* hub = Instance();
    // None means that there is no hub or that Awake has not yet looked at the active scene.
    return hub ? hub->_appState : AppState::None;
}

LevelData* App::SelectedLevel() {
    App* hub = Instance();
    if (!hub) return nullptr;
    // The fallback below is not stored, so until a level is set the answer keeps following the
    // region list, unlike CurrentLevel, which pins the first level it finds.
    if (LevelData* stored = hub->_selectedLevel.get()) return stored;
    return hub->_userProfile ? hub->_userProfile->Regions().SelectedLevel() : nullptr;
}

void App::SetSelectedLevel(LevelData* level) {
    App* hub = Instance();
    if (!hub) return;
    hub->_selectedLevel.Reset(level);
    // Raised after the store, so listeners that read SelectedLevel() see the new state; after a
    // null that is the region list's choice. Setting the same level again raises it too.
    OnSelectedLevelChanged().Invoke();
}

LevelData* App::CurrentLevel() {
    App* hub = Instance();
    if (!hub) return nullptr;
    if (!hub->_currentLevel && hub->_userProfile) hub->_currentLevel.Reset(hub->_userProfile->Regions().SelectedLevel());
    return hub->_currentLevel.get();
}

WeaponDatas::WeaponData* App::MissionWeapon() {
    ::User::Profile* profile = User();
    if (!profile) return nullptr;
    // A weapon lent by the selected level's mission takes precedence over the player's own choice.
    // A missing level, mission or override falls through to the profile's selected weapon.
    if (LevelData* level = SelectedLevel()) {
        if (const LevelData::MissionInfo* info = level->CurrentMissionInfo()) {
            if (WeaponDatas::WeaponData* lent = info->WeaponOverride(&profile->Inventory())) return lent;
        }
    }
    return profile->SelectedWeapon();
}

bool App::IsFirstSession() {
    App* hub = Instance();
    return hub && hub->_isFirstSession;
}

float App::SessionLength() {
    App* hub = Instance();
    return hub ? Engine::Time::realtimeSinceStartup() - hub->_seesionStartTime : 0.0f;
}

// Kept in HubStatics, so reading or setting it needs no hub, and an engine reset turns it back to
// false.
bool App::BeginFromMenu() { return Statics().beginFromMenu; }
void App::SetBeginFromMenu(bool value) { Statics().beginFromMenu = value; }

// ---- notices ----

Engine::Event<>& App::OnSelectedLevelChanged() {
    // Built on first use and shared by the whole run. The App.Statics hook does not replace these
    // event objects.
    static Engine::Event<> event;
    return event;
}
Engine::Event<>& App::SessionStarted() {
    static Engine::Event<> event;
    return event;
}
Engine::Event<const std::string&, int32_t>& App::LevelLoaded() {
    static Engine::Event<const std::string&, int32_t> event;
    return event;
}
Engine::Event<>& App::MenusLoaded() {
    static Engine::Event<> event;
    return event;
}
Kestrova::UI::Menus::AppMenusNavigationInfo& App::MenusNavigationInfo() {
    static std::unique_ptr<Kestrova::UI::Menus::AppMenusNavigationInfo> info;
    // Registered once, on the first call. The hook destroys the record, so a reference obtained
    // before a reset must not be used after it; the next call builds a new one.
    static const bool registered = Engine::RegisterResetHook("App.MenusNavigationInfo", [] { info.reset(); });
    (void)registered;
    if (!info) info = std::make_unique<Kestrova::UI::Menus::AppMenusNavigationInfo>();
    return *info;
}
Engine::Event<const std::string&>& App::OnNameChanged() {
    static Engine::Event<const std::string&> event;
    return event;
}
void App::TriggerNameChanged(const std::string& newName) { OnNameChanged().Invoke(newName); }

// ---- other operations ----

std::string App::TryGetDeviceUserName() {
    // Sources are tried in order and the first non-empty name wins; a logged-in account with an
    // empty name falls through to the next source.
    if (Hub::IFacebookManager* facebook = Facebook(); facebook && facebook->IsLoggedIn()) {
        if (std::string name = facebook->LocalUserName(); !name.empty()) return name;
    }
    if (Hub::ISocialManager* social = SocialManager()) {
        if (std::string name = social->LocalUserName(); !name.empty()) return name;
    }
    const std::string& device = Engine::SystemInfo::deviceName();
    // The shortened text matches both "unknown" and "<unknown>", placeholder names that are no use
    // as a player name.
    if (!device.empty() && device.find("unknow") == std::string::npos) return device;
    // Drawn anew on each call, so a caller that wants a stable guest name has to keep the result.
    return "Guest" + std::to_string(Engine::Random::Range(1, 9999));
}

void App::DeleteUnusedBundles() {
    if (::Bundles* bundles = Bundles()) bundles->DeleteUnusedBundles();
}
