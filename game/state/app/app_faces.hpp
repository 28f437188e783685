#pragma once
// The hub's answers to the narrow faces the layers below it read (the bundle catalogue, the profile,
// levels, weapons, audio). Each face is stateless and asks the hub's static accessors, so it answers
// "no hub" safely once the hub is gone. The hub installs them at its creation and removes them when it
// is destroyed.
#include "framework/menu/menu_hub.hpp"
#include <memory>

#include "engine/core/object.hpp"
#include "framework/audio/audio_hub.hpp"
#include "game/state/bundles/bundles_hub.hpp"
#include "game/state/levels/level_context.hpp"
#include "game/state/profile/profile_services.hpp"
#include "game/state/weapons/weapon_context.hpp"

namespace AppFaces {

// An engine object, so the bundle catalogue holds it by handle: it dies with the hub's faces, and the
// catalogue then reads as without a hub.
class BundlesHubFace final : public Engine::Object, public IBundlesHub {
public:
    BundlesHubFace() : Engine::Object("App.BundlesHub") {}
    bool AppExists() const override;
    bool InMenus() const override;
    User::RegionList* Regions() const override;
    WeaponDatas::WeaponData* SelectedWeapon() const override;
    std::vector<WeaponDatas::WeaponData*> InventoryWeapons() const override;
    WeaponDatas::WeaponData* BestDiscountWeapon() const override;
    WeaponDatas::WeaponData* OneTimeOfferWeapon() const override;
    bool StarterPackBannerToShow() const override;
    std::vector<LongItemData*> StarterPackItems() const override;
    std::optional<TournamentWeeks> Tournament() const override;
    std::vector<std::string> ModsBundleName() const override;
    void UncacheMenuMusicBundles() override;
};

class ProfileHubFace final : public User::IProfileHub {
public:
    int64_t SoftCurrencyRewardsMultipler() const override;
    LevelData* SelectedLevel() const override;
};

class LevelContextFace final : public Levels::ILevelContext {
public:
    bool IsGameRunning() const override { return true; }
    int RegionResorting() const override;
    std::string ActiveSceneName() const override;
    User::Inventory* PlayerInventory() const override;
};

class WeaponContextFace final : public WeaponDatas::IWeaponContext {
public:
    bool HubExists() const override;
    int CurrentProgressTier() const override;
    bool SuperiorTierWeaponsOnlyBuyableWithHard() const override;
    bool UseNewWeaponCost() const override;
    bool BlockBuyWeaponTiers() const override;
    bool BlockUseWeaponTiers() const override;
    bool BuyUpgradesWithHardCurrencyEnabled() const override;
    bool BlockUseWeaponByCategory() const override;
    bool AllowMod() const override;
    float WeaponUpgradeCostMultiplier() const override;
    bool BeginFromMenu() const override;
    LevelData* SelectedLevel() const override;
    LevelData* RunningMissionLevel() const override;
    std::vector<LevelData*> AllSpecialLevels() const override;
    // The mod manager's weapon face; none without a manager.
    WeaponDatas::IWeaponMods* Mods() const override;
};

class AudioHubFace final : public Framework::IAudioHub {
public:
    bool AudioEnabled() const override;
    Engine::AudioClip* LoadAudioClip(const std::string& name) override;
};

class MenuHubFace final : public HVFramework::Menu::IMenuHub {
public:
    bool Quitting() const override;
    void Quit(bool fadeOut) override;
    void PlayBackButtonClip() override;
};
// All of them, installed together.
class Faces {
public:
    Faces();
    ~Faces();
    Faces(const Faces&) = delete;
    Faces& operator=(const Faces&) = delete;

    BundlesHubFace bundlesHub;
    ProfileHubFace profileHub;
    AudioHubFace audioHub;
    MenuHubFace menuHub;
    std::shared_ptr<LevelContextFace> levelContext = std::make_shared<LevelContextFace>();
    std::shared_ptr<WeaponContextFace> weaponContext = std::make_shared<WeaponContextFace>();
};

}  // namespace AppFaces
