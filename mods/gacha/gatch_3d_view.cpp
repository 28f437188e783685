/*
 * Steps through a list of cards on two outside signals: the animation relay reports that a
 * delivery has ended, and the overlay reports a tap. The relay sets `_cardDeliveried`, which lets
 * one tap through to the next ShowCard; running past the last card swaps the tap hook for the
 * collected hook. Awake has to run before Show, as it makes the relay subscription.
 */
#include "mods/gacha/gatch_3d_view.hpp"

#include <string>

#include "engine/core/log.hpp"
#include <fmt/format.h>
#include "mods/gacha/ui_gatch_view.hpp"
#include "mods/mod_data.hpp"

namespace Gatch {

void GatchModCardView::SetItem(const std::shared_ptr<GatchCardItem>& card) {
    auto mod = std::dynamic_pointer_cast<GatchModCardItem>(card);
    if (!mod) {
        _modCardItem.reset();
        return;
    }
    // Set before ShowItem, which reads the count from it.
    _modCardItem = mod;
    if (mod->ModItem() != _modItem) ShowItem(mod->ModItem());
}

void GatchModCardView::ShowItem(const std::shared_ptr<Player::Mod::ModItem>& item) {
    if (!item) return;
    _modItem = item;
    if (_levelText) _levelText->set_text(fmt::format("x{0}", _modCardItem ? _modCardItem->Count() : 1));
    Player::Mod::ModData* info = item->ModInfo();
    if (_iconSprite && info) _iconSprite->material()->set_mainTexture(info->Texture());
    const bool temporary = item->ModType() == Player::Mod::ModType::Temporary;
    if (_tempGo) _tempGo->SetActive(temporary);
    if (_upgrGo) _upgrGo->SetActive(!temporary);
}

void Gatch3DView::Awake() {
    if (_root) _root->SetActive(false);
    // This is what unlocks taps; without a relay the flag stays false and the reveal waits on its
    // card.
    if (_gatchAnimEvent) _deliveryEndHook = _gatchAnimEvent->GatchAnimDeliveryEnd.Subscribe([this] { _cardDeliveried = true; });
}

void Gatch3DView::OnDestroy() {
    _deliveryEndHook = {};
    _clickHook = {};
    _collectedHook = {};
}

void Gatch3DView::Show(const GatchCardList& cards) {
    _cards.clear();
    if (_root) _root->SetActive(true);
    // Leaving out nulls here lets ShowCard use its card unchecked.
    for (const auto& card : cards)
        if (card) _cards.push_back(card);
    if (_gatchUI) _clickHook = _gatchUI->OnScreenClicked.Subscribe([this] { OnScreenClicked(); });
    _currentShowIndex = 0;
    // With an empty list this goes straight to the end screen.
    ShowCard(0);
    if (_animator) _animator->SetTrigger("Start");
}

void Gatch3DView::ShowCard(int index) {
    if (index >= static_cast<int>(_cards.size())) {
        ShowEndScreen();
        return;
    }
    const std::shared_ptr<GatchCardItem>& card = _cards[index];
    GatchCardViewBase* view = nullptr;
    for (const auto& candidate : _cardViews)
        if (candidate && candidate->CardType() == card->CardType()) {
            view = candidate.get();
            break;
        }
    if (!view) {
        // The views stay as they were, but the overlay and animator still move on, so a type
        // without a view does not stop the reveal.
        Engine::Debug::Log("Gatch:miss card view!!");
    } else {
        view->SetItem(card);
        for (const auto& candidate : _cardViews)
            if (candidate) candidate->gameObject()->SetActive(candidate->CardType() == card->CardType());
    }
    // Of three cards, index 0 shows 3 left and index 2 shows 1.
    if (_gatchUI) _gatchUI->Show(static_cast<int>(_cards.size()) - index, card);
    if (index > 0 && _animator) _animator->SetTrigger("Spawn");
    // Locks taps until this card's own delivery ends, so quick tapping cannot skip a card.
    _cardDeliveried = false;
}

void Gatch3DView::OnScreenClicked() {
    if (!_cardDeliveried) return;
    ++_currentShowIndex;
    ShowCard(_currentShowIndex);
}

void Gatch3DView::ShowEndScreen() {
    Engine::Debug::Log("ShowEndScreen:");
    for (const auto& view : _cardViews)
        if (view) view->gameObject()->SetActive(false);
    _clickHook = {};
    if (!_gatchUI) return;
    _collectedHook = _gatchUI->OnItemsCollected.Subscribe([this] { OnItemsCollected(); });
    _gatchUI->ShowEndScreen(_cards);
}

void Gatch3DView::OnItemsCollected() {
    // Dropped first, so a second report cannot raise the completion twice.
    _collectedHook = {};
    // A completion handler may destroy this view, so the weak handle is tested before members are
    // touched again.
    Engine::Ref<Gatch3DView> self(this);
    if (_root) _root->SetActive(false);
    OnGatchViewComplete(_cards);
    if (self) _cards.clear();
}

}  // namespace Gatch
