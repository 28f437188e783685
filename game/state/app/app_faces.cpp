/*
 * Turns questions from lower layers about the running game into calls on App's static accessors
 * and on the managers and profile reached through them. Answers that depend on a hub or a profile
 * look it up again on each call and cache nothing, so two calls in a row can differ. When the hub,
 * profile or manager is absent, a fallback comes back instead: null, an empty list, or a fixed
 * value chosen for that question. Faces owns one object of each kind; its constructor registers
 * the audio, menu, level and weapon ones, and its destructor withdraws them.
 */
#include "game/state/app/app_faces.hpp"

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/scene_manager.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/regions/region_list.hpp"

namespace AppFaces {

namespace {
// The hub that exists now, without creating one.
App* Existing() { return HVFramework::Core::Singleton<App>::Instance(); }
// Checks for the hub before asking for the user, so one null test in a caller covers both a
// missing hub and a missing profile.
User::Profile* ExistingProfile() { return Existing() ? App::User() : nullptr; }
}  // namespace

bool BundlesHubFace::AppExists() const { return Existing() != nullptr; }
bool BundlesHubFace::InMenus() const { return Existing() && App::State() == App::AppState::Menus; }
User::RegionList* BundlesHubFace::Regions() const {
    User::Profile* profile = ExistingProfile();
    // The pointer leads into the current profile, which App::CreateProfile replaces on a new game
    // or a load, so ask again rather than keep it.
    return profile ? &profile->Regions() : nullptr;
}
WeaponDatas::WeaponData* BundlesHubFace::SelectedWeapon() const {
    User::Profile* profile = ExistingProfile();
    return profile ? profile->SelectedWeapon() : nullptr;
}
std::vector<WeaponDatas::WeaponData*> BundlesHubFace::InventoryWeapons() const {
    User::Profile* profile = ExistingProfile();
    return profile ? profile->AllWeapons() : std::vector<WeaponDatas::WeaponData*>{};
}
WeaponDatas::WeaponData* BundlesHubFace::BestDiscountWeapon() const {
    Hub::IOffers* offers = Existing() ? App::Offers() : nullptr;
    return offers ? offers->BestDiscountWeapon() : nullptr;
}
WeaponDatas::WeaponData* BundlesHubFace::OneTimeOfferWeapon() const {
    Hub::IOffers* offers = Existing() ? App::Offers() : nullptr;
    return offers ? offers->OneTimeOfferWeapon() : nullptr;
}
bool BundlesHubFace::StarterPackBannerToShow() const {
    Hub::IStartupBanners* banners = Existing() ? App::StartupBanners() : nullptr;
    return banners && banners->StarterPackBannerToShow();
}
std::vector<LongItemData*> BundlesHubFace::StarterPackItems() const {
    Hub::IStartupBanners* banners = Existing() ? App::StartupBanners() : nullptr;
    return banners ? banners->StarterPackItems() : std::vector<LongItemData*>{};
}
std::optional<TournamentWeeks> BundlesHubFace::Tournament() const {
    Hub::ITournamentManager* tournament = Existing() ? App::TournamentManager() : nullptr;
    if (!tournament) return std::nullopt;
    // An empty optional means there is no manager to ask; with a manager, its weeks are passed on
    // as they are.
    return tournament->Weeks();
}
std::vector<std::string> BundlesHubFace::ModsBundleName() const {
    Hub::IModManager* mods = Existing() ? App::ModManager() : nullptr;
    return mods ? mods->ModsBundleName() : std::vector<std::string>{};
}
void BundlesHubFace::UncacheMenuMusicBundles() {
    if (Hub::IMenuMusic* music = Existing() ? App::MenuMusic() : nullptr) music->UncacheBundles();
}

// Reads a static member of App, so the answer does not depend on a hub existing.
int64_t ProfileHubFace::SoftCurrencyRewardsMultipler() const { return App::SoftCurrencyRewardsMultipler; }
LevelData* ProfileHubFace::SelectedLevel() const { return Existing() ? App::SelectedLevel() : nullptr; }

int LevelContextFace::RegionResorting() const { return Existing() ? App::RegionResorting() : 0; }
// Comes from the scene manager rather than the hub, so it needs no hub check.
std::string LevelContextFace::ActiveSceneName() const { return Engine::SceneManager::GetActiveScene().name(); }
User::Inventory* LevelContextFace::PlayerInventory() const {
    User::Profile* profile = ExistingProfile();
    return profile ? &profile->Inventory() : nullptr;
}

WeaponDatas::IWeaponMods* WeaponContextFace::Mods() const {
    Hub::IModManager* mods = Existing() ? App::ModManager() : nullptr;
    return mods ? mods->WeaponMods() : nullptr;
}
bool WeaponContextFace::HubExists() const { return Existing() != nullptr; }
int WeaponContextFace::CurrentProgressTier() const {
    User::Profile* profile = ExistingProfile();
    // Without a profile the tier is 1, not 0.
    return profile ? profile->CurrentProgressTier() : 1;
}
bool WeaponContextFace::SuperiorTierWeaponsOnlyBuyableWithHard() const {
    // Without a hub this restriction holds: the left side is true and App is not asked.
    return !Existing() || App::SuperiorTierWeaponsOnlyBuyableWithHard();
}
bool WeaponContextFace::UseNewWeaponCost() const { return Existing() && App::UseNewWeaponCost(); }
bool WeaponContextFace::BlockBuyWeaponTiers() const { return Existing() && App::BlockBuyWeaponTiers(); }
// The fallback is the reverse of the one for buying above: with no hub, using tiers is blocked
// while buying them is not.
bool WeaponContextFace::BlockUseWeaponTiers() const { return !Existing() || App::BlockUseWeaponTiers(); }
bool WeaponContextFace::BuyUpgradesWithHardCurrencyEnabled() const {
    return !Existing() || App::BuyUpgradesWithHardCurrencyEnabled();
}
bool WeaponContextFace::BlockUseWeaponByCategory() const { return App::BlockUseWeaponByCategory; }
bool WeaponContextFace::AllowMod() const { return App::AllowMod; }
float WeaponContextFace::WeaponUpgradeCostMultiplier() const { return App::WeaponUpgradeCostMultiplier; }
bool WeaponContextFace::BeginFromMenu() const { return App::BeginFromMenu(); }
LevelData* WeaponContextFace::SelectedLevel() const { return Existing() ? App::SelectedLevel() : nullptr; }
LevelData* WeaponContextFace::RunningMissionLevel() const {
    // The && binds before the ?:, so both tests must pass before the current level is read.
    // App::LoadLevel sets the Level state before its content waits, not once the scene is up.
    return Existing() && App::State() == App::AppState::Level ? App::CurrentLevel() : nullptr;
}
std::vector<LevelData*> WeaponContextFace::AllSpecialLevels() const {
    User::Profile* profile = ExistingProfile();
    return profile ? profile->Regions().AllSpecialLevels() : std::vector<LevelData*>{};
}

// Audio counts as enabled until a hub says otherwise.
bool AudioHubFace::AudioEnabled() const { return !Existing() || App::AudioEnabled(); }
Engine::AudioClip* AudioHubFace::LoadAudioClip(const std::string& name) {
    ::Bundles* bundles = Existing() ? App::Bundles() : nullptr;
    return bundles ? bundles->LoadAsset<Engine::AudioClip>(name) : nullptr;
}

bool MenuHubFace::Quitting() const { return App::Quitting(); }
void MenuHubFace::Quit(bool fadeOut) { App::Quit(fadeOut); }
void MenuHubFace::PlayBackButtonClip() {
    if (Hub::IMenuMusic* music = Existing() ? App::MenuMusic() : nullptr) music->PlayBackButtonClip();
}

// The audio and menu hubs receive plain addresses of members, so this object must stay in place
// until they are withdrawn; copying is deleted for that reason too. The level and weapon contexts
// are handed over as shared pointers.
Faces::Faces() {
    Framework::AudioHub::Install(&audioHub);
    HVFramework::Menu::MenuHub::Install(&menuHub);
    Levels::SetLevelContext(levelContext);
    WeaponDatas::SetWeaponContext(weaponContext);
}

// Each registration is withdrawn only if it is still this object's own. If a second Faces has
// installed itself before this one dies, the comparisons fail and the newer registrations stay.
// The body runs before the members are destroyed, so the plain addresses are cleared while they
// still point to live objects.
Faces::~Faces() {
    if (Framework::AudioHub::Get() == &audioHub) Framework::AudioHub::Install(nullptr);
    if (HVFramework::Menu::MenuHub::Get() == &menuHub) HVFramework::Menu::MenuHub::Install(nullptr);
    if (&Levels::LevelContext() == levelContext.get()) Levels::SetLevelContext(nullptr);
    if (&WeaponDatas::WeaponContext() == weaponContext.get()) WeaponDatas::SetWeaponContext(nullptr);
}

}  // namespace AppFaces
