/*
 * Binds one row to one objective item and keeps it current through the item's two events. A
 * progress change refreshes the row at once, whereas a replaced objective first plays the effect
 * in Flow, which refreshes the row at its end. UpdateUI copies the item's kind and rewards into
 * the row, and the buttons work from those copies, so GoToMenus and Claim act on what was last
 * displayed. Claims and rerolls go to the manager, navigation and the gift popup to the page.
 */
#include "liveops/objectives/ui/ui_daily_objective_pin.hpp"

#include "engine/core/time.hpp"
#include "engine/math/color.hpp"
#include "liveops/objectives/ui/objective_reward_slot.hpp"
#include "liveops/objectives/ui/ui_daily_objective_page.hpp"

namespace DailyObjective::UI {

namespace {
// Alpha 0 makes the effect image invisible without deactivating its object.
constexpr Engine::Color kTransparentWhite{1.0f, 1.0f, 1.0f, 0.0f};
constexpr const char* kTimer = "_Timer";

}  // namespace

void UIDailyObjectivePin::Awake() {
    // A row copied from a filled one carries copies of its slots: they are this row's slots.
    if (_rewardGrid)
        for (int i = 0; i < _rewardGrid->childCount(); ++i) {
            Engine::GameObject* slot = _rewardGrid->GetChild(i)->gameObject();
            // The template itself may sit in the grid; it is left out so that it is never filled
            // as a slot.
            if (slot != _smallRewardObj.get()) _smallItemList.emplace_back(slot);
        }
    _flowInstance = std::make_shared<Engine::Material>();
    _flowInstance->name = _flowMaterial;
    if (_goToMenuBtn) _buttonHooks.push_back(_goToMenuBtn->onClick.Subscribe([this] { GoToMenus(); }));
    if (_gotReward) _buttonHooks.push_back(_gotReward->onClick.Subscribe([this] { Claim(); }));
    if (_refreshBtn) _buttonHooks.push_back(_refreshBtn->onClick.Subscribe([this] { Reroll(); }));
}

// UpdateUI does nothing while the row is inactive, so changes missed in that time are caught up
// here.
void UIDailyObjectivePin::OnEnable() { UpdateUI(); }

// A row hidden in the middle of its effect would otherwise come back with the effect image still
// visible.
void UIDailyObjectivePin::OnDisable() { ClearEffect(); }

void UIDailyObjectivePin::ClearEffect() {
    if (!_effectObject) return;
    _effectObject->set_material("");
    _effectObject->set_color(kTransparentWhite);
}

void UIDailyObjectivePin::SetValue(const ItemPtr& item, UIDailyObjectivePage* taskPage) {
    if (!item) return;
    // Must come before UpdateUI, which returns at once for an inactive row; this also brings back
    // a row the page had hidden.
    gameObject()->SetActive(true);
    // The same item keeps its registrations; only a different one replaces them, so the row stops
    // following its former item.
    if (item != _objectiveItem) {
        _objectiveItem = item;
        _dataChanged = item->ObjectiveDataChanged.Subscribe([this] { OnObjectiveDataChanged(); });
        _amountChanged = item->ObjectiveCompletedAmountChanged.Subscribe(
            [this](int32_t oldValue, int32_t newValue) { OnObjectiveCompletedAmountChanged(oldValue, newValue); });
    }
    _taskPage = taskPage;
    UpdateUI();
}

void UIDailyObjectivePin::UpdateUI() {
    if (!gameObject()->activeInHierarchy() || !_objectiveItem) return;
    const DailyObjectiveItem& item = *_objectiveItem;
    _type = item.DailyType();
    // Cleared first, so an item without a reward does not keep the rewards of the one before it.
    _itemList.clear();
    if (const Kestrova::Data::Reward* reward = item.ObjectiveReward()) _itemList = reward->Rewards();
    if (_taskIcon) _taskIcon->set_sprite(item.ObjectiveSprite());
    if (_taskDesc) _taskDesc->set_text(item.ObjectiveDescription());
    if (_progressText) {
        std::string progress = std::to_string(item.CompletedAmount());
        progress.append("/").append(std::to_string(item.RequiredAmount()));
        _progressText->set_text(std::move(progress));
    }
    // The cast to float keeps the fraction: 3 of 4 gives 0.75, where integer division would give
    // 0.
    if (_taskSlider)
        _taskSlider->set_value(static_cast<float>(item.CompletedAmount()) / static_cast<float>(item.RequiredAmount()));
    const bool completed = item.Completed();
    const bool claimed = item.Claimed();
    Engine::SetActiveIfPresent(_gotReward, completed && !claimed);
    Engine::SetActiveIfPresent(_goToMenuBtn, !completed && !claimed);
    if (_hasGotReward) _hasGotReward->SetActive(completed && claimed);
    // Evaluated only for an item in progress: every false evaluation writes its reason to the log.
    bool reroll = false;
    if (!completed)
        if (const DailyObjectiveManager* manager = DailyObjectiveManager::Current()) reroll = manager->CanReroll();
    Engine::SetActiveIfPresent(_refreshBtn, reroll);
    CreateRewardList();
}

void UIDailyObjectivePin::CreateRewardList() {
    // Empty references would count as slots in the loop below and leave too few real ones; the
    // fill loop also uses each slot without a check.
    std::erase_if(_smallItemList, [](const auto& slot) { return !slot; });
    // Slots are only ever added: going from one reward to three makes two more, and going back to
    // one hides two.
    while (_smallItemList.size() < _itemList.size() && _smallRewardObj) {
        Engine::GameObject* slot = Engine::Instantiate(_smallRewardObj.get(), _rewardGrid.get());
        slot->transform()->set_localPosition(Engine::Vector3{});
        slot->transform()->set_localRotation(Engine::Quaternion::identity());
        slot->transform()->set_localScale(Engine::Vector3{1.0f, 1.0f, 1.0f});
        _smallItemList.emplace_back(slot);
    }
    for (size_t i = 0; i < _smallItemList.size(); ++i) {
        Engine::GameObject* slot = _smallItemList[i].get();
        if (i >= _itemList.size()) {
            slot->SetActive(false);
            continue;
        }
        const ItemData* reward = _itemList[i].Item();
        std::string amount("x");
        amount.append(std::to_string(_itemList[i].Amount()));
        FillRewardSlot(slot, reward ? reward->Icon() : std::string(), amount);
        slot->SetActive(true);
    }
}

void UIDailyObjectivePin::Claim() {
    DailyObjectiveManager* manager = DailyObjectiveManager::Current();
    if (!manager || !_objectiveItem) return;
    std::vector<RewardItemData> gifts;
    // Copied before the claim, because a refresh during it can clear and refill _itemList with
    // another item's rewards; the popup must show what was claimed.
    for (const auto& reward : _itemList) gifts.emplace_back(reward.Item(), reward.Amount());
    Engine::Ref<UIDailyObjectivePage> page = _taskPage;
    // A successful claim raises ObjectivesUpdated, whose page refresh may hand this row another item.
    if (manager->ClaimObjective(_objectiveItem) && page) page->ShowGift(gifts);
}

void UIDailyObjectivePin::GoToMenus() {
    if (_taskPage) _taskPage->ClickGoToBtn(_type);
}

void UIDailyObjectivePin::Reroll() {
    // The result is not used here: a reroll reaches the row through the item's
    // ObjectiveDataChanged event.
    if (DailyObjectiveManager* manager = DailyObjectiveManager::Current()) manager->RerollObjective(_objectiveItem.get());
}

// Does not refresh the texts itself; Flow does so after the effect.
void UIDailyObjectivePin::OnObjectiveDataChanged() {
    if (_audioPlayer && _refreshSound) _audioPlayer->PlayOneShot(_refreshSound.get(), 1.0f);
    if (_effectObject) {
        _effectObject->set_material(_flowInstance->name);
        _effectObject->set_color(Engine::Color::white());
    }
    if (gameObject()->activeInHierarchy()) MaterialFlow(_flowInstance);
}

void UIDailyObjectivePin::OnObjectiveCompletedAmountChanged(int32_t, int32_t) { UpdateUI(); }

void UIDailyObjectivePin::MaterialFlow(std::shared_ptr<Engine::Material> m) { StartCoroutine(Flow(std::move(m))); }

// Takes the material by value, so the coroutine shares ownership of it across its waits.
Engine::IEnumerator UIDailyObjectivePin::Flow(std::shared_ptr<Engine::Material> m) {
    float t = 0.2f;
    if (m) m->SetFloat(kTimer, t);
    // Covers 0.4 s of frame time, about eight frames at 0.05 s each. The last value may pass the
    // end: a single 0.5 s frame goes from 0.2 to -0.3.
    while (t > -0.2f) {
        co_await Engine::NextFrame{};
        t -= Engine::Time::deltaTime();
        if (m) m->SetFloat(kTimer, t);
    }
    co_await Engine::WaitForSeconds{0.1f};
    ClearEffect();
    UpdateUI();
}

}  // namespace DailyObjective::UI
