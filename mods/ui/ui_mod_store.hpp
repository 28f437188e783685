#pragma once
// Player::Mod::UI::UIModStore: the menu window in which the player manages mods: a scrolling content of
// sections (the owned grid, the not-owned grid), a row of slot views and the tournament week's time left.
// A tap on a card or an equipped slot opens an info bubble beside it; equipping happens in the bubble.
//
// Cards are made once per copy and per definition and found again through the two maps; a grid update
// only makes missing cards, redraws cards that noted a change and reorders siblings. The relayout runs
// 0.2 s after each update, once the layout has placed new cards. A grid with a single column gets a
// horizontal spacing of 0 (the spread divides by the columns minus one).
//
// Authored: "_modInfoPopup", "_modNotownedInfoPopup", "_ownedUIGrid", "_modOwnedUIPrefab",
// "_ownedModsScrollView", "_notownedUIGrid" (its parent is the not-owned section), "_modNotOwnedPrefab",
// "_equippedUIList", "_contentLayout", "_lblTimer", "_modPackBuyPanel" (may be absent: the buy panel that
// sells the first of the mod store's packs), and the fields of UIWindow.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "mods/ui/ui_mod_cards.hpp"
#include "mods/ui/ui_mod_equipped.hpp"
#include "mods/ui/ui_mod_popup.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"

namespace Player::Mod::UI {

// The owned grid's order: upgradable before temporary, then by unique id, then by level.
bool OwnedModLess(const ModItem& x, const ModItem& y);

class UIModStore : public HVFramework::Menu::UIWindow {
public:
    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_modInfoPopup", &UIModStore::_modInfoPopup)
            .Field("_modNotownedInfoPopup", &UIModStore::_modNotownedInfoPopup)
            .Field("_ownedUIGrid", &UIModStore::_ownedUIGrid)
            .Field("_modOwnedUIPrefab", &UIModStore::_modOwnedUIPrefab)
            .Field("_ownedModsScrollView", &UIModStore::_ownedModsScrollView)
            .Field("_notownedUIGrid", &UIModStore::_notownedUIGrid)
            .Field("_modNotOwnedPrefab", &UIModStore::_modNotOwnedPrefab)
            .Field("_equippedUIList", &UIModStore::_equippedUIList)
            .Field("_contentLayout", &UIModStore::_contentLayout)
            .Field("_lblTimer", &UIModStore::_lblTimer)
            .Field("_modPackBuyPanel", &UIModStore::_modPackBuyPanel);
    }

    // Rebuilds the owned grid, then the not-owned grid, then relays the sections out 0.2 s later.
    void UpdateModGrid();
    // UpdateModGrid when the window is active and enabled.
    void MustUpdateOwnedModsUI();
    // Highlights the slot views (locked ones ignore it) and waits for the slot to replace.
    void HighlightSlotForSelected();
    void HideHighlighSlot();
    bool IsSelectingSlot() const { return _isSelectingSlot; }
    // Sizes each active section of the scroll content and the content to their sum.
    void RecalculateSize(Engine::RectTransform* content);
    // The summed height of the section's active children; spreads its grids over their width.
    float CalculateChildHight(Engine::RectTransform* section);

    UIModOwned* OwnedCard(const ModItem* item) const;
    UIModNotOwned* NotOwnedCard(const ModData* data) const;
    UIModPopup* ModInfoPopup() const { return _modInfoPopup.get(); }
    UIModNotownedPopup* NotownedInfoPopup() const { return _modNotownedInfoPopup.get(); }
    const std::vector<Engine::Ref<UIModEquipped>>& EquippedViews() const { return _equippedUIList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct OwnedCardEntry {
        Engine::Ref<UIModOwned> card;
        Engine::Connection pressed;
        Engine::Connection destroyed;
    };
    struct NotOwnedCardEntry {
        Engine::Ref<UIModNotOwned> card;
        Engine::Connection pressed;
    };

    void UpdateOwnedGrid();
    void UpdateNotOwnedGrid();
    void UpdateEquippedSlots();
    void UpdateTimer();
    void BindPackPanel();
    Engine::IEnumerator RelayoutLater();
    void OnOwnedPressed(UIModOwned* card);
    void OnNotOwnedPressed(UIModNotOwned* card);
    void OnSlotPressed(UIModEquipped* view);
    void OnModDestroyed(ModItem& item);

    // Copies are keyed by address: each card holds its copy, so a key stays valid while its entry does.
    std::map<const ModItem*, OwnedCardEntry> _modToOwnedRef;
    std::map<const ModData*, NotOwnedCardEntry> _modToNotOwnedRef;
    Engine::Ref<UIModPopup> _modInfoPopup;
    Engine::Ref<UIModNotownedPopup> _modNotownedInfoPopup;
    Engine::Ref<Engine::UI::GridLayoutGroup> _ownedUIGrid;
    Engine::Ref<UIModOwned> _modOwnedUIPrefab;
    Engine::Ref<Engine::UI::ScrollRect> _ownedModsScrollView;
    Engine::Ref<Engine::UI::GridLayoutGroup> _notownedUIGrid;
    Engine::Ref<UIModNotOwned> _modNotOwnedPrefab;
    std::vector<Engine::Ref<UIModEquipped>> _equippedUIList;
    Engine::Ref<Engine::UI::VerticalLayoutGroup> _contentLayout;
    Engine::Ref<Engine::UI::Text> _lblTimer;
    Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel> _modPackBuyPanel;
    bool _isSelectingSlot = false;
    std::vector<Engine::Connection> _slotPresses;
    Engine::Connection _equippedChanged, _slotsChanged;
};

}  // namespace Player::Mod::UI
