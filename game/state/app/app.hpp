#pragma once
// App: the one long-lived hub of the game. An auto-loaded manager created on first use from the resource
// template "App", kept across scene changes. The template carries the game's managers as components of
// the same object; App reaches them through static accessors (narrow faces, hub_managers.hpp). App owns
// the player's profile, the player settings (stored in the in-save preferences) and the run-time
// switches, knows the scene kind shown and the selected and current level, raises the game-wide notices,
// loads the save into every manager or starts a new game, saves when asked and when the app goes to the
// background, starts sessions after long pauses, and backs the save up to the cloud and restores it.
//
// Static members that read the instance create the hub on first access. Main thread only.
//
// Choices, each so that no progress is lost:
//  - After a successful restore, saving is refused until the restart: the game in memory is the old
//    one and would otherwise write over the restored file.
//  - A restored document must hold a "UserProfile" object and pass the save reader's limits (it is
//    encoded and read back) before it replaces the local save; a failed restore leaves it untouched.
//  - Manager references kept by the hub are handles: a destroyed manager reads as absent.
#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/app/app_base.hpp"
#include "framework/audio/audio_clip_info.hpp"
#include "framework/menu/app_menus_navigation_info.hpp"
#include "game/state/app/hub_records.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/store_types/store_access.hpp"
#include "game/state/weapons/weapon_queries.hpp"

class Bundles;
class BulletHiterManager;
class BundleDownloaderFactory;
class LevelData;
class Quality;
class Parental;

namespace Engine {
class AudioSource;
}

namespace AppFaces {
class Faces;
}

namespace Levels {
class IBundleCatalogue;
}

class App final : public Framework::AppBase<App> {
    using Base = Framework::AppBase<App>;

public:
    enum class AppState : int32_t { None = 0, Main = 1, Menus = 2, Level = 3 };
    enum class MenusScreen : int32_t {
        Default = 0, Hub = 1, MissionUpgrade = 2, Arsenal = 3, Special = 4, Task = 5, Options = 6, Packages = 7,
        PackgaesSoftCurrency = 8, PackagesHardCurrency = 9, Shop = 10, ShopPackages = 11, Spin = 12, Mail = 13,
        Friends = 14, TournamentMenu = 15, TournamentPerk = 16, TournamentRank = 17, BulletSkin = 18,
        DailyObjective = 19,
    };
    // The keys of the save tree's root (member names as stored files spell them).
    enum class SaveTag : int32_t {
        UserProfile = 0, Store = 1, ABTestGroups = 2, Offers = 3, BuildNumber = 4, DailyBouns = 5, DailyMission = 6,
        UseTouchControl = 7, StartupBanners = 8, RemoteOffer = 9, CustomPrefs = 10, FacebookGiftsManager = 11,
        FinishLevelRewardVideoInteractor = 12, TurnOnNotificationsOfferInteractor = 13, MonthlyCardsInteractor = 14,
        Ads = 15, CloudSaveReminderScheduler = 16, WantedPinTutorialInteractor = 17, HelpsToReachSecondCity = 18,
        RewardBoostInteractor = 19, TournamentManger = 20, TimeLimitedEventInteractor = 21,
        GooglePlayAutoConnect = 22, PricingTest = 23, ModManager = 24, MultiplayerManager = 25, WheelManager = 26,
        PiggyBankIndicator = 27, NetworkUser = 28, DailyObjectivesManager = 29,
    };
    friend constexpr auto EnumNames(SaveTag) {
        using enum SaveTag;
        using P = std::pair<SaveTag, std::string_view>;
        return std::array{
            P{UserProfile, "UserProfile"}, P{Store, "Store"}, P{ABTestGroups, "ABTestGroups"}, P{Offers, "Offers"},
            P{BuildNumber, "BuildNumber"}, P{DailyBouns, "DailyBouns"}, P{DailyMission, "DailyMission"},
            P{UseTouchControl, "UseTouchControl"}, P{StartupBanners, "StartupBanners"}, P{RemoteOffer, "RemoteOffer"},
            P{CustomPrefs, "CustomPrefs"}, P{FacebookGiftsManager, "FacebookGiftsManager"},
            P{FinishLevelRewardVideoInteractor, "FinishLevelRewardVideoInteractor"},
            P{TurnOnNotificationsOfferInteractor, "TurnOnNotificationsOfferInteractor"},
            P{MonthlyCardsInteractor, "MonthlyCardsInteractor"}, P{Ads, "Ads"},
            P{CloudSaveReminderScheduler, "CloudSaveReminderScheduler"},
            P{WantedPinTutorialInteractor, "WantedPinTutorialInteractor"},
            P{HelpsToReachSecondCity, "HelpsToReachSecondCity"}, P{RewardBoostInteractor, "RewardBoostInteractor"},
            P{TournamentManger, "TournamentManger"}, P{TimeLimitedEventInteractor, "TimeLimitedEventInteractor"},
            P{GooglePlayAutoConnect, "GooglePlayAutoConnect"}, P{PricingTest, "PricingTest"},
            P{ModManager, "ModManager"}, P{MultiplayerManager, "MultiplayerManager"}, P{WheelManager, "WheelManager"},
            P{PiggyBankIndicator, "PiggyBankIndicator"}, P{NetworkUser, "NetworkUser"},
            P{DailyObjectivesManager, "DailyObjectivesManager"},
        };
    }
    friend constexpr auto EnumNames(MenusScreen) {
        using enum MenusScreen;
        using P = std::pair<MenusScreen, std::string_view>;
        return std::array{
            P{Default, "Default"}, P{Hub, "Hub"}, P{MissionUpgrade, "MissionUpgrade"}, P{Arsenal, "Arsenal"},
            P{Special, "Special"}, P{Task, "Task"}, P{Options, "Options"}, P{Packages, "Packages"},
            P{PackgaesSoftCurrency, "PackgaesSoftCurrency"}, P{PackagesHardCurrency, "PackagesHardCurrency"},
            P{Shop, "Shop"}, P{ShopPackages, "ShopPackages"}, P{Spin, "Spin"}, P{Mail, "Mail"}, P{Friends, "Friends"},
            P{TournamentMenu, "TournamentMenu"}, P{TournamentPerk, "TournamentPerk"},
            P{TournamentRank, "TournamentRank"}, P{BulletSkin, "BulletSkin"}, P{DailyObjective, "DailyObjective"},
        };
    }
    friend constexpr auto EnumNames(AppState) {
        using enum AppState;
        using P = std::pair<AppState, std::string_view>;
        return std::array{P{None, "None"}, P{Main, "Main"}, P{Menus, "Menus"}, P{Level, "Level"}};
    }
    // Defaults the hub builds where it needs a start value.
    struct Config {
        bool DefaultControlTouch = true;
    };

    using BackupCallback = std::function<void(bool success, const std::string& error)>;

    App();
    ~App() override;

    static void Reflect(auto& t) {
        Base::Reflect(t);
        t.Field("_mainSceneName", &App::_mainSceneName)
            .Field("_menusSceneName", &App::_menusSceneName)
            .Field("_userProfileData", &App::_userProfileData)
            .Field("_startMissionAudio", &App::_startMissionAudio)
            .Field("_localizationedLanuages", &App::_localizationedLanuages)
            .Field("_pauseMinutesThreshold", &App::_pauseMinutesThreshold)
            .Field("_audioEnabled", &App::_audioEnabled)
            .Field("_musicEnabled", &App::_musicEnabled)
            .Field("_invertYAxis", &App::_invertYAxis)
            .Field("_handRight", &App::_handRight)
            .Field("_touchSensivity", &App::_touchSensivity)
            .Field("_recommendSliderType", &App::_recommendSliderType)
            .Field("_dynamicDiffcultyEnabled", &App::_dynamicDiffcultyEnabled)
            .Field("_superiorTierWeaponsOnlyBuyableWithHard", &App::_superiorTierWeaponsOnlyBuyableWithHard)
            .Field("_useNewWeaponCost", &App::_useNewWeaponCost)
            .Field("_blockBuyWeaponTiers", &App::_blockBuyWeaponTiers)
            .Field("_blockUseWeaponTiers", &App::_blockUseWeaponTiers)
            .Field("_buyUpgradesWithHardCurrencyEnabled", &App::_buyUpgradesWithHardCurrencyEnabled)
            .Field("_regionResorting", &App::_regionResorting)
            .Field("_notifyEnergyRecharged", &App::_notifyEnergyRecharged)
            .Field("_notifyStoreDeliver", &App::_notifyStoreDeliver)
            .Field("_notifyDailyBonus", &App::_notifyDailyBonus)
            .Field("_notifySpinBonus", &App::_notifySpinBonus)
            .Field("_notifyStoreOffer", &App::_notifyStoreOffer);
    }

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // ---- managers (absent when the template lacks them or the hub cannot be created) ----
    static ::User::Profile* User();
    static Hub::IStoreManager* Store();
    static Hub::IOffers* Offers();
    static Hub::IDailyBonus* DailyBonus();
    static Hub::IWheelManager* WheelManager();
    static Hub::IGiftsManager* FacebookGiftsManager();
    static Hub::IPiggyBankIndicator* PiggyBankIndicator();
    static Hub::ITournamentManager* TournamentManager();
    static Hub::INetworkUser* NetworkUser();
    static Hub::IModManager* ModManager();
    static Hub::IAdsControl* Ads();
    static Hub::IStartupBanners* StartupBanners();
    static Hub::IDailyObjectives* DailyObjectives();
    static Hub::IMenuMusic* MenuMusic();
    static Hub::IFinishLevelRewardVideoInteractor* FinishLevelRewardVideoInteractor();
    static Hub::IFacebookManager* Facebook();
    static Hub::ISocialManager* SocialManager();
    static ::Bundles* Bundles();
    // The surface-hit assets on the App object; none without one.
    static ::BulletHiterManager* BulletHiterManager();
    static ::Quality* Quality();
    static ::Parental* Parental();
    // A plain object: made on first read when empty (by the installed maker), replaced at start-up.
    static Hub::IPricingTest* PricingTest();
    static void SetPricingTest(std::shared_ptr<Hub::IPricingTest> pricingTest);
    // How the hub makes the price test; the store subsystem installs its own. Absent: the stand-in.
    static void SetPricingTestMaker(std::function<std::shared_ptr<Hub::IPricingTest>()> maker);
    static ::BundleDownloaderFactory* BundleDownloaderFactory();
    static void SetBundleDownloaderFactory(std::shared_ptr<::BundleDownloaderFactory> factory);

    // ---- player settings (stored in the in-save preferences, then saved) ----
    static bool AudioEnabled();
    static void SetAudioEnabled(bool value);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool value);
    static bool InvertYAxis();
    static void SetInvertYAxis(bool value);
    static bool HandRight();
    static void SetHandRight(bool value);
    static float TouchSensivity();
    static void SetTouchSensivity(float value);
    bool RecommendSliderType() const { return _recommendSliderType; }
    void SetRecommendSliderType(bool value);
    static bool UseTouchControl();
    static void SetUseTouchControl(bool value);

    // ---- run-time switches (not saved) ----
    static bool DynamicDiffcultyEnabled();
    static void SetDynamicDiffcultyEnabled(bool value);
    static bool SuperiorTierWeaponsOnlyBuyableWithHard();
    static void SetSuperiorTierWeaponsOnlyBuyableWithHard(bool value);
    static bool UseNewWeaponCost();
    static void SetUseNewWeaponCost(bool value);
    static bool BlockBuyWeaponTiers();
    static void SetBlockBuyWeaponTiers(bool value);
    // True while BlockBuyWeaponTiers is, whatever its own field holds.
    static bool BlockUseWeaponTiers();
    static void SetBlockUseWeaponTiers(bool value);
    static bool BuyUpgradesWithHardCurrencyEnabled();
    static void SetBuyUpgradesWithHardCurrencyEnabled(bool value);
    static int32_t RegionResorting();
    static void SetRegionResorting(int32_t value);
    static bool NotifyEnergyRecharged();
    static void SetNotifyEnergyRecharged(bool value);
    static bool NotifyStoreDeliver();
    static void SetNotifyStoreDeliver(bool value);
    static bool NotifyDailyBonus();
    static void SetNotifyDailyBonus(bool value);
    static bool NotifySpinBonus();
    static void SetNotifySpinBonus(bool value);
    static bool NotifyStoreOffer();
    static void SetNotifyStoreOffer(bool value);

    // ---- constants ----
    static constexpr bool UseZoomSlider = true;
    static constexpr bool UsePowerups = true;
    static constexpr bool AllowMod = true;
    static constexpr bool AllowGear = false;
    static constexpr bool AllowSubscriber = false;
    static constexpr bool BlockUseWeaponByCategory = true;
    static constexpr bool ShowSuperiorTierWeaponsLock = true;
    // The tournament screens open only while this is on. The shipped game keeps it off; only tests and the
    // runner's developer switch turn it on (not saved, back to off at every start of the program).
    static inline bool ZevadEreEnabled = false;
    static constexpr bool PVPEnabled = false;
    static constexpr bool PVEEnabled = false;
    static constexpr bool DisableBallistics = false;
    static constexpr int64_t SoftCurrencyRewardsMultipler = 1;
    static constexpr float WeaponUpgradeCostMultiplier = 1.0f;
    static bool IsLevelBanned(const LevelData&) { return false; }

    // ---- scene and level state ----
    static AppState State();
    // The stored selected level when set, else the region list's selected level.
    static LevelData* SelectedLevel();
    // Stores the level (also an empty one), then raises OnSelectedLevelChanged.
    static void SetSelectedLevel(LevelData* level);
    // The stored current level; when empty, the region list's selected level, which is then kept.
    static LevelData* CurrentLevel();
    static WeaponDatas::WeaponData* MissionWeapon();
    static bool IsFirstSession();
    // Real-time seconds since the current session began.
    static float SessionLength();
    // True from a mission start through PlayLevel until the next GotoMenus.
    static bool BeginFromMenu();
    static void SetBeginFromMenu(bool value);

    // ---- notices ----
    static Engine::Event<>& OnSelectedLevelChanged();
    static Engine::Event<>& SessionStarted();
    static Engine::Event<const std::string&, int32_t>& LevelLoaded();
    static Engine::Event<>& MenusLoaded();
    // The one record of the run that remembers a menus screen across a level; made on first use.
    static Kestrova::UI::Menus::AppMenusNavigationInfo& MenusNavigationInfo();
    static Engine::Event<const std::string&>& OnNameChanged();
    static void TriggerNameChanged(const std::string& newName);

    // ---- scene roads (app_roads.cpp) ----
    // Starts a mission for the level: its content is made ready, energy spent (unless the tutorial blocks
    // the menus), the scene loaded behind the cover. Dropped while the application base changes scene.
    static void PlayLevel(LevelData* level);
    // Loads the menus scene and opens it at the screen. Dropped while the application base changes scene.
    static void GotoMenus(MenusScreen screen);
    // A mission load is running.
    static bool LevelLoading();
    // The application base is changing scene (a new road is dropped meanwhile).
    static bool IsChangingScene();

    // ---- other operations ----
    static std::string TryGetDeviceUserName();
    static void DeleteUnusedBundles();
    // Saves, then uploads the document written for the user id; the callback reports the upload. Without
    // a document (not loaded yet, saving refused, the write failed) it reports failure at once.
    static void Backup(BackupCallback callback);
    // Downloads the user's backup and, when it is sound, writes it over the local save file; the game in
    // memory stays until the restart and saving is refused until then.
    static void Restore(BackupCallback callback);
    // A restore has replaced the save file this run.
    static bool RestoredThisRun();

    // The application base's save, reachable as the hub's.
    using Base::SaveGame;
    using Base::SaveGameDocument;
    using Base::UserId;
    using Base::Loaded;

    // Authored values the start-up and the scene roads read.
    const std::string& MainSceneName() const { return _mainSceneName; }
    const std::string& MenusSceneName() const { return _menusSceneName; }
    // The creating accessor, for the start-up objects that bring the hub up.
    static App* Instance() { return Base::Instance(); }

protected:
    Framework::SaveableTable Saveables() override;
    void Load(const HVFramework::Core::SaveObjectPtr& root, HVFramework::Core::SaveDocument& document) override;
    void NewGame() override;
    bool SavingRefused() const override { return _restored; }

private:
    struct KeptSaveable {
        SaveTag tag;
        std::function<HVFramework::Core::ISaveable*()> current;
    };

    Engine::IEnumerator LoadLevel(Engine::Ref<LevelData> level, bool fadeOut);
    Engine::IEnumerator CacheAndLoadMissionAssets(Engine::Ref<LevelData> level);
    Engine::IEnumerator LoadMenus(bool fadeOut, MenusScreen screen);
    // Each frame until `ready` holds: the loading indicator with `fill` on its bar; sets *waited.
    Engine::IEnumerator WaitForContent(std::function<bool()> ready, std::function<float()> fill, bool* waited);
    void ShowContentWait(float fill);
    void EndContentWait(bool shown);
    // Writes a downloaded backup over the save file and refuses saving from then on; answers the
    // failure text, empty on success.
    static std::string WriteRestored(const HVFramework::Core::SaveDocumentPtr& document);
    void CreateProfile();
    void StartSession(bool startup);
    // The engine's listener is paused exactly when the base reports audio muted or the setting is off.
    void ApplyAudioSetting() const;
    // The music player is muted exactly when the setting is off.
    void ApplyMusicSetting() const;
    void ApplyStoredSettings();
    void ApplyMainLanguage();
    void ConfigureDependencies();
    void SetStateFromActiveScene();
    void OnRemoteConfigChanged();
    // Stores a boolean setting as 1 or 0 in the in-save preferences, then saves the game.
    static void StoreSetting(const char* key, bool value);
    static bool ReadStoredSetting(const char* key);
    template <class Face>
    static Face* Kept(Engine::Ref<Engine::Component>& slot);
    template <class Face>
    static Face* Lookup();
    // Kept in one of the hub's own slots; absent without a hub.
    template <class Face>
    static Face* KeptInInstance(Engine::Ref<Engine::Component> App::*slot);

    // Authored.
    std::string _mainSceneName = "Start";
    std::string _menusSceneName = "Menus";
    Engine::Ref<::User::Profile::ProfileData> _userProfileData;
    Framework::AudioClipInfo _startMissionAudio;
    std::vector<std::string> _localizationedLanuages{"English"};
    float _pauseMinutesThreshold = 5.0f;
    bool _audioEnabled = true;
    bool _musicEnabled = true;
    bool _invertYAxis = true;
    bool _handRight = true;
    float _touchSensivity = 1.0f;
    bool _recommendSliderType = true;
    bool _dynamicDiffcultyEnabled = false;
    bool _superiorTierWeaponsOnlyBuyableWithHard = true;
    bool _useNewWeaponCost = false;
    bool _blockBuyWeaponTiers = false;
    bool _blockUseWeaponTiers = true;
    bool _buyUpgradesWithHardCurrencyEnabled = true;
    int32_t _regionResorting = 0;
    bool _notifyEnergyRecharged = true;
    bool _notifyStoreDeliver = true;
    bool _notifyDailyBonus = true;
    bool _notifySpinBonus = true;
    bool _notifyStoreOffer = true;

    // Run-time.
    AppState _appState = AppState::None;
    float _seesionStartTime = 0.0f;
    float _pauseTime = 0.0f;
    bool _isFirstSession = false;
    bool _levelLoading = false;
    bool _restored = false;
    Engine::Ref<LevelData> _currentLevel;
    Engine::Ref<LevelData> _selectedLevel;
    // Declared before the profile, which keeps references to them.
    ::Store::RecordingStore _noStore;
    WeaponDatas::WeaponQueries _weaponQueries;
    std::unique_ptr<::Store::PriceTest::IAP::IapIdChooserFactory> _chooserFactory;
    std::unique_ptr<AppFaces::Faces> _faces;
    std::shared_ptr<::User::Profile> _userProfile;
    // Built on first use and kept (never empty afterwards).
    std::vector<KeptSaveable> _saveables;
    Engine::Ref<Engine::Component> _store, _offers, _piggyBank, _startupBanners, _dailyObjectives, _bundles;
    std::shared_ptr<Levels::IBundleCatalogue> _levelsCatalogue;
    std::vector<Engine::Connection> _connections;
    std::vector<Engine::Connection> _profileConnections;
};
