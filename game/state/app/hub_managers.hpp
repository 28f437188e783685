#pragma once
// The managers that live as components on the hub's object and belong to the subsystems above the game
// state (store and offers, mods, live events, menus, platform services). The hub reaches each through the
// narrow face declared here: the operations the hub, the loading page and the bundle catalogue call, and
// the record each manager keeps in the save tree (`ISaveable`). A manager's own subsystem implements the
// face on its component; until it exists, the stand-ins of hub_stand_ins.hpp sit on the hub's template.
// An absent manager is an empty answer: the hub skips it when saving and loading.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/event.hpp"
#include "engine/tasks/task.hpp"
#include "framework/save/i_saveable.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/bundles/bundles_hub.hpp"
#include "game/state/levels/mission_runtime.hpp"
#include "game/state/store_types/store_access.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/weapons/weapon_context.hpp"

namespace Person {
class Person;
}

namespace Hub {

// The freeze-shot mod (`Player.Mod.FreezeShotMod`) as a person's body asks it at a lethal hit.
class IFreezeShotMod {
public:
    virtual ~IFreezeShotMod() = default;
    // False during the kill camera or for targets it does not take; otherwise rolls the mod's chance and,
    // on success, starts freezing the target.
    virtual bool RollFreezeChance(Person::Person& target) = 0;
};

// The instant-reload mod (`Player.Mod.InstantReloadMod`) as the shooter's reload asks it.
class IInstantReloadMod {
public:
    virtual ~IInstantReloadMod() = default;
    // Whether this reload is instant (the mod rolls its chance when the reload starts).
    virtual bool MustInstaReload() const = 0;
    // Seconds.
    virtual float InstaReloadTime() const = 0;
};

using HVFramework::Core::ISaveable;

// The store: registration of sellable things, purchases, pending deliveries ("Store").
class IStoreManager : public Store::IStore, public ISaveable {};

// The offers ("Offers"): the weapon sale's best-discount weapon and the one-time offer's weapon.
class IOffers : public ISaveable {
public:
    virtual WeaponDatas::WeaponData* BestDiscountWeapon() const = 0;
    // The one-time offer's current weapon: reading it makes no offer.
    virtual WeaponDatas::WeaponData* OneTimeOfferWeapon() const = 0;
    // Asks the one-time offer for a weapon to present now (the mission's next and retry); it records the
    // offer when it makes one. None by default.
    virtual WeaponDatas::WeaponData* WeaponOneTimeOffer() { return nullptr; }
    // Whether a promotion runs, and the earliest moment one of the running promotions ends.
    virtual bool HasPromotion() const = 0;
    virtual System::DateTime MinExpireTime() const = 0;
    // The one-time offer's weapon to put on offer when the menus open at the arsenal (none by default);
    // the arsenal's start-up clears it once used.
    virtual WeaponDatas::WeaponData* OverrideArsenalOffer() const { return nullptr; }
    virtual void SetOverrideArsenalOffer(WeaponDatas::WeaponData*) {}
    // The weapon of the running in-game weapon offer, none without one.
    virtual WeaponDatas::WeaponData* InGameOfferWeapon() const { return nullptr; }
    // The video bonus's pending gift: present when the offer may show and a rewarded video is ready.
    struct VideoGift {
        LongItemData* Item = nullptr;
        int32_t Amount = 0;
    };
    virtual std::optional<VideoGift> VedioBonusGift() const { return std::nullopt; }
    // The weapon sale's next regeneration (local time); the largest date when none is planned. The
    // notification schedule leaves a new-offer notification for it.
    virtual System::DateTime NextWeaponSaleTime() const { return System::DateTime::MaxValue(); }
    // The new-offer notification: its localized title and message, and its analytics id.
    virtual std::string OfferNotificationTitle() const;
    virtual std::string OfferNotificationMessage() const;
    virtual std::string OfferNotificationAnalyticsId() const { return "NotifyStoreOffer"; }
};

// The start-up banners ("StartupBanners"): whether the starter pack is the banner to show next, and its items.
class IStartupBanners : public ISaveable {
public:
    virtual bool StarterPackBannerToShow() const = 0;
    virtual std::vector<LongItemData*> StarterPackItems() const = 0;
    // Whether a start-up banner may show now, and the type (as `StartupBannerType` counts) to show.
    virtual bool CanShowBanner() const { return false; }
    virtual int32_t BannerTypeToShow() const { return 7; }
};

// The weekly tournaments ("TournamentManger").
class ITournamentManager : public ISaveable {
public:
    virtual int32_t Energy() const = 0;
    virtual void SetEnergy(int32_t value) = 0;
    virtual int32_t MaxEnergy() const = 0;
    virtual System::TimeSpan TimeToNextEnergy() const = 0;
    virtual bool HasShowedTutorial() const = 0;
    // (old, new) tournament energy; the time left to the next unit after the recharge clock moved.
    Engine::Event<int32_t, int32_t> EnergyChanged;
    Engine::Event<System::TimeSpan> EnergyRechargeTimeChanged;
    // Asks for the current week's content; IsReady once it is there.
    virtual void Request() = 0;
    virtual bool IsReady() const = 0;
    virtual TournamentWeeks Weeks() const = 0;
    // The tournament levels of the current week, in list order (borrowed; none without a week).
    virtual std::vector<LevelData*> Levels() const { return {}; }
    // The tournament server clients: one user agent ("TournamentClient"/"1"), JSON bodies both ways,
    // a staging and a production client over the client's two base addresses.
    virtual void ConfigureRestClients(const std::string& userAgentName, const std::string& userAgentValue) = 0;
    // Whether tournaments run (the remote switch), whether they may be shown (enabled and unlocked),
    // and the current week's index.
    virtual bool IsEnabled() const { return false; }
    virtual bool CanShow() const { return false; }
    virtual int32_t TournamentId() const { return 0; }
};

// The weapon mods ("ModManager"): the bundles holding the mods' art.
class IModManager : public ISaveable {
public:
    virtual std::vector<std::string> ModsBundleName() const = 0;
    // The equipped freeze-shot mod when there is one and mods are allowed in this mission, else none
    // (borrowed; the mods' subsystem answers until then with none).
    virtual IFreezeShotMod* EquippedFreezeShotMod() { return nullptr; }
    // The equipped instant-reload mod, else none (borrowed; none until the mods' subsystem answers).
    virtual IInstantReloadMod* EquippedInstantReloadMod() { return nullptr; }
    // The equipped mods as the weapons read them; none until the mods' subsystem answers.
    virtual WeaponDatas::IWeaponMods* WeaponMods() { return nullptr; }
};

// The price test ("PricingTest"): a plain object, not a component.
class IPricingTest : public ISaveable {
public:
    // Assigns the player's test group again (the remote configuration may have changed).
    virtual void ProcessGroup() = 0;
    // Forgets the tests meant for new players only.
    virtual void ResetNewUserOnly() = 0;
    // The player's pricing group; -1 while none is drawn.
    virtual int32_t PricingGroup() const { return -1; }
    // A product-id chooser factory for the running test, handed to every new profile.
    virtual std::unique_ptr<Store::PriceTest::IAP::IapIdChooserFactory> CreateChooserFactory() = 0;
};

// The gift and request exchange ("FacebookGiftsManager"); asks the hub to save after its data changed.
class IGiftsManager : public ISaveable {
public:
    Engine::Event<> DataSaveRequest;
};

// A user of a social service as the services hand it over: the service's id and the display name.
// `authenticated` tells whether the game services signed this user in (the social network's records
// always carry true).
struct SocialUser {
    std::string id;
    std::string name;
    bool authenticated = true;
};

// The social-network session.
class IFacebookManager {
public:
    virtual ~IFacebookManager() = default;
    virtual bool IsLoggedIn() const = 0;
    // The logged-in user's name; empty without one.
    virtual std::string LocalUserName() const = 0;
    // The user id of the session's access token; empty without one.
    virtual std::string UserId() const = 0;
    // The local user's record, made at the first login and kept after a logout; none before.
    virtual std::optional<SocialUser> LocalUser() const = 0;
    // Ends the session at the service only: no event follows and the local user's record stays; the
    // caller refreshes its own display.
    virtual void Logout() = 0;
    // Raised when a session begins (a login, or a session kept from an earlier run).
    Engine::Event<> SessionStateChanged;
    // A user record (the local user or a friend) was added or changed.
    Engine::Event<const SocialUser&> UserChanged;
};

// The game-services sign-in: the local user (id and name) after every successful sign-in.
class ISocialManager {
public:
    virtual ~ISocialManager() = default;
    // The authenticated local user's name; empty when nobody is signed in.
    virtual std::string LocalUserName() const = 0;
    Engine::Event<const SocialUser&> OnUserChanged;
};

// The menu music: the loading page's music and dialog sound, releasing content no longer needed, the
// mission's fade-out and interface sounds, and the back-button sound of the menu windows.
class IMenuMusic {
public:
    virtual ~IMenuMusic() = default;
    virtual void PlayMainPage() = 0;
    virtual void PlayDialogOpenSound() = 0;
    virtual void UncacheBundles() = 0;
    // Fades the menu music out over 2 seconds.
    virtual void Stop() = 0;
    // Holds the music while a rewarded video plays, and resumes it.
    virtual void Pause() {}
    virtual void Unpause() {}
    // A one-shot interface sound of any clip at a volume.
    virtual void PlayUISound(Engine::AudioClip* clip, float volume) = 0;
    virtual void PlayBackButtonClip() = 0;
    // The sound of the options screen opening.
    virtual void PlayOpenOptionsSound() = 0;
    // The purchase flows' sounds: a button pressed, anything bought, a weapon equipped or a delivery
    // collected, a reward received.
    virtual void PlayButtonClick() {}
    virtual void PlayBuyAnyThingSound() {}
    virtual void PlayEquipWeaponSound() {}
    virtual void PlayGetRewardSound() {}
    // The lucky wheel's tick.
    virtual void PlayWheelRoSound() {}
};

// The end-of-level reward-video hook ("FinishLevelRewardVideoInteractor"): the reward a video would pay
// again, and the mission's start and next that it follows.
class IFinishLevelRewardVideoInteractor {
public:
    virtual ~IFinishLevelRewardVideoInteractor() = default;
    virtual int64_t Reward() const = 0;
    virtual void SetReward(int64_t reward) = 0;
    virtual void OnStartedMission() = 0;
    virtual void OnNextPressed() = 0;
    virtual void OnWatchVideoPressed() = 0;
    // Whether it showed its popup.
    virtual bool TryShowPopup() = 0;
};

// The menu navigator of the menus scene: the screen it opens at (an `App::MenusScreen` value).
class IMenusNavigator {
public:
    virtual ~IMenusNavigator() = default;
    virtual void SetStartupScreen(int screen) = 0;
    virtual int GetStartupScreen() const = 0;
};

// Managers the hub only saves and loads.
class IDailyBonus : public ISaveable {
public:
    // A daily prize can be collected now (never in the first session).
    virtual bool CanGetPrize() const { return false; }
    // Raised when the day's prize becomes collectable.
    Engine::Event<> WillGivePrize;
    // Raised after each collected prize (the daily objectives count it).
    Engine::Event<> CollectedBonus;
    // The daily-bonus notification the app leaves behind: due one day after now (UTC), with its localized
    // title and message and its analytics id. These defaults are the days without a weapon to win.
    virtual System::DateTime LocalNotificationTime() const;
    virtual std::string NotificationTitle() const;
    virtual std::string NotificationMessage() const;
    virtual std::string NotificationAnalyticsId() const { return "DailyBonusNotification"; }
};
// The lucky wheel ("WheelManager"): its free spin, as the menus' popups and the notifications read it.
class IWheelManager : public ISaveable {
public:
    // When the next free spin is due (UTC); the largest date while one waits or free spins are off.
    virtual System::DateTime NextSpinBonusDate() const { return System::DateTime::MaxValue(); }
    // Grants the free spin when it is due and answers whether it did.
    virtual bool CheckDailyBonus() { return false; }
    // A free spin waits to be used.
    virtual bool BonusSpinAvailable() const { return false; }
    // The free-spin notification: its localized title and message, and its analytics id.
    virtual std::string NotificationTitle() const;
    virtual std::string NotificationMessage() const;
    virtual std::string NofiticationAnalysticId() const { return "notifyWheelSpin"; }

    // What the wheel window asks. The layout is a list of slices; a slice's level and kind keep the
    // wheel's enumerations (level Cheap 0, Medium 1, Rich 2, FristPrize 3; kind SoftCurrency 0,
    // HardCurrency 1, Energy 2, ExtraSpin 3, Weapon 4, Other 5, None 6).
    struct Slice {
        int32_t Quantity = 0;
        int32_t Level = 0;
        int32_t ItemType = 6;
        std::string ItemId;
    };
    // Class-wide: the owned spin count changed (the new count), the free spin was granted or used.
    inline static Engine::Event<int32_t> SpinChanged;
    inline static Engine::Event<> BonusSpinChanged;
    virtual int32_t Spins() const { return 0; }
    virtual int32_t ExtraSpinCost() const { return 0; }
    virtual int32_t ExtraSpinQuantity() const { return 0; }
    // The current layout, built anew after a spin.
    virtual std::vector<Slice> WheelSlices() { return {}; }
    // Takes the free spin, or one owned spin.
    virtual void StartSpin(bool /*isFree*/) {}
    // A paid spin of `count` slices takes `count` owned spins.
    virtual void StartSpin(int32_t /*count*/) {}
    // The distinct layout positions won by a spin of `count` slices, in draw order.
    virtual std::vector<int32_t> ComputeRewards(int32_t /*count*/) { return {}; }
    // Pays the layout's slice at the position into the profile, and saves.
    virtual void GetYourReward(int32_t /*position*/) {}
    // Extra spins for hard currency.
    virtual Store::BuyResult BuySpin() { return Store::BuyResult::FailedNotEnoughCurrency; }
};
// The piggy bank ("PiggyBankIndicator"): for normal and special levels it follows the mission's end and win.
class IPiggyBankIndicator : public ISaveable {
public:
    virtual void SubscribeLevelStateChanged(Mission::ILevelController& levelController) = 0;
    // The hard currency the latest break paid (the thank-you popups show it); 0 before any.
    virtual int32_t LastBreakPaidAmount() const { return 0; }
    // Raised after each break of the bank.
    Engine::Event<> BrokenPiggyBank;
};
// The online identity ("NetworkUser"): the player as the tournament server knows them. The tournament
// player reads its id, name, registration flag and country flag through here.
class INetworkUser : public ISaveable {
public:
    // The server's id for the player: the hub's user id.
    virtual std::string Id() const { return {}; }
    // The display name, worked out anew each run when none was set.
    virtual std::string UserName() { return {}; }
    virtual void SetUserName(const std::string& /*value*/) {}
    // The server accepted the last uploaded profile.
    virtual bool Registered() const { return false; }
    virtual void SetRegistered(bool /*value*/) {}
    // Lower-case two-letter code; empty until known.
    virtual std::string CountryCode() const { return {}; }
    // The code of the country flag kept for the run (looked up once at first use, so the default flag's
    // when read before the country was known).
    virtual std::string FlagCountryCode() { return {}; }
    // The registration routine, advanced once per frame by whoever starts it; raises UserRegiestered once
    // per outcome.
    virtual Engine::IEnumerator RegisterPlayer() = 0;
    // (success, server error) of each registration or profile upload.
    Engine::Event<bool, bool> UserRegiestered;
};
// The ad facade ("Ads"): the sticky paying-user flag the store sets after a real-money purchase.
class IAdsControl : public ISaveable {
public:
    virtual bool PayingUser() const = 0;
    // Once true it stays true.
    virtual void SetPayingUser(bool value) = 0;
    // Native ads may be shown now.
    virtual bool CanShowNative() const = 0;
    // Shows an interstitial at the location (`Interstitial.Location`: NoLocation 0, HUB 1) when the
    // ad service allows it and answers whether one showed; none is ever ready headless.
    virtual bool TryShowInterstitial(int32_t /*location*/) { return false; }
    // A rewarded video may be shown now; none is ever ready headless.
    virtual bool CanShowIncentivizedVideo() const { return false; }
    // Plays a rewarded video at the placement (`Video.VideoLocation`, e.g. ReduceDeliveryTime 13) and
    // reports whether it was watched to the end; without a ready video it reports false.
    virtual void ShowIncentivizedVideo(int32_t /*placement*/, std::function<void(bool)> completed) {
        if (completed) completed(false);
    }
    // The saved count of interstitials shown.
    virtual int32_t InterstitialShowedTimes() const { return 0; }
    // A caller's rewarded video was watched to the end (the facade's watched-video notice); the facade
    // raises WatchedVideo from it.
    virtual void OnWatchedVideo() {}
    // Raised by the screens that pay for a watched video, through OnWatchedVideo.
    Engine::Event<> WatchedVideo;
};

// The daily objectives ("DailyObjectivesManager"): what the menus' hub icon and banner ask of today's set.
class IDailyObjectives : public ISaveable {
public:
    // The feature runs for this player (switched on and the start level reached).
    virtual bool Enabled() const = 0;
    // Completed objectives not yet claimed.
    virtual int32_t CanGotObjectiveCount() const = 0;
    // The same count (0 without a selection).
    virtual int32_t GetCompletedObjectivesCount() const = 0;
    // The day's selected objectives that are completed, unclaimed and still to be announced (0 without a selection).
    virtual int32_t GetCompletedNotiflyObjectiveCount() const = 0;
    // After a roll of a new day and after a successful claim of an objective.
    Engine::Event<> ObjectivesUpdated;
};

}  // namespace Hub
