/*
 * Drives the 2D side of a gacha reveal in two stages. For a single card, Show picks and fills a
 * view, which stays hidden until the animation relay's event shows it. For the whole list, the end
 * screen's Listing coroutine creates the items, then unlocks collecting and starts the light
 * sweeps. The flag _allEndScreenItemShown joins the two: the AllItemShown event sets it, Show and
 * ShowEndScreen clear it, and a tap is routed by it.
 */
#include "mods/gacha/ui_gatch_view.hpp"

#include <string>

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "framework/format/formatting_extensions.hpp"
#include "framework/util/utils_scene.hpp"
#include "mods/mod_data.hpp"

namespace {

std::string Roman(int level) { return HVFramework::Util::BigNumerFormatting::IntFormattingExtension::ToRoman(level); }

// Every run animates its own copy, so the floats set for one item don't show on another that uses
// the same shader.
std::shared_ptr<Engine::Material> CopyOf(const std::string& shader) {
    auto copy = std::make_shared<Engine::Material>(shader);
    copy->name = shader + " (Instance)";
    return copy;
}

}  // namespace

void UIGatchEndScreenItemAnim::Play() {
    if (gameObject()->activeInHierarchy()) StartCoroutine(Fade());
}

void UIGatchEndScreenItemAnim::Play(Engine::UI::Graphic* image) {
    _target = image;
    Play();
}

void UIGatchEndScreenItemAnim::PlayFlowLight(float delay) {
    if (gameObject()->activeInHierarchy()) StartCoroutine(FlowLight(delay));
}

// Alpha and radius run one after the other. With both speeds at 1, alpha takes about one second to
// reach 1, then the radius about half a second to reach 0.5. The local handle keeps this run's
// copy alive even if another Play replaces _fadeInstance.
Engine::IEnumerator UIGatchEndScreenItemAnim::Fade() {
    if (!_target) co_return;
    auto material = CopyOf(_FadeMaterial);
    _fadeInstance = material;
    _target->set_material(material->name);
    float radius = 0.0f, alpha = 0.0f;
    co_yield Engine::NextFrame{};
    while (true) {
        alpha += Engine::Time::deltaTime() * _fadeAlphaSpeed;
        material->SetFloat("_FadeAlpha", alpha);
        material->SetFloat("_FadeRadiu", radius);
        // The test comes after the write, so the material does receive the final alpha of 1 or
        // slightly more.
        if (alpha >= 1.0f) break;
        co_yield Engine::NextFrame{};
    }
    while (radius < 0.5f) {
        co_yield Engine::NextFrame{};
        radius += Engine::Time::deltaTime() * _FadeSpeed;
        material->SetFloat("_FadeRadiu", radius);
    }
    // The target may have gone during the waits, hence the second test.
    if (_target) _target->set_material(std::string());
}

Engine::IEnumerator UIGatchEndScreenItemAnim::FlowLight(float delay) {
    if (delay > 0.0f) co_await Engine::WaitForSeconds{delay};
    // Tested after the delay, since the target can disappear while the sweep waits its turn.
    if (!_target) co_return;
    float position = -1.0f;
    auto material = CopyOf(_flowlightMat);
    _flowInstance = material;
    _target->set_material(material->name);
    material->SetFloat("_Timer", -1.0f);
    co_yield Engine::NextFrame{};
    while (true) {
        position += Engine::Time::deltaTime() * _flowSpeedX;
        // Here the test comes before the write, so _Timer never receives 1 or more.
        if (position >= 1.0f) break;
        material->SetFloat("_Timer", position);
        co_yield Engine::NextFrame{};
    }
    co_yield Engine::NextFrame{};
    if (_target) _target->set_material(std::string());
}

namespace Gatch::UI {

namespace {

// With `activate`, tweens on inactive objects are switched on through their object. Without it
// only the tween component is enabled and the object's active state is left alone. Both ways
// restart the tween.
void RestartTweens(const std::vector<Engine::Ref<Engine::Tween>>& tweens, bool activate) {
    for (const auto& tween : tweens) {
        if (!tween) continue;
        if (activate && !tween->gameObject()->activeSelf()) tween->gameObject()->SetActive(true);
        if (!activate) tween->set_enabled(true);
        tween->Restart();
    }
}

}  // namespace

void UIGatchViewItem::Show() {
    gameObject()->SetActive(true);
    RestartTweens(_tweens, true);
}

void UIGatchViewItem::Dismiss() { gameObject()->SetActive(false); }

void UIGatchModView::SetData(const std::shared_ptr<GatchCardItem>& card) {
    UIGatchViewItem::SetData(card);
    auto mod = std::dynamic_pointer_cast<GatchModCardItem>(card);
    if (!mod || !mod->ModItem()) return;
    _modItem = mod->ModItem();
    // The data record may be none. Title and kind then stay as they were, while description and
    // level come from the copy itself and are still written.
    Player::Mod::ModData* info = _modItem->ModInfo();
    if (_titleLabel && info) _titleLabel->set_text(info->Title());
    if (_descriptionLabel) _descriptionLabel->set_text(_modItem->ModDescription());
    if (_levelLabel) _levelLabel->set_text(Roman(_modItem->CurrentLevel()));
    if (_modtypeLabel && info) _modtypeLabel->set_text(info->ModTypeString());
}

void UIGatchEndScreenItem::Show() {
    gameObject()->SetActive(true);
    RestartTweens(_tweens, false);
}

void UIGatchEndScreenModItem::SetData(const std::shared_ptr<GatchCardItem>& card) {
    auto mod = std::dynamic_pointer_cast<GatchModCardItem>(card);
    if (!mod || !mod->ModItem()) return;
    _modItem = mod->ModItem();
    // Exactly one of the two frames is shown: _imgTemp for a temporary mod, _imgUpgr for any other
    // kind.
    const bool temporary = _modItem->ModType() == Player::Mod::ModType::Temporary;
    if (_imgTemp) _imgTemp->gameObject()->SetActive(temporary);
    if (_imgUpgr) _imgUpgr->gameObject()->SetActive(!temporary);
    if (_icon && _modItem->ModInfo()) _icon->set_sprite(_modItem->ModInfo()->Icon());
    if (_lvlLbl) _lvlLbl->set_text(Roman(_modItem->CurrentLevel()));
}

void UIGatchEndScreenModItem::Show() {
    // The base call must come first: it activates the object, and Play does nothing on an inactive
    // one.
    UIGatchEndScreenItem::Show();
    if (_itemAnim) _itemAnim->Play();
}

void UIGatchEndScreenModItem::PlayFlowLight(float delay) {
    if (_itemAnim) _itemAnim->PlayFlowLight(delay);
}

void UIGatchEndScreen::Show(const GatchCardList& cards) {
    if (_collectButton) _collectButton->set_interactable(false);
    gameObject()->SetActive(true);
    // The list must be stored before Listing starts, because the coroutine takes its cards from
    // this member.
    _cardItems = cards;
    StartCoroutine(Listing());
    if (_youGotClip) PlayOnce(_youGotClip.get());
}

void UIGatchEndScreen::PlayOnce(Engine::AudioClip* clip) {
    if (clip && _audioSource) _audioSource->PlayOneShot(clip);
}

Engine::IEnumerator UIGatchEndScreen::Listing() {
    // The loop waits between cards, and another Show may replace _cardItems meanwhile. The local
    // copy keeps the iteration valid.
    const GatchCardList cards = _cardItems;
    for (const auto& card : cards) {
        // An empty entry costs no time. A card without a matching template adds no item but still
        // takes its sound and interval.
        if (!card) continue;
        UIGatchEndScreenItem* prefab = nullptr;
        for (const auto& candidate : _prefabs)
            if (candidate && candidate->CardType() == card->CardType()) {
                prefab = candidate.get();
                break;
            }
        if (prefab) {
            UIGatchEndScreenItem* item = Engine::Instantiate(prefab, _parentGrid.get());
            if (item) {
                HVFramework::Util::Utils::ResetLocal(item->transform());
                item->SetData(card);
                item->Show();
                _children.emplace_back(item);
            }
        }
        if (_cardPlaceClip) PlayOnce(_cardPlaceClip.get());
        // The wait follows the last card too: three cards at 0.5 s unlock the button after about
        // 1.5 s and one more frame.
        co_await Engine::WaitForSeconds{_itemInterval};
    }
    co_yield Engine::NextFrame{};
    if (_collectButton) _collectButton->set_interactable(true);
    AllItemShown();
    for (size_t k = 0; k < _children.size(); ++k)
        if (_children[k]) _children[k]->PlayFlowLight(static_cast<float>(k) * 0.4f);
}

// Clearing the list also resets the sweep delays, which count from the start of _children. With
// two old entries left in, the next listing's first item would sweep after 0.8 s instead of at
// once.
void UIGatchEndScreen::DestroyChildren() {
    for (const auto& child : _children)
        if (child) Engine::Destroy(child->gameObject());
    _children.clear();
}

}  // namespace Gatch::UI

namespace Gatch {

void UIGatchView::Awake() {
    if (_gatchAnimEvent) {
        // The handler reads _currentView when the event comes, so it shows whichever view the
        // latest Show has chosen, or nothing if no view fits the card.
        _hooks.push_back(_gatchAnimEvent->GatchAnimDeliveryShow.Subscribe([this] {
            if (_currentView) _currentView->Show();
        }));
        _hooks.push_back(_gatchAnimEvent->GatchAnimDeliveryStart.Subscribe([this] {
            // Only the text drops; _itemLeft keeps its value. After Show(3, card) the label reads
            // 3, then 2, and the next Show writes its own number.
            if (_countLeftText) _countLeftText->set_text(std::to_string(_itemLeft - 1));
        }));
    }
    if (_endScreenView) {
        _hooks.push_back(_endScreenView->AllItemShown.Subscribe([this] { _allEndScreenItemShown = true; }));
        // The collect button is bound to CollectItems; it takes taps only once all items are shown.
        if (_endScreenView->_collectButton) _hooks.push_back(_endScreenView->_collectButton->onClick.Subscribe([this] { CollectItems(); }));
    }
}

// The handlers capture `this`, so their connections must not outlive the view.
void UIGatchView::OnDestroy() { _hooks.clear(); }

void UIGatchView::SetCounterPanel(bool active) {
    if (!_countLeftText) return;
    // Without a parent, the label's own object stands in for the panel.
    Engine::Transform* parent = _countLeftText->transform()->parent();
    (parent ? parent->gameObject() : _countLeftText->gameObject())->SetActive(active);
}

void UIGatchView::Show(int left, const std::shared_ptr<GatchCardItem>& card) {
    _itemLeft = left;
    SetCounterPanel(true);
    if (_countLeftText) _countLeftText->set_text(std::to_string(left));
    if (_currentView) _currentView->Dismiss();
    _currentCardItem = card;
    _currentView = nullptr;
    for (const auto& view : _views)
        if (view && card && view->CardType() == card->CardType()) {
            _currentView = view;
            break;
        }
    if (_currentView) _currentView->SetData(card);
    _allEndScreenItemShown = false;
}

void UIGatchView::ShowEndScreen(const GatchCardList& cards) {
    SetCounterPanel(false);
    if (_currentView) _currentView->Dismiss();
    // Cleared before the listing starts, so taps during it raise OnScreenClicked and don't
    // collect.
    _allEndScreenItemShown = false;
    if (_endScreenView) _endScreenView->Show(cards);
}

void UIGatchView::CollectItems() {
    if (_endScreenView) {
        _endScreenView->gameObject()->SetActive(false);
        // The screen is hidden and emptied before the event, so listeners to OnItemsCollected find
        // it ready for another round.
        _endScreenView->DestroyChildren();
    }
    OnItemsCollected();
}

void UIGatchView::OnPointerClick(Engine::UI::PointerEventData&) {
    if (_allEndScreenItemShown)
        CollectItems();
    else
        OnScreenClicked();
}

}  // namespace Gatch
