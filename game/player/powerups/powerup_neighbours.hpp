#pragma once
// The neighbours the buy popup and the power-up tutorial reach beyond what the power-up classes answer
// so far. The store's pack views (`Kestrova.UI.Menus.UIStoreItemPack`) live above the game: the popup
// finds them as components answering IStoreItemPackView among its children; StandInStoreItemPack sits
// in the interface scene until the store's view answers the face, and sells its pack on request.
//
// IPowerupRunner is what the tutorial asks of the power-up items and of the scene's power-up controller
// (find an item by unique id, its tutorial key and done flag, whether it runs, the controller's tutorial
// switch). It is installed per run like the faces of mission_neighbours.hpp; until the items and the
// controller answer it, RecordingPowerupRunner keeps each item's flags and what the tutorial set.
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

namespace Player::Powerup {

class PowerupData;

// A store pack view shown in an in-level popup.
class IStoreItemPackView {
public:
    virtual ~IStoreItemPackView() = default;
    virtual Store::StoreItemPackData* PackData() const = 0;
    // The pack holds an item whose exact class is `type` (`StoreItemPackData.ContainsItemOfType`).
    virtual bool ContainsItemOfType(const std::type_info& type) const = 0;
    // Raised whenever the view is enabled or disabled.
    Engine::Event<> EnabelChanged;
};

// Authored: "_pack" (the pack data), "_items" (the items the pack holds). Method "Buy" sells the pack
// once through the hub's store, as the store's own view does when the player confirms.
class StandInStoreItemPack final : public Engine::Behaviour, public IStoreItemPackView {
public:
    Store::StoreItemPackData* PackData() const override { return _pack.get(); }
    bool ContainsItemOfType(const std::type_info& type) const override;
    void Buy();

    void OnEnable() override { EnabelChanged.Invoke(); }
    void OnDisable() override { EnabelChanged.Invoke(); }

    static void Reflect(auto& t) {
        t.Field("_pack", &StandInStoreItemPack::_pack).Field("_items", &StandInStoreItemPack::_items);
        t.Method("Buy", &StandInStoreItemPack::Buy);
    }

private:
    Engine::Ref<Store::StoreItemPackData> _pack;
    std::vector<Engine::Ref<Engine::ScriptableObject>> _items;
};

class IPowerupRunner {
public:
    virtual ~IPowerupRunner() = default;
    // The inventory item with this unique id when it is a power-up item, else none.
    virtual PowerupData* FindPowerup(const std::string& uniqueId) = 0;
    virtual std::string TutorialKey(const PowerupData& powerup) const = 0;
    virtual bool TutorialDone(const PowerupData& powerup) const = 0;
    virtual void SetTutorialDone(PowerupData& powerup, bool done) = 0;
    // The power-up is running.
    virtual bool Executing(const PowerupData& powerup) const = 0;
    // The scene's power-up controller's `IsOnTutorial`.
    virtual void SetOnTutorial(bool value) = 0;
};

// Items a test (or the scene) adds with `Add`; flags kept per item; every tutorial switch in `onTutorial`.
class RecordingPowerupRunner final : public IPowerupRunner {
public:
    struct Flags {
        std::string tutorialKey;
        bool tutorialDone = false;
        bool executing = false;
    };
    void Add(const std::string& uniqueId, PowerupData* powerup, Flags flags) {
        items.emplace_back(uniqueId, powerup);
        state[powerup] = std::move(flags);
    }
    PowerupData* FindPowerup(const std::string& uniqueId) override;
    std::string TutorialKey(const PowerupData& powerup) const override;
    bool TutorialDone(const PowerupData& powerup) const override;
    void SetTutorialDone(PowerupData& powerup, bool done) override { state[&powerup].tutorialDone = done; }
    bool Executing(const PowerupData& powerup) const override;
    void SetOnTutorial(bool value) override { onTutorial.push_back(value); }

    std::vector<std::pair<std::string, PowerupData*>> items;
    std::map<const PowerupData*, Flags> state;
    std::vector<bool> onTutorial;
};

// The installed runner (the recording stand-in until one is installed; installed ones are borrowed).
IPowerupRunner& PowerupRunner();
void InstallPowerupRunner(IPowerupRunner* runner);
RecordingPowerupRunner& RecordedPowerupRunner();

}  // namespace Player::Powerup
