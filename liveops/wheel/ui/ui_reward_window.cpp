/*
 * Runs the wheel window: an owned spin, a free spin, a video or a buy panel each lead to one of
 * the two StartSpin overloads. StartSpin asks the manager for the winning positions and stores
 * them in _spinRewards before the state machine on the same object is sent to Spinning. The exec
 * handlers then move it on through EndSpin and CollectReward back to RotateDots. Lights during the
 * spin are random decoration; the result comes from _spinRewards, looked up in _rewardList by
 * slice position.
 */
#include "liveops/wheel/ui/ui_reward_window.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/analytics/analystic_manager.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/core/singleton.hpp"
#include "framework/menu/button_binding.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "liveops/wheel/kit/finite_state_machine.hpp"
#include "liveops/wheel/kit/time_manager.hpp"
#include "liveops/wheel/wheel_config.hpp"
#include "services/ads/control.hpp"
#include "store/reward_popup.hpp"

namespace Kestrova::UI::Menus::Wheel {

namespace {

// The light step and the idle blink draw among the window's fifteen authored slices.
constexpr int32_t kLightSlices = 15;

Hub::IWheelManager* Manager() { return App::IsVaild() ? App::WheelManager() : nullptr; }
Hub::IMenuMusic* Music() { return App::IsVaild() ? App::MenuMusic() : nullptr; }

void Log(const std::string& id, const HVFramework::Services::Analystics::AnalysticParameters& parameters) {
    using HVFramework::Services::Analystics::AnalysticManager;
    if (AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance()) manager->LogEvent(id, parameters, false);
}

void Log(const std::string& id, std::initializer_list<std::pair<const char*, std::string>> values) {
    HVFramework::Services::Analystics::AnalysticParameters parameters;
    for (const auto& [key, value] : values) parameters[key] = value;
    Log(id, parameters);
}

// A slice's level and kind by the wheel's own names; a value outside them reads as Cheap and None.
std::string LevelName(int32_t level) {
    using HVFramework::Services::Wheel::WheelLevel;
    const bool known = level >= 0 && level <= static_cast<int32_t>(WheelLevel::FristPrize);
    return System::EnumToString(known ? static_cast<WheelLevel>(level) : WheelLevel::Cheap);
}
std::string TypeName(int32_t type) {
    using HVFramework::Services::Wheel::WheelType;
    const bool known = type >= 0 && type <= static_cast<int32_t>(WheelType::None);
    return System::EnumToString(known ? static_cast<WheelType>(type) : WheelType::None);
}

// The item a slice shows: the profile's currency or energy item, none for extra spins (the slice keeps
// its authored look), else the inventory item named by the slice.
ItemData* DisplayItem(const Hub::IWheelManager::Slice& slice) {
    ::User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    if (!profile) return nullptr;
    switch (slice.ItemType) {
        case 0: return profile->SoftCurrencyData();
        case 1: return profile->HardCurrencyData();
        case 2: return profile->EnergyData();
        case 3: return nullptr;
        default: return profile->Inventory().FindUniqueId(slice.ItemId);
    }
}

// Whole seconds only, with a day part from 86400 up: 3661 gives 01:01:01 and 90061 gives
// 1.01:01:01.
std::string Duration(System::TimeSpan left) {
    const int64_t seconds = static_cast<int64_t>(left.TotalSeconds());
    if (seconds >= 86400) return fmt::format("{}.{:02}:{:02}:{:02}", seconds / 86400, seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void UIRewardWindow::Awake() {
    UIWindow::Awake();
    _isSpinRotate = false;
    // The first spin's length is drawn here; OnSpinExec draws the next one each time a spin runs
    // out.
    _onSpinTime = _spinTime.RandomValue();
    SetButtonsInteractable(true);
    _dotsFrequencyTimer = _dotsFrequency;
    using HVFramework::Menu::BindButton;
    _clicks.push_back(BindButton(_spinButton, [this] { OnSpinBtn(); }));
    _clicks.push_back(BindButton(_freeSpinButton, [this] { OnSpinFree(); }));
    _clicks.push_back(BindButton(_videoButton, [this] { BuyOnceVedio(); }));
    _clicks.push_back(BindButton(_buyOnceHardButton, [this] { OnSpinOnceHardCurrency(); }));
    _clicks.push_back(BindButton(_buyOnceIapButton, [this] { OnSpinOnceIAP(); }));
    _clicks.push_back(BindButton(_buyFifthHardButton, [this] { OnSpinFiveHardCurrency(); }));
    _clicks.push_back(BindButton(_buyFifthIapButton, [this] { OnSpinFiveIAP(); }));
}

void UIRewardWindow::OnEnable() {
    BindBuyPanels();
    RefreshSpinGroups();
    RefreshRewards();
    if (Manager()) {
        _subscriptions.push_back(Hub::IWheelManager::BonusSpinChanged.Subscribe([this] { RefreshSpinGroups(); }));
        _subscriptions.push_back(Hub::IWheelManager::SpinChanged.Subscribe([this](int32_t count) {
            if (count >= 0) RefreshSpinGroups();
        }));
    }
}

void UIRewardWindow::OnDisable() {
    _subscriptions.clear();
    UIWindow::OnDisable();
}

void UIRewardWindow::Update() {
    RefreshCountdown();
    // Polled each frame besides the events, so the free button appears even when availability
    // changes without one.
    RefreshSpinGroups();
}

void UIRewardWindow::BindBuyPanels() {
    using Kestrova::UI::Menus::Buy::UIBuyPanel;
    auto bind = [](const Engine::Ref<UIBuyPanel>& panel, const Engine::Ref<Store::StoreItemPackData>& item) {
        // Both price kinds are set up because BuyThroughPanel may later call either
        // BuyHardCurrency or BuyIAP on the same panel.
        if (UIBuyPanel* buy = panel.get(); buy && item) buy->Set(item.get(), nullptr, 1, UIBuyPanel::Hard | UIBuyPanel::Iap);
    };
    bind(_buyOnce, _buyOnceItem);
    bind(_buyFifth, _buyFifthItem);
}

void UIRewardWindow::RefreshSpinGroups() {
    Hub::IWheelManager* manager = Manager();
    // The two groups are switched oppositely; without a manager the paid one shows.
    const bool waits = manager && manager->BonusSpinAvailable();
    if (Engine::GameObject* paid = _buyOnceHardCurrencyObj.get()) paid->SetActive(!waits);
    if (Engine::GameObject* free = _freeSpinObj.get()) free->SetActive(waits);
}

void UIRewardWindow::RefreshRewards() {
    _rewardList.clear();
    Hub::IWheelManager* manager = Manager();
    if (!manager) return;
    const std::vector<Hub::IWheelManager::Slice> layout = manager->WheelSlices();
    for (size_t i = 0; i < layout.size(); ++i) {
        // Stored before the bounds check, so a win on a position without a slice widget can still
        // be logged and shown in the popup. The key is the layout index, by which wins are looked
        // up later.
        _rewardList[static_cast<int32_t>(i)] = layout[i];
        if (i >= _spinItemList.size()) continue;
        if (SpinItem* slice = _spinItemList[i].get()) slice->ShowItem(DisplayItem(layout[i]), static_cast<float>(layout[i].Quantity));
    }
}

void UIRewardWindow::RefreshCountdown() {
    Hub::IWheelManager* manager = Manager();
    Engine::UI::Text* text = _freeSpinText.get();
    if (!manager || !text) return;
    const System::DateTime due = manager->NextSpinBonusDate();
    if (due == System::DateTime::MaxValue()) {
        text->gameObject()->SetActive(false);
        return;
    }
    if (due == System::DateTime::MinValue()) return;
    text->gameObject()->SetActive(true);
    const System::TimeSpan left = due - HVFramework::Core::AppDateTime::UtcNow();
    if (left.TotalSeconds() > 0) {
        text->set_text(Duration(left) + Engine::Localization::Get(_freeFormat));
        return;
    }
    // The due time has passed: the manager is asked to check the bonus, and the date is read again
    // because that call may have changed it.
    manager->CheckDailyBonus();
    if (manager->NextSpinBonusDate() == System::DateTime::MaxValue()) text->gameObject()->SetActive(false);
}

void UIRewardWindow::SetButtonsInteractable(bool interactable) {
    Engine::GameObject* list = _buttonList.get();
    if (!list) return;
    for (Engine::UI::Selectable* button : list->GetComponentsInChildren<Engine::UI::Selectable>(false)) button->set_interactable(interactable);
}

TimeSource* UIRewardWindow::Master() const {
    TimeManager* manager = TimeManager::Instance();
    return manager ? manager->MasterSource() : nullptr;
}

float UIRewardWindow::MasterDelta() const {
    TimeSource* master = Master();
    // An absent or paused master gives 0, so timers that subtract this stand still.
    return master ? master->DeltaTime() : 0.0f;
}

// ---- spins ----

void UIRewardWindow::EnterSpinning() {
    if (auto* fsm = GetComponent<FiniteStateMachine>()) fsm->SetState(static_cast<int32_t>(WheelStates::Spinning));
}

void UIRewardWindow::StartSpin(bool isFree) {
    Hub::IWheelManager* manager = Manager();
    if (!manager) return;
    manager->StartSpin(isFree);
    // The positions must be stored before the state changes, as the later handlers light, log and
    // show them.
    _spinRewards = manager->ComputeRewards(1);
    EnterSpinning();
    // Rewards are claimed from the manager right away, not when the lights stop, so the animation
    // only presents a result already settled.
    for (int32_t position : _spinRewards) manager->GetYourReward(position);
    Log("BuySpin", {{"Currency", "Free"}, {"Count", "1"}});
    Log("BuySpin_Succeed", {{"Count", "1"}});
}

// The argument type picks the overload: StartSpin(true) takes the one-spin path and an int32_t
// takes this one, where the count sets how many rewards are computed.
void UIRewardWindow::StartSpin(int32_t count) {
    Hub::IWheelManager* manager = Manager();
    if (!manager) return;
    manager->StartSpin(count);
    _spinRewards = manager->ComputeRewards(count);
    EnterSpinning();
    for (int32_t position : _spinRewards) manager->GetYourReward(position);
    Log("BuySpin_Succeed", {{"Count", std::to_string(count)}});
}

void UIRewardWindow::OnSpinBtn() {
    if (_isSpinRotate) return;
    Hub::IWheelManager* manager = Manager();
    if (!manager) return;
    if (manager->Spins() >= 1) {
        StartSpin(false);
        if (Hub::IMenuMusic* music = Music()) music->PlayBuyAnyThingSound();
        return;
    }
    if (!BuyTimes()) return;
    // The spins just bought are owned now; a purchase that gave none must not buy again and again.
    if (manager->Spins() >= 1) OnSpinBtn();
    if (Hub::IMenuMusic* music = Music()) music->PlayBuyAnyThingSound();
}

bool UIRewardWindow::BuyTimes() {
    Hub::IWheelManager* manager = Manager();
    if (!manager) return false;
    // Of the purchase results, only a lack of currency returns false. Any other outcome counts as
    // true, even one that gave no spin, which is why OnSpinBtn checks Spins() again before it
    // starts.
    if (manager->BuySpin() != Store::BuyResult::FailedNotEnoughCurrency) return true;
    if (Hub::IMenuMusic* music = Music()) music->PlayButtonClick();
    if (auto* popup = _notEnoughCurrencyPopup.get()) popup->Show(Store::Currency::Hard, manager->ExtraSpinCost(), nullptr);
    return false;
}

void UIRewardWindow::OnSpinFree() {
    if (!_isSpinRotate) StartSpin(true);
}

void UIRewardWindow::BuyOnceVedio() {
    Hub::IAdsControl* ads = App::IsVaild() ? App::Ads() : nullptr;
    if (!ads || !ads->CanShowIncentivizedVideo()) {
        StartSpin(true);
        return;
    }
    // The video ends later, perhaps after the window is gone, so the callback goes through a
    // reference and tests it; a video not reported as watched starts nothing.
    Engine::Ref<UIRewardWindow> self(this);
    ads->ShowIncentivizedVideo(static_cast<int32_t>(HVFramework::Services::AdsModule::Video::VideoLocation::SpinBonus), [self](bool watched) {
        if (UIRewardWindow* window = self.get(); window && watched) window->StartSpin(true);
    });
}

void UIRewardWindow::BuyThroughPanel(const Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel>& panel, bool iap, int32_t count) {
    Log("BuySpin", {{"Currency", iap ? "Iap" : "Hard"}, {"Count", std::to_string(count)}});
    if (_isSpinRotate) return;
    Kestrova::UI::Menus::Buy::UIBuyPanel* buy = panel.get();
    if (!buy) return;
    Engine::Ref<UIRewardWindow> self(this);
    // The purchase may finish later too, so the count is copied into the callback and only a
    // successful result starts the spins.
    auto done = [self, count](Store::BuyResult result) {
        if (UIRewardWindow* window = self.get(); window && Store::IsSuccess(result)) window->StartSpin(count);
    };
    if (iap) buy->BuyIAP(done);
    else buy->BuyHardCurrency(done);
}

void UIRewardWindow::OnSpinOnceHardCurrency() { BuyThroughPanel(_buyOnce, false, 1); }
void UIRewardWindow::OnSpinOnceIAP() { BuyThroughPanel(_buyOnce, true, 1); }
void UIRewardWindow::OnSpinFiveHardCurrency() { BuyThroughPanel(_buyFifth, false, 5); }
void UIRewardWindow::OnSpinFiveIAP() { BuyThroughPanel(_buyFifth, true, 5); }

// ---- lights ----

void UIRewardWindow::SetLight(int32_t slice, bool on) {
    // The random draws assume fifteen slices, so an index past a shorter list has to be dropped:
    // with 12 slices, index 13 does nothing.
    if (slice < 0 || static_cast<size_t>(slice) >= _spinItemList.size()) return;
    if (SpinItem* item = _spinItemList[static_cast<size_t>(slice)].get()) item->ShowLight(on, false);
}

void UIRewardWindow::ResetSlices() {
    for (size_t i = 0; i < _spinItemList.size(); ++i) SetLight(static_cast<int32_t>(i), false);
}

void UIRewardWindow::LightStep() {
    _dotsFrequencyTimer -= MasterDelta();
    if (_dotsFrequencyTimer > 0.0f) return;
    // The curve is read at the time left, which falls towards 0, so its left end shapes the end of
    // the spin. A base step of 0.1 s and a curve value of 3 give 0.3 s until the next light.
    _dotsFrequencyTimer = _dotsFrequency * _onSpinCuve.Evaluate(_onSpinTime);
    // Redraws until the slice differs from the last one, so each step moves the light.
    auto& random = ::Framework::RandomGenerator::Engine();
    while (iRand == preRand) iRand = random.Range(0, kLightSlices);
    SetLight(preRand, false);
    SetLight(iRand, true);
    preRand = iRand;
}

// Mixes two idle patterns. While currBlinkSlice is 0, a non-zero draw shows the alternating
// pattern; a draw of 0 starts a running light, which then ignores the draws until currBlinkSlice
// reaches the slice count and wraps.
void UIRewardWindow::IdleBlink() {
    const int32_t r = ::Framework::RandomGenerator::Engine().Range(0, kLightSlices);
    TimeSource* master = Master();
    // Here the field holds the moment of the last blink, which OnRotateDotsExec compares with the
    // clock; the EndSpin handlers use the same field as a countdown.
    _blinkingTimer = master ? master->TotalWheelTime() : 0.0f;
    const int32_t count = static_cast<int32_t>(_spinItemList.size());
    if (currBlinkSlice == count) currBlinkSlice = 0;
    if (r != 0 && currBlinkSlice == 0) {
        // With alternate false the even slices 0, 2, 4 light up; the flip below makes it 1, 3, 5
        // next time.
        for (int32_t i = 0; i < count; ++i) SetLight(i, (i % 2 == 0) != alternate);
        alternate = !alternate;
        return;
    }
    // The running light sits one behind the counter: at 3, slice 2 is lit and the counter becomes
    // 4.
    ResetSlices();
    if (currBlinkSlice > 0) SetLight(currBlinkSlice - 1, true);
    SetLight(currBlinkSlice, false);
    ++currBlinkSlice;
}

void UIRewardWindow::LogResult() {
    ::User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    for (int32_t position : _spinRewards) {
        auto found = _rewardList.find(position);
        if (found == _rewardList.end()) continue;
        const Hub::IWheelManager::Slice& slice = found->second;
        HVFramework::Services::Analystics::AnalysticParameters parameters;
        parameters["WheelCategory"] = LevelName(slice.Level);
        parameters["WheelType"] = TypeName(slice.ItemType);
        parameters["Quality"] = slice.Quantity;
        // Sends the title as stored, without the localization lookup that the slice bubble makes.
        if (ItemData* item = profile ? profile->Inventory().FindUniqueId(slice.ItemId) : nullptr) parameters["Item"] = item->Title();
        Log("BuySpin_Result", parameters);
    }
}

// ---- the state handlers ----

void UIRewardWindow::OnRotateDotsEnter(float) { ACTIVATE_LIGHTS = false; }

void UIRewardWindow::OnRotateDotsExec(float) {
    TimeSource* master = Master();
    const float now = master ? master->TotalWheelTime() : 0.0f;
    if (!ACTIVATE_LIGHTS && now - _blinkingTimer > _randomBlinkValue) IdleBlink();
}

void UIRewardWindow::OnRotateDotsExit(float) {
    // LightStep darkens just the slice it lit last, so idle lights left on here could stay lit
    // through the spin.
    ResetSlices();
    ACTIVATE_LIGHTS = true;
}

void UIRewardWindow::OnSpinEnter(float) {
    if (_isSpinRotate) return;
    _isSpinRotate = true;
    SetButtonsInteractable(false);
}

void UIRewardWindow::OnSpinExec(float) {
    // The spin's length runs on the engine's frame time, whereas LightStep counts the master
    // clock's capped delta.
    _onSpinTime -= Engine::Time::deltaTime();
    if (_onSpinTime <= 0.0f) {
        _onSpinTime = _spinTime.RandomValue();
        _isSpinRotate = false;
        if (auto* fsm = GetComponent<FiniteStateMachine>()) fsm->SetState(static_cast<int32_t>(WheelStates::EndSpin));
        // Returning matters: the state has already changed, and LightStep could light one more
        // random slice over the winners.
        return;
    }
    LightStep();
}

void UIRewardWindow::OnSpinExit(float) {}

void UIRewardWindow::OnEndSpinEnter(float) {
    _endSpinTimer = 0.2f;
    _blinkingTimer = _blinkingFrequency;
    // Everything is darkened first, since the highlight below must come last: it cancels the
    // fade-out just started on a winning slice.
    ResetSlices();
    for (int32_t position : _spinRewards)
        if (position >= 0 && static_cast<size_t>(position) < _spinItemList.size())
            if (SpinItem* item = _spinItemList[static_cast<size_t>(position)].get()) item->ShowLight(true, true);
    _isSpinRotate = false;
    SetButtonsInteractable(true);
    LogResult();
}

void UIRewardWindow::OnEndSpinExec(float) {
    const float d = MasterDelta();
    _blinkingTimer -= d;
    _endSpinTimer -= d;
    // Counting down from 0.2, the handler moves on after about 0.2 s of master time, for example
    // at the fourth step of 0.06 s.
    if (_endSpinTimer <= 0.0f)
        if (auto* fsm = GetComponent<FiniteStateMachine>()) fsm->SetState(static_cast<int32_t>(WheelStates::CollectReward));
}

void UIRewardWindow::OnEndSpinExit(float) {}

void UIRewardWindow::OnCollectRewardEnter(float) {
    ::User::Profile* profile = App::IsVaild() ? App::User() : nullptr;
    std::vector<ItemDataPack> rewards;
    for (int32_t position : _spinRewards) {
        auto found = _rewardList.find(position);
        if (found == _rewardList.end() || found->second.ItemId.empty()) continue;
        // Each win makes its own pack, so two hits on a slice of 10 are passed as two packs of 10
        // rather than one of 20.
        if (profile) rewards.emplace_back(profile->Inventory(), found->second.ItemId, found->second.Quantity);
    }
    if (rewards.empty()) return;
    if (auto* popup = dynamic_cast<Store::IRewardPopup*>(_uiFeedBackPopup.get())) popup->ShowItems(rewards, nullptr);
}

void UIRewardWindow::OnCollectRewardExec(float) {
    // The first exec after entry moves on, without waiting for the popup to close, so the idle
    // lights can resume behind it.
    if (auto* fsm = GetComponent<FiniteStateMachine>()) fsm->SetState(static_cast<int32_t>(WheelStates::RotateDots));
}

void UIRewardWindow::OnCollectRewardExit(float) {}

}  // namespace Kestrova::UI::Menus::Wheel
