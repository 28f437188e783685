/*
 * Keeps the mod store window in step with the mod manager: it builds and reuses cards, refreshes
 * the slot views, sizes the scroll sections and counts down the time left. OnEnable subscribes to
 * the manager and does a full refresh, and OnDisable ends the subscriptions and the timer. Card
 * and slot presses fill a popup, show it beside the pressed view and hand it a callback that
 * removes highlights on closing. While _isSelectingSlot is set, a slot press goes to the open
 * popup as the slot to replace instead of opening a new one.
 */
#include "mods/ui/ui_mod_store.hpp"

#include <cmath>

#include "engine/localization/localization.hpp"
#include "framework/core/singleton.hpp"
#include "framework/util/utils_scene.hpp"
#include "game/state/app/app.hpp"
#include "game/state/timed/time_utils.hpp"
#include "mods/mod_data.hpp"
#include "mods/store/mod_analystics.hpp"
#include "mods/ui/tournament_time_left.hpp"
#include "mods/ui/ui_mod_support.hpp"

namespace Player::Mod::UI {
namespace {

constexpr float kRelayoutDelaySeconds = 0.2f;
// Shared by InvokeRepeating and CancelInvoke; the two must use the same name or the timer would
// not be cancelled.
constexpr const char* kTimerName = "UpdateTimer";

Engine::RectTransform* RectOf(Engine::Transform* t) { return dynamic_cast<Engine::RectTransform*>(t); }

// Spreads the cells over the grid's full width; a single column (or none) has nothing to spread.
void SpreadColumns(Engine::UI::GridLayoutGroup& grid) {
    Engine::RectTransform* rect = RectOf(grid.transform());
    if (!rect) return;
    const Engine::UI::Padding& padding = grid.padding();
    const float inner = rect->rect().width - padding.left - padding.right;
    const float cell = grid.cellSize().x;
    // Whole columns only: a grid 1000 wide with padding 20 on both sides has 960 inside, so cells
    // of 300 make 3 columns and the 60 left over becomes 2 gaps of 30. A cell width of 0 gives no
    // columns instead of a division by zero.
    const int columns = cell > 0 ? static_cast<int>(std::floor(inner / cell)) : 0;
    const float spacing = columns > 1 ? (inner - static_cast<float>(columns) * cell) / static_cast<float>(columns - 1) : 0.0f;
    grid.set_spacing({spacing, grid.spacing().y});
}

}  // namespace

// The kinds are compared by their enum values, so reordering ModType would reorder the grid. Ids
// compare as text, which puts "mod10" before "mod2". Copies equal in all three give false both
// ways, as a sort requires. Both copies need a definition, since ModInfo is dereferenced.
bool OwnedModLess(const ModItem& x, const ModItem& y) {
    const auto xKind = static_cast<int32_t>(x.ModType());
    const auto yKind = static_cast<int32_t>(y.ModType());
    if (xKind != yKind) return xKind < yKind;
    const std::string& xId = x.ModInfo()->UniqueId();
    const std::string& yId = y.ModInfo()->UniqueId();
    if (xId != yId) return xId < yId;
    return x.CurrentLevel() < y.CurrentLevel();
}

void UIModStore::Awake() {
    UIWindow::Awake();
    _modToOwnedRef.clear();
    _modToNotOwnedRef.clear();
}

void UIModStore::OnEnable() {
    if (ModManager* manager = ScreenModManager()) {
        _equippedChanged = manager->EquippedModChanged.Subscribe([this] { UpdateEquippedSlots(); });
        _slotsChanged = manager->AvailableSlotsChanged.Subscribe([this] { UpdateEquippedSlots(); });
    }
    // The window may have missed changes while it was disabled, so everything is rebuilt at each
    // enabling.
    UpdateModGrid();
    UpdateEquippedSlots();
    BindPackPanel();
    ModAnalystics::LogEnterModStoreOneTime();
    // Called once directly because the repeating call first fires after a second, and the label
    // would show old text until then.
    UpdateTimer();
    InvokeRepeating([this] { UpdateTimer(); }, 1.0f, 1.0f, kTimerName);
}

// The window sells the first of the mod store's packs; its panel follows the list at every opening.
void UIModStore::BindPackPanel() {
    if (!_modPackBuyPanel) return;
    ModManager* manager = ScreenModManager();
    // The emptiness test must come before front(), which is undefined on an empty vector.
    if (!manager || manager->ModPackLists().ModStorePackList().empty()) {
        _modPackBuyPanel->gameObject()->SetActive(false);
        return;
    }
    _modPackBuyPanel->gameObject()->SetActive(true);
    _modPackBuyPanel->Set(manager->ModPackLists().ModStorePackList().front().get());
}

void UIModStore::OnDisable() {
    // The manager's events are only touched while the app is valid; the timer belongs to this
    // window and is cancelled either way.
    if (App::IsVaild()) {
        _equippedChanged.Disconnect();
        _slotsChanged.Disconnect();
    }
    CancelInvoke(kTimerName);
    UIWindow::OnDisable();
}

void UIModStore::UpdateModGrid() {
    UpdateOwnedGrid();
    UpdateNotOwnedGrid();
    // An inactive window skips the relayout; OnEnable comes through here again when it opens.
    if (gameObject()->activeInHierarchy()) StartCoroutine("Relayout", RelayoutLater());
}

void UIModStore::MustUpdateOwnedModsUI() {
    // Skipping loses nothing, since OnEnable refreshes the grids anyway.
    if (isActiveAndEnabled()) UpdateModGrid();
}

void UIModStore::UpdateOwnedGrid() {
    ModManager* manager = ScreenModManager();
    if (!manager || !_modOwnedUIPrefab || !_ownedUIGrid) return;
    // Sorts the manager's own list, so the index in the loop below is also the card's place in the
    // grid.
    manager->SortOwned(OwnedModLess);
    const auto& owned = manager->Owned();
    for (size_t i = 0; i < owned.size(); ++i) {
        const std::shared_ptr<ModItem>& item = owned[i];
        UIModOwned* card = OwnedCard(item.get());
        if (!card) {
            card = Engine::Instantiate(_modOwnedUIPrefab.get());
            // The copy is given to the card before Init, and both subscriptions are stored in the
            // entry so OnModDestroyed can end them together with the card.
            card->SetModObj(item);
            OwnedCardEntry entry;
            entry.card = Engine::Ref<UIModOwned>(card);
            entry.pressed = card->PressedModOwnedUI.Subscribe([this](UIModOwned* pressed) { OnOwnedPressed(pressed); });
            entry.destroyed = item->ModDestroyed.Subscribe([this](ModItem& destroyed) { OnModDestroyed(destroyed); });
            card->Init();
            _modToOwnedRef[item.get()] = std::move(entry);
            card->transform()->SetParent(_ownedUIGrid->transform(), false);
            HVFramework::Util::Utils::ResetLocal(card->transform());
            card->gameObject()->SetActive(true);  // templates may be kept inactive
        } else if (card->MustUpdateUI()) {
            card->UpdateUI();
        }
        // New cards are parented at the end, so each is moved to its index. Going upwards keeps
        // the places already set: a new copy sorted to index 1 moves there and pushes the later
        // cards on.
        card->transform()->SetSiblingIndex(static_cast<int>(i));
    }
}

void UIModStore::UpdateNotOwnedGrid() {
    ModManager* manager = ScreenModManager();
    if (!manager || !_notownedUIGrid) return;
    const std::vector<ModData*> notOwned = manager->NotOwenedMods();
    Engine::Transform* section = _notownedUIGrid->transform()->parent();
    // With nothing left to offer the whole section is hidden, and the inactive section then adds
    // no height in RecalculateSize.
    if (notOwned.empty()) {
        if (section) section->gameObject()->SetActive(false);
        return;
    }
    if (section) section->gameObject()->SetActive(true);
    // All cards are hidden first and those still not owned are shown again below. The card of a
    // mod gained since then stays hidden in the map, ready for reuse.
    for (auto& [data, entry] : _modToNotOwnedRef)
        if (entry.card) entry.card->gameObject()->SetActive(false);
    for (ModData* data : notOwned) {
        if (UIModNotOwned* card = NotOwnedCard(data)) {
            card->gameObject()->SetActive(true);
            continue;
        }
        // Without a prefab no new card can be made, but the loop goes on so existing ones are
        // still shown.
        if (!_modNotOwnedPrefab) continue;
        UIModNotOwned* card = Engine::Instantiate(_modNotOwnedPrefab.get());
        card->gameObject()->SetActive(true);
        card->SetModData(data);
        card->SetupUI();
        NotOwnedCardEntry entry;
        entry.card = Engine::Ref<UIModNotOwned>(card);
        entry.pressed = card->PressedModNotOwnedUI.Subscribe([this](UIModNotOwned* pressed) { OnNotOwnedPressed(pressed); });
        card->transform()->SetParent(_notownedUIGrid->transform(), false);
        HVFramework::Util::Utils::ResetLocal(card->transform());
        _modToNotOwnedRef[data] = std::move(entry);
    }
}

Engine::IEnumerator UIModStore::RelayoutLater() {
    co_yield Engine::WaitForSeconds{kRelayoutDelaySeconds};
    // Tested after the wait, because the scroll view or its content may be gone by then.
    if (_ownedModsScrollView && _ownedModsScrollView->content()) RecalculateSize(_ownedModsScrollView->content());
}

void UIModStore::RecalculateSize(Engine::RectTransform* content) {
    if (!content) return;
    float sum = 0;
    for (int i = 0; i < content->childCount(); ++i) {
        Engine::RectTransform* section = RectOf(content->GetChild(i));
        // Inactive sections take no space: with active sections of 400 and 250 and a hidden one,
        // the content becomes 650 high.
        if (!section || !section->gameObject()->activeInHierarchy()) continue;
        const float height = CalculateChildHight(section);
        // Axis 1 is the vertical one; the width is left alone.
        section->SetSizeWithCurrentAnchors(1, height);
        sum += height;
    }
    content->SetSizeWithCurrentAnchors(1, sum);
    // The layout is marked dirty before the pass so that the pass places the sections by their new
    // sizes.
    if (_contentLayout) _contentLayout->SetDirty();
    Engine::UI::LayoutPass();
}

float UIModStore::CalculateChildHight(Engine::RectTransform* section) {
    float sum = 0;
    if (!section) return sum;
    for (int i = 0; i < section->childCount(); ++i) {
        Engine::Transform* child = section->GetChild(i);
        // Grids are spread even on an inactive child, though only active children add to the
        // height.
        if (auto* grid = child->gameObject()->GetComponent<Engine::UI::GridLayoutGroup>()) SpreadColumns(*grid);
        Engine::RectTransform* rect = RectOf(child);
        if (rect && child->gameObject()->activeInHierarchy()) sum += rect->rect().height;
    }
    return sum;
}

void UIModStore::UpdateEquippedSlots() {
    ModManager* manager = ScreenModManager();
    if (!manager) return;
    ModSlotInfoList& slots = manager->ModSlotInfoListContainer();
    // The maximum is raised to at least 0 before the cast, as -1 would become a huge unsigned
    // number. With 5 slots and 4 views only 4 are updated; views beyond the slot count are left
    // untouched.
    const size_t count = std::min(static_cast<size_t>(std::max(slots.MaxModSlotsWithSubscription(), 0)), _equippedUIList.size());
    if (_slotPresses.size() < count) _slotPresses.resize(count);
    for (size_t i = 0; i < count; ++i) {
        UIModEquipped* view = _equippedUIList[i].get();
        if (!view) continue;
        ModSlot* slot = slots.GetSlot(static_cast<int32_t>(i));
        view->UpdateEquippedUIInfo(slot);
        // Stored by index, so a repeated update takes the place of the earlier connection rather
        // than lengthening the list.
        _slotPresses[i] = view->PressedModEquippedUI.Subscribe([this](UIModEquipped* pressed) { OnSlotPressed(pressed); });
        // Only these two slot types have their visibility set here; views of other types keep
        // theirs.
        if (slot->SlotType == ModSlotType::Subscription) view->gameObject()->SetActive(App::AllowSubscriber);
        if (slot->SlotType == ModSlotType::Unlockable) view->gameObject()->SetActive(App::AllowGear);
    }
}

void UIModStore::UpdateTimer() {
    if (!_lblTimer) return;
    const System::TimeSpan left = TournamentTimeLeftSource().TournamentTimeLeft();
    _lblTimer->set_text(Engine::Localization::Format("ModTimeLeft", {TimeUtils::FormatTimeSpanShorter(left)}));
}

void UIModStore::HighlightSlotForSelected() {
    for (const auto& view : _equippedUIList)
        if (view) view->Highlight(false);
    // From now on OnSlotPressed passes the pressed slot to the popup's SelectSlot. The popup calls
    // this when its copy finds no free slot.
    _isSelectingSlot = true;
}

void UIModStore::HideHighlighSlot() {
    for (const auto& view : _equippedUIList)
        if (view) view->HideHighlight();
    _isSelectingSlot = false;
}

void UIModStore::OnOwnedPressed(UIModOwned* card) {
    if (!_modInfoPopup) return;
    _modInfoPopup->SetupInfo(card->ModObj());
    // The callback may run long after this press, and the card can be destroyed meanwhile by
    // OnModDestroyed, so it holds references it can test instead of raw pointers.
    Engine::Ref<UIModOwned> cardRef(card);
    Engine::Ref<UIModStore> self(this);
    _modInfoPopup->Show(CanvasPoint(card->transform()), [cardRef, self](HVFramework::Menu::UIWindow*) {
        if (cardRef) cardRef->HideHighlight();
        // Ends slot selection however the popup was closed, so a cancelled choice does not leave
        // the slots highlighted.
        if (self && self->_isSelectingSlot) self->HideHighlighSlot();
    });
}

void UIModStore::OnNotOwnedPressed(UIModNotOwned* card) {
    if (!_modNotownedInfoPopup) return;
    _modNotownedInfoPopup->SetupInfo(card->GetModData());
    card->Highlight();
    Engine::Ref<UIModNotOwned> cardRef(card);
    _modNotownedInfoPopup->Show(CanvasPoint(card->transform()), [cardRef](HVFramework::Menu::UIWindow*) {
        if (cardRef) cardRef->HideHighlight();
    });
}

void UIModStore::OnSlotPressed(UIModEquipped* view) {
    if (!_modInfoPopup) return;
    const bool popupOpen = _modInfoPopup->gameObject()->activeInHierarchy();
    if (_isSelectingSlot) {
        // During selection a press counts only while the popup is open, as it holds the copy to be
        // equipped.
        if (popupOpen) _modInfoPopup->SelectSlot(view->GetModSlot());
        return;
    }
    // Outside selection an open popup blocks further slot presses, and an empty slot has nothing
    // to show.
    if (popupOpen || !view->IsEquipped() || !view->ModObj()) return;
    _modInfoPopup->SetupInfo(view->ModObj());
    view->Highlight(true);
    Engine::Ref<UIModEquipped> viewRef(view);
    _modInfoPopup->Show(CanvasPoint(view->ShowAtPoint()), [viewRef](HVFramework::Menu::UIWindow*) {
        if (viewRef) viewRef->HideHighlight();
    });
}

void UIModStore::OnModDestroyed(ModItem& item) {
    auto found = _modToOwnedRef.find(&item);
    if (found == _modToOwnedRef.end()) return;
    // The entry is moved out and erased first, so lookups no longer find the card and a later copy
    // at the same address cannot match it. The local entry keeps the connections until the end;
    // the one whose handler is running now is disconnected last.
    OwnedCardEntry entry = std::move(found->second);
    _modToOwnedRef.erase(found);
    entry.pressed.Disconnect();
    if (entry.card) Engine::Destroy(entry.card->gameObject());
    entry.destroyed.Disconnect();
}

UIModOwned* UIModStore::OwnedCard(const ModItem* item) const {
    auto found = _modToOwnedRef.find(item);
    // Null means either no entry or an entry whose card reference is empty; UpdateOwnedGrid then
    // makes a card and overwrites the entry.
    return found != _modToOwnedRef.end() ? found->second.card.get() : nullptr;
}

UIModNotOwned* UIModStore::NotOwnedCard(const ModData* data) const {
    auto found = _modToNotOwnedRef.find(data);
    return found != _modToNotOwnedRef.end() ? found->second.card.get() : nullptr;
}

}  // namespace Player::Mod::UI
