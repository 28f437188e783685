#pragma once
// Stand-ins for the hub's managers until their subsystems exist (see hub_managers.hpp). Each sits on the
// hub's template as a component and answers with what a player who never met that feature would see: no
// offers, no banners, a tournament that is always ready, the mods' single bundle name, nobody signed in.
//
// The saveable ones keep the record they were loaded with and write it back unchanged, so a save written
// by a build that has the real manager loses nothing when a build with the stand-in loads and saves it.
// A stand-in that never received a record writes an empty object.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/behaviour.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/levels/level_data.hpp"

namespace Hub {

// Keeps the loaded record as it came and answers it back.
template <class Face>
class KeptRecord : public Face {
public:
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument&) override {
        return _record ? _record : std::make_shared<HVFramework::Core::SaveObject>();
    }
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) override {
        _record = saveValue;
    }
    const HVFramework::Core::SaveValuePtr& Record() const { return _record; }

private:
    HVFramework::Core::SaveValuePtr _record;
};

class StandInOffers final : public Engine::Behaviour, public KeptRecord<IOffers> {
public:
    WeaponDatas::WeaponData* BestDiscountWeapon() const override { return nullptr; }
    WeaponDatas::WeaponData* OneTimeOfferWeapon() const override { return nullptr; }
    bool HasPromotion() const override { return hasPromotion; }
    System::DateTime MinExpireTime() const override { return minExpireTime; }
    WeaponDatas::WeaponData* OverrideArsenalOffer() const override { return overrideArsenalOffer; }
    void SetOverrideArsenalOffer(WeaponDatas::WeaponData* weapon) override { overrideArsenalOffer = weapon; }
    WeaponDatas::WeaponData* InGameOfferWeapon() const override { return inGameOffer; }
    std::optional<VideoGift> VedioBonusGift() const override { return videoGift; }
    System::DateTime NextWeaponSaleTime() const override { return nextWeaponSaleTime; }
    // What a test scripts; no promotion, no offer and no weapon sale by default.
    bool hasPromotion = false;
    System::DateTime minExpireTime = System::DateTime::MaxValue();
    WeaponDatas::WeaponData* overrideArsenalOffer = nullptr;
    WeaponDatas::WeaponData* inGameOffer = nullptr;
    std::optional<VideoGift> videoGift;
    System::DateTime nextWeaponSaleTime = System::DateTime::MaxValue();  // local time
};

class StandInStartupBanners final : public Engine::Behaviour, public KeptRecord<IStartupBanners> {
public:
    bool StarterPackBannerToShow() const override { return starterPackBannerToShow; }
    std::vector<LongItemData*> StarterPackItems() const override { return {}; }
    bool CanShowBanner() const override { return canShowBanner; }
    int32_t BannerTypeToShow() const override { return bannerType; }
    // What a test scripts; no banner by default.
    bool starterPackBannerToShow = false;
    bool canShowBanner = false;
    int32_t bannerType = 7;
};

// Tournament energy is authored ("_energy", 5 by default) and kept in the record under "Energy", so
// the spending of tournament levels can be seen; no week exists, so the tournament is always ready.
// The hub's template carries the real manager (liveops/tournament/); tests of the neighbours put this
// one in its place (tests/support/stand_in_tournament.hpp).
class StandInTournamentManager final : public Engine::Behaviour, public ITournamentManager {
public:
    static void Reflect(auto& t) { t.Field("_energy", &StandInTournamentManager::_energy); }
    int32_t Energy() const override { return _energy; }
    void SetEnergy(int32_t value) override {
        const int32_t old = _energy;
        _energy = value < 0 ? 0 : value;
        if (old != _energy) EnergyChanged.Invoke(old, _energy);
    }
    int32_t MaxEnergy() const override { return maxEnergy; }
    System::TimeSpan TimeToNextEnergy() const override { return timeToNextEnergy; }
    bool HasShowedTutorial() const override { return hasShowedTutorial; }
    void Request() override { ++requests; }
    bool IsReady() const override { return true; }
    TournamentWeeks Weeks() const override { return {}; }
    bool IsEnabled() const override { return isEnabled; }
    bool CanShow() const override { return canShow; }
    int32_t TournamentId() const override { return tournamentId; }
    std::vector<LevelData*> Levels() const override {
        std::vector<LevelData*> out;
        for (const Engine::Ref<LevelData>& level : levels) out.push_back(level.get());
        return out;
    }
    void ConfigureRestClients(const std::string& userAgentName, const std::string& userAgentValue) override {
        userAgent = userAgentName + "/" + userAgentValue;
    }
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    int requests = 0;
    std::string userAgent;
    // The week's levels as a test scripts them (their weapon requirement damages give the tiers).
    std::vector<Engine::Ref<LevelData>> levels;
    // What a test scripts.
    int32_t maxEnergy = 5;
    System::TimeSpan timeToNextEnergy;
    bool hasShowedTutorial = false;  // as configured, "<name>/<value>"
    bool isEnabled = true;
    bool canShow = true;
    int32_t tournamentId = 0;

private:
    int32_t _energy = 5;
};

class StandInModManager final : public Engine::Behaviour, public KeptRecord<IModManager> {
public:
    std::vector<std::string> ModsBundleName() const override { return {"ModBundle"}; }
};

class StandInGiftsManager final : public Engine::Behaviour, public KeptRecord<IGiftsManager> {};

// Plays nothing; counts what it was asked to play.
class StandInMenuMusic final : public Engine::Behaviour, public IMenuMusic {
public:
    void PlayMainPage() override { ++mainPagePlays; }
    void PlayDialogOpenSound() override { ++dialogSounds; }
    void UncacheBundles() override {}
    void Stop() override { ++stops; }
    void Pause() override { ++pauses; }
    void Unpause() override { ++unpauses; }
    void PlayUISound(Engine::AudioClip* clip, float volume) override {
        uiSounds.push_back({clip ? clip->name() : std::string(), volume});
    }
    void PlayBackButtonClip() override { ++backButtonSounds; }
    void PlayOpenOptionsSound() override { ++optionsSounds; }
    void PlayButtonClick() override { ++buttonClicks; }
    void PlayBuyAnyThingSound() override { ++buySounds; }
    void PlayEquipWeaponSound() override { ++equipSounds; }
    void PlayGetRewardSound() override { ++rewardSounds; }
    void PlayWheelRoSound() override { ++wheelTicks; }
    struct UISound {
        std::string clip;
        float volume = 0.0f;
    };
    int mainPagePlays = 0;
    int wheelTicks = 0;
    int dialogSounds = 0;
    int stops = 0;
    int pauses = 0;
    int unpauses = 0;
    int backButtonSounds = 0;
    int optionsSounds = 0;
    int buttonClicks = 0;
    int buySounds = 0;
    int equipSounds = 0;
    int rewardSounds = 0;
    std::vector<UISound> uiSounds;
};

// Inert, as the hook is: it keeps the reward, shows no popup, and counts the mission starts it was told of.
class StandInFinishLevelRewardVideoInteractor final : public Engine::Behaviour, public IFinishLevelRewardVideoInteractor {
public:
    int64_t Reward() const override { return _reward; }
    void SetReward(int64_t reward) override { _reward = reward; }
    void OnStartedMission() override { ++missionStarts; }
    void OnNextPressed() override {}
    void OnWatchVideoPressed() override {}
    bool TryShowPopup() override { return false; }
    int missionStarts = 0;

private:
    int64_t _reward = 0;
};

// Nobody is signed in until a test or the runner says so.
class StandInSocialManager final : public Engine::Behaviour, public ISocialManager {
public:
    std::string LocalUserName() const override { return localUserName; }
    // Signs a user in as the platform would report it.
    void SignIn(const std::string& id, const std::string& name) {
        localUserName = name;
        OnUserChanged.Invoke(SocialUser{id, name, true});
    }
    std::string localUserName;
};

// Nobody is logged in until a test or the runner says so; the local user's record stays after a logout.
class StandInFacebookManager final : public Engine::Behaviour, public IFacebookManager {
public:
    bool IsLoggedIn() const override { return loggedIn; }
    std::string LocalUserName() const override { return loggedIn ? localUserName : std::string(); }
    std::string UserId() const override { return loggedIn ? userId : std::string(); }
    std::optional<SocialUser> LocalUser() const override {
        if (!hasLocalUser) return std::nullopt;
        return SocialUser{userId, localUserName, true};
    }
    void Logout() override {
        ++logouts;
        loggedIn = false;
        SessionStateChanged.Invoke();
    }
    // Logs a user in and announces their record, as the session's first queries do.
    void LogIn(const std::string& id, const std::string& name) {
        loggedIn = true;
        hasLocalUser = true;
        userId = id;
        localUserName = name;
        SessionStateChanged.Invoke();
        UserChanged.Invoke(SocialUser{id, name, true});
    }
    // Announces a user record (a friend's when the id is not the session's).
    void AnnounceUser(const std::string& id, const std::string& name) { UserChanged.Invoke(SocialUser{id, name, true}); }
    bool loggedIn = false;
    bool hasLocalUser = false;
    int logouts = 0;
    std::string userId;
    std::string localUserName;
};

class StandInDailyBonus final : public Engine::Behaviour, public KeptRecord<IDailyBonus> {
public:
    bool CanGetPrize() const override { return canGetPrize; }
    bool canGetPrize = false;
};
// Scripted by the tests: a free spin comes due at `nextSpinBonusDate` (never by default) and waits once granted.
class StandInWheelManager final : public Engine::Behaviour, public KeptRecord<IWheelManager> {
public:
    System::DateTime NextSpinBonusDate() const override { return nextSpinBonusDate; }
    bool CheckDailyBonus() override {
        ++checks;
        if (nextSpinBonusDate == System::DateTime::MaxValue() || HVFramework::Core::AppDateTime::UtcNow() < nextSpinBonusDate) return false;
        nextSpinBonusDate = System::DateTime::MaxValue();
        bonusSpinAvailable = true;
        return true;
    }
    bool BonusSpinAvailable() const override { return bonusSpinAvailable; }
    int32_t Spins() const override { return spins; }
    int32_t ExtraSpinCost() const override { return extraSpinCost; }
    int32_t ExtraSpinQuantity() const override { return extraSpinQuantity; }
    std::vector<Slice> WheelSlices() override { return layout; }
    // Records "spin free" or "spin owned", and takes the spin.
    void StartSpin(bool isFree) override {
        calls.push_back(isFree ? "spin free" : "spin owned");
        if (isFree) {
            bonusSpinAvailable = false;
            BonusSpinChanged.Invoke();
        } else {
            SpinChanged.Invoke(--spins);
        }
    }
    void StartSpin(int32_t count) override {
        calls.push_back("spin " + std::to_string(count));
        spins -= count;
        SpinChanged.Invoke(spins);
    }
    // Answers the next scripted draw (none once the script is used up).
    std::vector<int32_t> ComputeRewards(int32_t count) override {
        calls.push_back("draw " + std::to_string(count));
        if (draws.empty()) return {};
        std::vector<int32_t> drawn = draws.front();
        draws.erase(draws.begin());
        return drawn;
    }
    void GetYourReward(int32_t position) override { calls.push_back("pay " + std::to_string(position)); }
    // Spends `extraSpinCost` of `hardCurrency` for `extraSpinQuantity` spins when it can.
    Store::BuyResult BuySpin() override {
        calls.push_back("buy spins");
        if (buyResult) return *buyResult;
        if (hardCurrency < extraSpinCost) return Store::BuyResult::FailedNotEnoughCurrency;
        hardCurrency -= extraSpinCost;
        spins += extraSpinQuantity;
        SpinChanged.Invoke(spins);
        return Store::BuyResult::Succeeded;
    }
    System::DateTime nextSpinBonusDate = System::DateTime::MaxValue();
    bool bonusSpinAvailable = false;
    int checks = 0;
    int32_t spins = 0;
    int32_t extraSpinCost = 3;
    int32_t extraSpinQuantity = 1;
    int32_t hardCurrency = 0;
    std::vector<Slice> layout;
    std::vector<std::vector<int32_t>> draws;
    std::vector<std::string> calls;
    // When set, BuySpin answers it and changes nothing.
    std::optional<Store::BuyResult> buyResult;
};
// Keeps the identity's record as it came; the registration is what a test scripts and sends nothing.
class StandInNetworkUser final : public Engine::Behaviour, public KeptRecord<INetworkUser> {
public:
    std::string Id() const override;
    std::string UserName() override { return userName; }
    void SetUserName(const std::string& value) override { userName = value; }
    bool Registered() const override { return registered; }
    void SetRegistered(bool value) override { registered = value; }
    std::string CountryCode() const override { return countryCode; }
    std::string FlagCountryCode() override { return countryCode; }
    Engine::IEnumerator RegisterPlayer() override;
    std::string userName = "Guest";
    std::string countryCode;
    bool registered = false;
    // What the next registration answers (success, server error).
    bool registrationSucceeds = true;
    int32_t registrations = 0;
};
class StandInAdsControl final : public Engine::Behaviour, public KeptRecord<IAdsControl> {
public:
    bool PayingUser() const override { return payingUser; }
    void SetPayingUser(bool value) override { payingUser = payingUser || value; }
    bool CanShowNative() const override { return false; }
    // Counts the interstitials asked per location and answers what a test scripts (none by default).
    bool TryShowInterstitial(int32_t location) override {
        interstitialAsks.push_back(location);
        return interstitialShows;
    }
    bool CanShowIncentivizedVideo() const override { return rewardedVideoReady; }
    // Each call takes the next scripted outcome (watched or not; not watched once the script is used
    // up, or while no video is ready) and answers it on the next frame, as an ad service does.
    void ShowIncentivizedVideo(int32_t placement, std::function<void(bool)> completed) override {
        videoAsks.push_back(placement);
        bool watched = false;
        if (!scriptedVideos.empty()) {
            watched = scriptedVideos.front();
            scriptedVideos.erase(scriptedVideos.begin());
        }
        pendingVideos.push_back({rewardedVideoReady && watched, std::move(completed)});
    }
    void Update() override {
        auto answers = std::exchange(pendingVideos, {});
        for (auto& [watched, completed] : answers)
            if (completed) completed(watched);
    }
    int32_t InterstitialShowedTimes() const override { return interstitialShowedTimes; }
    void OnWatchedVideo() override { ++watchedVideos; }
    bool payingUser = false;
    bool interstitialShows = false;
    int32_t interstitialShowedTimes = 0;
    int watchedVideos = 0;
    bool rewardedVideoReady = false;
    std::vector<int32_t> interstitialAsks;
    std::vector<bool> scriptedVideos;
    std::vector<int32_t> videoAsks;
    std::vector<std::pair<bool, std::function<void(bool)>>> pendingVideos;
};
// The menus scene's navigator until the menu framework exists: remembers the screen it was asked to open.
class StandInMenusNavigator final : public Engine::Behaviour, public IMenusNavigator {
public:
    void SetStartupScreen(int screen) override { startupScreen = screen; }
    int GetStartupScreen() const override { return startupScreen; }
    int startupScreen = -1;
};

// Registers every stand-in component under "Hub.StandIn<Name>" (e.g. "Hub.StandInOffers").
void RegisterHubStandInTypes();

}  // namespace Hub
