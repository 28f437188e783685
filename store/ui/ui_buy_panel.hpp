#pragma once
// Kestrova::UI::Menus::Buy::UIBuyPanel: the buy panel the arsenal, the part upgrades and the bullet
// skins bind their selected thing to. Binding a new thing refreshes the panel: it recomputes which
// currencies it offers from the thing's prices and raises Updated. A thing that takes no purchase now
// (an owned weapon, a part at its top level) offers nothing, so the page shows its own actions instead.
//
// The panel keeps the thing borrowed: the pages bind items of the inventory, which outlives the menus.
//
// Authored: "_levelText" (Engine.UI.Text, optional: where the level number of a part upgrade is written).
#include <cstdint>
#include <string>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"
#include "game/state/store_types/buyable.hpp"

namespace Kestrova::UI::Menus::Buy {

class UIBuyPanel : public Engine::Behaviour {
public:
    enum Options : int32_t { None = 0, Iap = 1, Soft = 2, Hard = 4, Instant = 8, Delivery = 16, All = 31 };

    static void Reflect(auto& t) { t.Field("_levelText", &UIBuyPanel::_levelText); }

    Store::IBuyable* Item() const { return _item; }
    // The same thing again, or none, changes nothing.
    void SetItem(Store::IBuyable* item);
    int32_t EnabledOptions() const { return _enabledOptions; }
    int32_t UpgradeLevelNum() const { return _upgradeLevelNum; }
    void SetUpgradeLevelNum(int32_t level);
    // Recomputes the offered options for the bound thing and raises Updated.
    void Refresh();

    Engine::Event<> Updated;

    // The options a thing's prices allow now (None when it takes no purchase).
    static int32_t OptionsFor(const Store::IBuyable* item);

    Engine::Ref<Engine::UI::Text> _levelText;

private:
    Store::IBuyable* _item = nullptr;
    int32_t _enabledOptions = None;
    int32_t _upgradeLevelNum = 0;
};

}  // namespace Kestrova::UI::Menus::Buy
