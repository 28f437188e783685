/*
 * Drives the two tabs of the daily objective screen from the manager's current state. UpdateUI is
 * the centre: enabling, a tab change and the manager's event all lead to it, and on the Task tab
 * it rebuilds the item list, hands the items to the rows and then refreshes the bonus area. The
 * rows call back into the page, through ClickGoToBtn to navigate and ShowGift after a claim. The
 * event subscription and the scroller callback last only from OnEnable to OnDisable, while the row
 * objects are kept and reused.
 */
#include "liveops/objectives/ui/ui_daily_objective_page.hpp"

#include <string>

#include "engine/core/log.hpp"
#include "engine/localization/localization.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/timed/time_utils.hpp"
#include "liveops/objectives/ui/objective_reward_slot.hpp"
#include "store/ui/packages/ui_packages.hpp"

namespace DailyObjective::UI {

namespace {

// Turns a reward into the list the gift popup takes, one entry per reward item, in the reward's
// order.
std::vector<RewardItemData> Gifts(const Kestrova::Data::Reward& reward) {
    std::vector<RewardItemData> gifts;
    for (const auto& item : reward.Rewards()) gifts.emplace_back(item.Item(), item.Amount());
    return gifts;
}
}  // namespace

void UIDailyObjectivePage::Awake() {
    UIWindow::Awake();
    // The template enters the list first, so it serves as row 0 and FillRows copies it only for
    // the rest: five items need four copies.
    _dailyTaskItemList.push_back(_taskItem);
    if (_lastRewardBox) _bonusHook = _lastRewardBox->onClick.Subscribe([this] { CollectLastBonus(); });
}

void UIDailyObjectivePage::OnEnable() {
    if (App::Instance())
        if (DailyObjectiveManager* manager = DailyObjectiveManager::Current())
            _objectivesUpdated = manager->ObjectivesUpdated.Subscribe([this] { ObjectivesUpdatedCallBack(); });
    // The callback captures this page, so OnDisable has to replace it with null; otherwise the
    // scroller could still switch tabs on a page that is not shown.
    if (_scroller) _scroller->SetDailyTaskChoiceMove([this](int index) { OnToggleOn(index); });
    UpdateUI();
}

void UIDailyObjectivePage::OnDisable() {
    UIWindow::OnDisable();
    _isfirstSound = false;
    _objectivesUpdated.Disconnect();
    if (_scroller) _scroller->SetDailyTaskChoiceMove(nullptr);
}

void UIDailyObjectivePage::Update() { RefreshTime(); }

void UIDailyObjectivePage::SetNowType(DailyType type) {
    // Choosing the tab already shown ends here, without a refresh.
    if (type == _nowType) return;
    _nowType = type;
    _isfirstSound = false;
    UpdateUI();
}

void UIDailyObjectivePage::UpdateUI() {
    const bool task = _nowType == DailyType::Task;
    Engine::SetActiveIfPresent(_uiDailyTaskWindow, task);
    Engine::SetActiveIfPresent(_uiDailyRewardWindow, !task);
    // The locked panel is hidden first on every refresh, so it goes away by itself once the
    // feature is enabled and the day has objectives.
    Engine::SetActiveIfPresent(_unLockWindow, false);
    if (!task) return;

    DailyObjectiveManager* manager = DailyObjectiveManager::Current();
    if (!manager) return;
    if (!manager->Enabled() || manager->TotalObjectiveCount() == 0) {
        Engine::SetActiveIfPresent(_unLockWindow, true);
        // Undoes the activation made at the top of this method, leaving the locked panel as the
        // only one of the three shown.
        Engine::SetActiveIfPresent(_uiDailyTaskWindow, false);
        Engine::SetActiveIfPresent(_uiDailyRewardWindow, false);
        return;
    }

    // The order of these three lists is the display order: with one claimable, two in progress and
    // one claimed item, row 0 is claimable, rows 1 and 2 are in progress and row 3 is claimed.
    _dailyTaskList = manager->CanClaimObjectives();
    const auto inProgress = manager->InprogressObjectivs();
    const auto claimed = manager->ClaimedObjectives();
    _dailyTaskList.insert(_dailyTaskList.end(), inProgress.begin(), inProgress.end());
    _dailyTaskList.insert(_dailyTaskList.end(), claimed.begin(), claimed.end());
    FillRows();
    // Each full Task refresh puts the grid back at this reference position, so an offset it had
    // gained is lost.
    if (_taskGrid && _regionTrans) _taskGrid->set_localPosition(_regionTrans->localPosition());
    RefreshLastRewardUI();
}

void UIDailyObjectivePage::FillRows() {
    // Empty references go first. Left in, they would count towards the size below and too few rows
    // would be made.
    std::erase_if(_dailyTaskItemList, [](const auto& row) { return !row; });
    // The first fill copies the template until there is one row per item; a later, longer fill makes the
    // missing rows the same way, and a shorter one hides the rows left over.
    while (_dailyTaskItemList.size() < _dailyTaskList.size() && _taskItem) {
        Engine::GameObject* copy = Engine::Instantiate(_taskItem->gameObject(), _taskGrid.get());
        copy->transform()->set_localPosition(Engine::Vector3{});
        copy->transform()->set_localRotation(Engine::Quaternion::identity());
        copy->transform()->set_localScale(Engine::Vector3{1.0f, 1.0f, 1.0f});
        // Every pass adds an entry, so the loop ends even if the copy yields no component; the
        // fill below skips such an entry.
        _dailyTaskItemList.emplace_back(copy->GetComponent<UIDailyObjectivePin>());
    }
    for (size_t i = 0; i < _dailyTaskItemList.size(); ++i) {
        UIDailyObjectivePin* row = _dailyTaskItemList[i].get();
        if (!row) continue;
        if (i < _dailyTaskList.size()) row->SetValue(_dailyTaskList[i], this);
        else row->gameObject()->SetActive(false);
    }
}

void UIDailyObjectivePage::RefreshLastRewardUI() {
    const DailyObjectiveManager* manager = DailyObjectiveManager::Current();
    if (!manager || !manager->Bonus()) return;
    const auto& rewards = manager->Bonus()->Rewards();
    // Hides every slot before filling, so a shorter bonus leaves no slot showing an item from an
    // earlier one.
    for (const auto& slot : _lastRewardGroup) Engine::SetActiveIfPresent(slot, false);
    if (rewards.size() > _lastRewardGroup.size())
        Engine::Debug::LogWarning("The day bonus has " + std::to_string(rewards.size()) + " reward items but the page shows " +
                               std::to_string(_lastRewardGroup.size()) + "; the others are not shown",
                           this);
    for (size_t i = 0; i < rewards.size() && i < _lastRewardGroup.size(); ++i) {
        Engine::GameObject* slot = _lastRewardGroup[i].get();
        if (!slot) continue;
        const ItemData* item = rewards[i].Item();
        FillRewardSlot(slot, item ? item->Icon() : std::string(), std::to_string(rewards[i].Amount()));
        slot->SetActive(true);
    }
    const bool canClaim = manager->CanClaimBonus();
    if (_lastRewardBox) _lastRewardBox->set_interactable(canClaim);
    Engine::SetActiveIfPresent(_lastRewardBoxEffect, canClaim);
    const int claimed = manager->CompletedObjectiveCount();
    const int total = manager->TotalObjectiveCount();
    if (_lastRewardHasFinished) _lastRewardHasFinished->set_text(std::to_string(claimed));
    if (_lastRewardTotal) _lastRewardTotal->set_text("/" + std::to_string(total));
    if (_lastRewardTip) _lastRewardTip->set_text(Engine::Localization::Format("DailyLastRewardTip", {total}));
    // With 2 of 5 the texts read "2" and "/5" and the slider stands at 0.4. The test for a total
    // above 0 avoids a division by zero, since this method is public and can run without the check
    // in UpdateUI.
    if (_lastRewardSlider)
        _lastRewardSlider->set_value(total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0.0f);
    Engine::SetActiveIfPresent(_sliderEffect, claimed > 0);
    const int claimable = manager->CanGotObjectiveCount();
    Engine::SetActiveIfPresent(_tipObject, claimable > 0);
    if (_tipNum) _tipNum->set_text(std::to_string(claimable));
}

// Runs every frame through Update, whichever tab is shown, so the countdown moves without a full
// refresh.
void UIDailyObjectivePage::RefreshTime() {
    const DailyObjectiveManager* manager = DailyObjectiveManager::Current();
    if (!manager || !_lastRewardTime) return;
    _lastRewardTime->set_text(Engine::Localization::Format(
        "DailyLastRewardReset", {TimeUtils::FormatTimeSpanShorter(manager->ResetTimeLeft())}));
}

// Opens the screen first and then sets the selection on the profile's regions. Without a profile
// or a top region the screen still opens, with the selection left as it was.
void UIDailyObjectivePage::ShowTaskScreen(LevelData::Type type, int repetitionIndex) {
    if (_menus) _menus->ShowMenusScreen(App::MenusScreen::Task);
    User::Profile* profile = App::User();
    if (!profile) return;
    User::RegionList& regions = profile->Regions();
    RegionData* top = regions.Top();
    if (!top) return;
    regions.SetSelected(top);
    // A negative index means no choice of repetition level: the region keeps the one it had.
    if (repetitionIndex >= 0) top->SetSelectedRepetitionIndex(repetitionIndex);
    if (type == LevelData::Type::Special) {
        RegionData::LevelList* special = top->SpecialLevels();
        // A region with no special levels, or with no top one among them, falls back to Normal, so
        // that a level type with nothing to play is not selected.
        if (!special || !special->Top()) type = LevelData::Type::Normal;
    }
    regions.SetSelectedLevelType(type);
}

// Maps an objective's kind to the place where the player can make progress on it: a popup, a menu
// screen, or the Task screen with a level type preselected. A kind without a case does nothing.
void UIDailyObjectivePage::ClickGoToBtn(DailyObjectiveType type) {
    using T = DailyObjectiveType;
    using Screen = App::MenusScreen;
    auto show = [this](Screen screen) {
        if (_menus) _menus->ShowMenusScreen(screen);
    };
    switch (type) {
        case T::DailyBonus:
            if (_dailyBonsPopup) _dailyBonsPopup->Show();
            break;
        case T::VideoView:
            if (_freeVideoPopup) _freeVideoPopup->Show();
            break;
        case T::FirstWin:
        case T::PowerUpUsed:
        case T::NormalLevelWin:
        case T::AnyLevelWin:
        case T::HeadKill:
        case T::NormalTargetKill:
        case T::AnyTargetKill: ShowTaskScreen(LevelData::Type::Normal, -1); break;
        case T::SpecialLevelWin: ShowTaskScreen(LevelData::Type::Special, -1); break;
        // Wanted and multi-kill levels share the Repetition type and differ only by index: 1 here,
        // 0 for the multi-kill kinds below.
        case T::WantedLevelWin: ShowTaskScreen(LevelData::Type::Repetition, 1); break;
        case T::MultiKillLevelWin:
        case T::MultiKillTargetKill: ShowTaskScreen(LevelData::Type::Repetition, 0); break;
        case T::GoldUsed:
        case T::BankNoteUsed: show(Screen::Shop); break;
        case T::IapPay: show(Screen::Packages); break;
        case T::WeaponBought: show(Screen::Arsenal); break;
        case T::WeaponSkinBought: show(Screen::BulletSkin); break;
        case T::WeaponUpdate: {
            User::Profile* profile = App::User();
            WeaponDatas::WeaponData* weapon = profile ? profile->SelectedWeapon() : nullptr;
            // Falls back to the first weapon when none is selected. With neither, the upgrade
            // screen does not open at all, as it would have no weapon to show.
            if (!weapon && profile) weapon = profile->FirstWeapon();
            if (!weapon) break;
            // The weapon is handed over before the screen is shown, so the window already has it
            // when it appears.
            if (_uiUpdateWindow) _uiUpdateWindow->SetSelectWeapon(weapon);
            show(Screen::MissionUpgrade);
            break;
        }
        case T::SpinRotate: show(Screen::Spin); break;
        case T::FaceBookLogined: show(Screen::Friends); break;
        case T::PiggyBankBroke:
            // As with the weapon above, the package type is set before the screen opens.
            if (_packageGoodsInfoWindow) _packageGoodsInfoWindow->SetNowType(Kestrova::UI::Menus::PackageType::piggy);
            show(Screen::ShopPackages);
            break;
        default: break;
    }
}

void UIDailyObjectivePage::OnToggleChanged(UIDailyObjectiveToggle* toggle) {
    // Changing tabs turns one toggle off and another on; only the one that is now on may choose
    // the tab.
    if (!toggle || !toggle->Toggle() || !toggle->Toggle()->isOn()) return;
    if (_isfirstSound) {
        if (App::Instance())
            if (Hub::IMenuMusic* music = App::MenuMusic()) music->PlayButtonClick();
    } else {
        _isfirstSound = true;
    }
    toggle->Test();
    SetNowType(toggle->Type());
}

void UIDailyObjectivePage::OnToggleOn(int index) {
    // The index comes from the scroller or an authored binding, so it is checked against the list.
    // With two toggles, 0 and 1 pass while -1 and 2 are ignored.
    if (index < 0 || index >= static_cast<int>(_dailyToggleList.size())) return;
    if (UIDailyObjectiveToggle* toggle = _dailyToggleList[index].get())
        if (Engine::UI::Toggle* widget = toggle->Toggle()) widget->set_isOn(true);
}

// Shows the gift only when ClaimBonus reports success, so a refused claim changes nothing on the
// page.
void UIDailyObjectivePage::CollectLastBonus() {
    DailyObjectiveManager* manager = DailyObjectiveManager::Current();
    if (!manager || !manager->ClaimBonus()) return;
    Engine::SetActiveIfPresent(_lastRewardBoxEffect, manager->CanClaimBonus());
    if (manager->Bonus()) ShowGift(Gifts(*manager->Bonus()));
}

void UIDailyObjectivePage::ShowGift(const std::vector<RewardItemData>& reward) {
    if (_giftPopup) _giftPopup->ShowRewardItems(reward, nullptr);
}

}  // namespace DailyObjective::UI
