#pragma once
// What the game's bundle catalogue reads of the hub and of the subsystems beside it (menus, store and
// offers, mods, tournaments), and of the weapons, behind narrow interfaces so the catalogue stands
// before those exist. The hub implements IBundlesHub with an engine object, which the catalogue holds by
// handle (so the link reads as absent once the hub is gone); WeaponDataBundleFacts answers
// IWeaponBundleFacts from the weapon definitions. The recording stand-ins answer what a test set and
// record the calls that act.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/items/item_kinds.hpp"

class SceneryData;

namespace User {
class RegionList;
}

// The tournament weeks as the catalogue needs them: each week's scenery, and the week in force.
struct TournamentWeeks {
    std::vector<SceneryData*> allWeeks;
    SceneryData* currentWeek = nullptr;
};

class IBundlesHub {
public:
    virtual ~IBundlesHub() = default;
    // The hub's single instance exists.
    virtual bool AppExists() const = 0;
    // The app's state is the menus.
    virtual bool InMenus() const = 0;
    // The current profile's region list; absent while no profile is loaded. Pointers are good for
    // the current call only.
    virtual User::RegionList* Regions() const = 0;
    virtual WeaponDatas::WeaponData* SelectedWeapon() const = 0;
    // The weapons among the current profile's inventory items.
    virtual std::vector<WeaponDatas::WeaponData*> InventoryWeapons() const = 0;
    // The weapon sale's best-discount weapon and the current one-time offer's weapon; absent when none.
    virtual WeaponDatas::WeaponData* BestDiscountWeapon() const = 0;
    virtual WeaponDatas::WeaponData* OneTimeOfferWeapon() const = 0;
    // The start-up banners exist and the banner to show next is the starter pack.
    virtual bool StarterPackBannerToShow() const = 0;
    virtual std::vector<LongItemData*> StarterPackItems() const = 0;
    // Absent while no tournament manager exists.
    virtual std::optional<TournamentWeeks> Tournament() const = 0;
    virtual std::vector<std::string> ModsBundleName() const = 0;
    // The menu music releases its content that is no longer needed.
    virtual void UncacheMenuMusicBundles() = 0;
};

class IWeaponBundleFacts {
public:
    virtual ~IWeaponBundleFacts() = default;
    // The object-template names of every part the weapon may show.
    virtual std::vector<std::string> AllPartPrefabsNames(const WeaponDatas::WeaponData& weapon) const = 0;
    virtual System::DateTime LastTimeUsed(const WeaponDatas::WeaponData& weapon) const = 0;
    virtual bool WasRecentlyViewed(const WeaponDatas::WeaponData& weapon) const = 0;
};

// Answers from settable fields; records "UncacheMenuMusicBundles" in `calls`. An engine object, so the
// catalogue's handle to it turns absent when a test destroys it.
class RecordingBundlesHub final : public Engine::Object, public IBundlesHub {
public:
    bool AppExists() const override { return appExists; }
    bool InMenus() const override { return inMenus; }
    User::RegionList* Regions() const override { return regions; }
    WeaponDatas::WeaponData* SelectedWeapon() const override { return selectedWeapon.get(); }
    std::vector<WeaponDatas::WeaponData*> InventoryWeapons() const override {
        std::vector<WeaponDatas::WeaponData*> out;
        for (const auto& w : inventoryWeapons)
            if (w) out.push_back(w.get());
        return out;
    }
    WeaponDatas::WeaponData* BestDiscountWeapon() const override { return bestDiscountWeapon.get(); }
    WeaponDatas::WeaponData* OneTimeOfferWeapon() const override { return oneTimeOfferWeapon.get(); }
    bool StarterPackBannerToShow() const override { return starterPackBanner; }
    std::vector<LongItemData*> StarterPackItems() const override {
        std::vector<LongItemData*> out;
        for (const auto& i : starterPackItems) out.push_back(i.get());
        return out;
    }
    std::optional<TournamentWeeks> Tournament() const override { return tournament; }
    std::vector<std::string> ModsBundleName() const override { return modsBundleNames; }
    void UncacheMenuMusicBundles() override { calls.push_back("UncacheMenuMusicBundles"); }

    bool appExists = true;
    bool inMenus = true;
    User::RegionList* regions = nullptr;  // owned by the test
    Engine::Ref<WeaponDatas::WeaponData> selectedWeapon;
    std::vector<Engine::Ref<WeaponDatas::WeaponData>> inventoryWeapons;
    Engine::Ref<WeaponDatas::WeaponData> bestDiscountWeapon;
    Engine::Ref<WeaponDatas::WeaponData> oneTimeOfferWeapon;
    bool starterPackBanner = false;
    std::vector<Engine::Ref<LongItemData>> starterPackItems;
    std::optional<TournamentWeeks> tournament;
    std::vector<std::string> modsBundleNames{"ModBundle"};
    std::vector<std::string> calls;
};

// Weapon facts a test sets without authoring parts or stamping dates: no parts, never used, never
// viewed, unless set here (keyed by the weapon's unique id).
class StandInWeaponBundleFacts final : public IWeaponBundleFacts {
public:
    std::vector<std::string> AllPartPrefabsNames(const WeaponDatas::WeaponData& weapon) const override {
        auto it = parts.find(weapon.UniqueId());
        return it == parts.end() ? std::vector<std::string>{} : it->second;
    }
    System::DateTime LastTimeUsed(const WeaponDatas::WeaponData& weapon) const override {
        auto it = lastTimeUsed.find(weapon.UniqueId());
        return it == lastTimeUsed.end() ? System::DateTime() : it->second;
    }
    bool WasRecentlyViewed(const WeaponDatas::WeaponData& weapon) const override {
        auto it = recentlyViewed.find(weapon.UniqueId());
        return it != recentlyViewed.end() && it->second;
    }

    std::map<std::string, std::vector<std::string>> parts;
    std::map<std::string, System::DateTime> lastTimeUsed;
    std::map<std::string, bool> recentlyViewed;
};
