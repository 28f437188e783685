/*
 * Lays out a horizontal strip of special-level pins and region name pins, then plays a chain of
 * slides and pin animations over it. UpdateUI resets the page, works out the strip, CurrentLevel
 * and NextLevel, fills the items and hands over to StartAnimation, at once or, if the page is
 * hidden, on the next OnEnable. From there one step leads to the next through a tween callback or
 * an animator event whose connection is kept in _animationHooks. The mode flag selects the path
 * taken and also what Continue does.
 */
#include "ui/menus/mission/ui_special_page.hpp"

#include "engine/animation/animator.hpp"
#include "engine/localization/localization.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "ui/framework/audio/menu_music.hpp"
#include "ui/menus/mission/ui_special_pins.hpp"
#include "ui/menus/mission/ui_tween.hpp"

namespace Kestrova::UI::Menus {

namespace {

// A missing region or level list gives an empty vector, so callers can append neighbours without
// checking them first.
std::vector<LevelData*> SpecialLevelsOf(const RegionData* region) {
    const RegionData::LevelList* list = region ? region->SpecialLevels() : nullptr;
    return list ? list->Levels() : std::vector<LevelData*>{};
}

void Append(std::vector<LevelData*>& to, const std::vector<LevelData*>& from) { to.insert(to.end(), from.begin(), from.end()); }

}  // namespace

UISpecialPage::UISpecialPageConfig UISpecialPage::Config() {
    return HVFramework::Services::RemoteConfig::Get<UISpecialPageConfig>(UISpecialPageConfig::RemoteKey,
                                                                          UISpecialPageConfig::Default());
}

void UISpecialPage::Awake() {
    UIWindow::Awake();
    _continuePress = HVFramework::Menu::BindButton(_continueBtn, [this] { Continue(); });
}

void UISpecialPage::OnEnable() {
    UIWindow::OnEnable();
    if (_animationPending) StartAnimation();
}

void UISpecialPage::OnDisable() {
    UIWindow::OnDisable();
    EndPageCallBack.Clear();
}

void UISpecialPage::SetSelectMissionStartOrOff(bool value) {
    _selectMissionStartOrOff = value;
    UpdateUI();
}

void UISpecialPage::UpdateUI() {
    // Stops a slide still waiting from an earlier redraw and drops its animator handlers, which
    // could otherwise act on items that are being refilled.
    StopAllCoroutines();
    _animationHooks.clear();
    if (_grid) _grid->set_localPosition({0, 0, 0});
    if (_continueBtn) {
        _continueBtn->set_interactable(true);
        _continueBtn->gameObject()->SetActive(false);
    }
    if (_maskAn) _maskAn->Rewind();

    User::Profile* profile = App::User();
    if (!profile) return;
    User::RegionList& regions = profile->Regions();
    LevelData* previous = regions.PreviousSelectedSpecialLevel(!_selectMissionStartOrOff);

    RegionData* region = nullptr;
    LevelData* target = nullptr;
    if (_selectMissionStartOrOff) {
        region = regions.Selected();
        target = region ? region->SelectedLevel() : nullptr;
    } else {
        if (!previous || !previous->Region()) return;
        region = previous->Region();
        const auto all = regions.AllSpecialLevels();
        // Index of the level after the one just played, counting five special levels per region:
        // number 4 in region 1 gives 4 + 5 + 1 = 10. Past the end of the list there is no target.
        const size_t position = static_cast<size_t>(previous->Number() + region->Number() * 5 + 1);
        target = position < all.size() ? all[position] : nullptr;
    }
    if (!region) return;

    const int r = region->Number();
    const int regionCount = regions.Count();
    std::vector<LevelData*> strip;
    if (r == 0) {
        Append(strip, SpecialLevelsOf(region));
        Append(strip, SpecialLevelsOf(regions.At(1)));
    } else {
        Append(strip, SpecialLevelsOf(regions.At(r - 1)));
        Append(strip, SpecialLevelsOf(region));
        // With six regions, region 3 shows 2, 3 and 4, but region 4 shows just 3 and 4: the last
        // region is not appended when the current one is next to last.
        if (r + 1 < regionCount && r != regionCount - 2) Append(strip, SpecialLevelsOf(regions.At(r + 1)));
    }
    const auto count = static_cast<int32_t>(strip.size());
    auto stripIndexOf = [&](const LevelData* level) -> int32_t {
        for (int32_t j = 0; j < count; ++j)
            if (strip[static_cast<size_t>(j)] == level) return StripIndex(j);
        return -1;
    };
    const int32_t targetIndex = target ? stripIndexOf(target) : -1;
    // Without a target on the strip this is the index of the closing name pin: 15 levels and their
    // 3 headings fill 0 to 17, so it is 18.
    NextLevel = targetIndex >= 0 ? targetIndex : count + count / 5;
    CurrentLevel = previous && previous->LevelType() == LevelData::Type::Special ? stripIndexOf(previous) : -1;

    // The items are created once and reused by later redraws, so the first strip fixes their
    // number. Their order must match StripIndex, with a heading before each group of five: for ten
    // levels the name pins are at 0, 6 and 12.
    if (_specialItemList.empty() && _grid && _specialItem && _specialItemName) {
        auto add = [&](Engine::GameObject* original) {
            Engine::GameObject* item = Engine::Instantiate(original, _grid.get());
            item->transform()->set_localPosition({0, 0, 0});
            item->transform()->set_localRotation(Engine::Quaternion::identity());
            item->transform()->set_localScale({1, 1, 1});
            _specialItemList.emplace_back(item);
        };
        for (int32_t i = 0; i < count; ++i) {
            if (i % 5 == 0) add(_specialItemName.get());
            add(_specialItem.get());
        }
        add(_specialItemName.get());
    }

    // Region number of the first heading. It has to agree with the strip built above, which starts
    // at region 0 when r is 0 or 1 and at r - 1 beyond that.
    const int base = r >= 2 ? r - 1 : 0;
    size_t nextLevelOfStrip = 0;
    for (size_t k = 0; k < _specialItemList.size(); ++k) {
        Engine::GameObject* item = _specialItemList[k].get();
        if (!item) continue;
        if (auto* pin = item->GetComponent<UISpecialPin>()) {
            if (nextLevelOfStrip >= strip.size()) continue;  // surplus pins keep their state
            pin->SetPage(this);
            // Needs the next level to be the direct neighbour. A level that closes a group, such
            // as index 5, has its successor at 7 behind a heading and does not count.
            const bool isCurrent = static_cast<int32_t>(k) == CurrentLevel && NextLevel == CurrentLevel + 1;
            pin->SetValue(strip[nextLevelOfStrip++], isCurrent);
            item->transform()->set_localRotation(Engine::Quaternion::identity());
            item->transform()->set_localScale({1, 1, 1});
            item->transform()->set_localPosition({static_cast<float>(k) * ItemSpacing, 0, 0});
        } else if (auto* name = item->GetComponent<UISpecialNamePin>()) {
            // Name pins stand at 0, 6, 12 and 18, and the integer division by 5 still yields 0, 1,
            // 2 and 3.
            const int number = base + static_cast<int>(k) / 5;
            item->transform()->set_localPosition({static_cast<float>(k) * ItemSpacing, 0, 0});
            if (number >= regionCount) {
                item->SetActive(false);
                continue;
            }
            const bool last = k + 1 == _specialItemList.size() && r == regionCount - 2;
            name->SetValue(regions.At(number)->Title(), static_cast<int32_t>(k) < NextLevel, last);
        }
    }
    const auto items = static_cast<int32_t>(_specialItemList.size());
    if (CurrentLevel >= 0 && CurrentLevel < items) _hasPassSpecialItem = _specialItemList[static_cast<size_t>(CurrentLevel)];
    // NextLevel can point at the closing name pin, so later steps test for a UISpecialPin before
    // using this item.
    if (NextLevel >= 0 && NextLevel < items) _nextSpecialItem = _specialItemList[static_cast<size_t>(NextLevel)];
    if (_levelDesc && region->SelectedLevel()) _levelDesc->set_text(region->SelectedLevel()->BriefMenus());

    _animationPending = true;
    if (gameObject()->activeInHierarchy()) StartAnimation();
}

SpecialAnimatorEvent* UISpecialPage::EventsOf(Engine::GameObject* item) const {
    return item ? item->GetComponent<SpecialAnimatorEvent>() : nullptr;
}

void UISpecialPage::Animate(Engine::GameObject* item, const char* trigger) {
    if (!item) return;
    if (auto* animator = item->GetComponent<Engine::Animator>()) {
        animator->set_enabled(true);
        animator->SetTrigger(trigger);
    }
}

void UISpecialPage::ShowContinue() {
    if (_continueBtn) _continueBtn->gameObject()->SetActive(true);
}

void UISpecialPage::PlayMask() {
    if (_maskAn) _maskAn->PlayForward();
}

Engine::IEnumerator UISpecialPage::Slide(float delay, float x, std::function<void()> done) {
    // A realtime wait keeps running while game time is slowed or stopped. The grid is tested
    // afterwards because it may be gone by then.
    co_await Engine::WaitForSecondsRealtime{delay};
    if (!_grid) co_return;
    Engine::Ref<Engine::Transform> grid = _grid;
    const Engine::Vector3 from = grid->localPosition();
    Engine::Vector3 to = from;
    to.x = x;
    Mission::UITween::ValueTo(*grid->gameObject(), from, to, SlideTime,
                              [grid](Engine::Vector3 v) {
                                  if (grid) grid->set_localPosition(v);
                              },
                              std::move(done));
}

void UISpecialPage::StartAnimation() {
    _animationPending = false;
    if (_selectMissionStartOrOff) {
        if (auto* pin = _nextSpecialItem ? _nextSpecialItem->GetComponent<UISpecialPin>() : nullptr) pin->SetUnLock();
        // Stops the strip with the item two spacings from the grid's zero position: index 7 sits
        // at 1750, and moving the grid to -1250 leaves it at 500.
        StartCoroutine(Slide(_moveAnimTime, static_cast<float>(NextLevel - 2) * -ItemSpacing, [this] {
            Engine::GameObject* next = _nextSpecialItem.get();
            if (SpecialAnimatorEvent* events = EventsOf(next))
                _animationHooks.push_back(events->SpecialAnimShowButton.Subscribe([this] { ShowContinue(); }));
            PlayMask();
            Animate(next, "Goin");
        }));
        return;
    }
    // Gives the slide a place to stop when the played level is not on the strip.
    // _hasPassSpecialItem was picked in UpdateUI and does not change here.
    if (CurrentLevel == -1) CurrentLevel = NextLevel - 1;
    if (auto* pin = _nextSpecialItem ? _nextSpecialItem->GetComponent<UISpecialPin>() : nullptr) pin->SetNameNone();
    StartCoroutine(Slide(_moveAnimTime, static_cast<float>(CurrentLevel - 2) * -ItemSpacing, [this] { AfterGameStep(); }));
}

void UISpecialPage::AfterGameStep() {
    Engine::GameObject* played = _hasPassSpecialItem.get();
    auto* pin = played ? played->GetComponent<UISpecialPin>() : nullptr;
    if (!pin || pin->Lock()) return;  // the level was not won
    // The handlers are attached before the trigger is set, so that events raised early in the
    // animation still reach them.
    if (SpecialAnimatorEvent* events = EventsOf(played)) {
        Engine::Ref<Engine::GameObject> item = _hasPassSpecialItem;
        _animationHooks.push_back(events->SpecialAnimGray.Subscribe([this, item] {
            if (!item) return;
            if (auto* picture = item->GetComponentInChildren<Engine::UI::RawImage>(true)) picture->set_material(_lockMaterial);
        }));
        _animationHooks.push_back(events->SpecialAnimEnd.Subscribe([this] { NextLevelSlide(); }));
    }
    Animate(played, "pass");
}

void UISpecialPage::NextLevelSlide() {
    // Called from the played pin's event, which may lose its handlers while it fires.
    _animationHooks.clear();
    // CurrentLevel cancels out and leaves (2 - NextLevel) * ItemSpacing: for 5 and 7 it is -750 -
    // 500 = -1250, the same stop that start mode uses for index 7.
    const float x = static_cast<float>(2 - CurrentLevel) * ItemSpacing - static_cast<float>(NextLevel - CurrentLevel) * ItemSpacing;
    StartCoroutine(Slide(_moveAnimTime, x, [this] {
        Engine::GameObject* next = _nextSpecialItem.get();
        auto* pin = next ? next->GetComponent<UISpecialPin>() : nullptr;
        // The chain ends here when the next item is the one just played, has no level pin, or is
        // already unlocked.
        if (next == _hasPassSpecialItem.get() || !pin || !pin->Lock()) return;
        if (SpecialAnimatorEvent* events = EventsOf(next)) {
            _animationHooks.push_back(events->SpecialAnimShowButton.Subscribe([this] { ShowContinue(); }));
            _animationHooks.push_back(events->SpecialAninNextStart.Subscribe([this] { PlayMask(); }));
        }
        Animate(next, "next");
    }));
}

void UISpecialPage::Continue() {
    if (_selectMissionStartOrOff) {
        if (!EndPageCallBack.HasListeners()) return;
        if (MenuMusic* music = MenuMusic::Current()) music->PlayMissionStartSound();
        // The handlers receive null when the selected level is not a special one, since the cast
        // then fails.
        EndPageCallBack.Invoke(dynamic_cast<SpecialLevelData*>(App::SelectedLevel()));
        // Keeps a second press from starting the level again; the next UpdateUI makes the button
        // usable once more.
        if (_continueBtn) _continueBtn->set_interactable(false);
        return;
    }
    if (MenuMusic* music = MenuMusic::Current()) music->PlayButtonClick();
    if (_menus) _menus->ShowScreen(_taskScreen.get());
}

}  // namespace Kestrova::UI::Menus
