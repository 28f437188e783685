#pragma once
// UIRewardWindow: the lucky wheel's screen. A spin takes its spin, draws and pays the won slices through
// the wheel manager in the frame of the press, then plays the lights on a four-state machine (a
// FiniteStateMachine on the same object whose table sends the twelve handlers below):
// RotateDots (idle blinking) -> Spinning (a random light step) -> EndSpin (won slices highlighted) ->
// CollectReward (the won items listed, when any has an item id) -> RotateDots.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/animation_curve.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "framework/util/range.hpp"
#include "game/state/profile/authored_curve.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "liveops/wheel/ui/spin_item.hpp"
#include "store/ui/buy/ui_buy_panel.hpp"
#include "store/ui/ui_buy_not_enough_currency.hpp"

namespace Kestrova::UI::Menus::Wheel {

class FiniteStateMachine;
class TimeSource;

class UIRewardWindow final : public HVFramework::Menu::UIWindow {
public:
    enum class WheelStates : int32_t { RotateDots = 0, Spinning = 1, EndSpin = 2, CollectReward = 3 };

    static void Reflect(auto& t) {
        UIWindow::Reflect(t);
        t.Field("_buttonList", &UIRewardWindow::_buttonList)
            .Field("_spinItemList", &UIRewardWindow::_spinItemList)
            .Field("_uiFeedBackPopup", &UIRewardWindow::_uiFeedBackPopup)
            .Field("_freeSpinObj", &UIRewardWindow::_freeSpinObj)
            .Field("_buyOnceHardCurrencyObj", &UIRewardWindow::_buyOnceHardCurrencyObj)
            .Field("_freeSpinText", &UIRewardWindow::_freeSpinText)
            .Field("_freeFormat", &UIRewardWindow::_freeFormat)
            .Field("_notEnoughCurrencyPopup", &UIRewardWindow::_notEnoughCurrencyPopup)
            .Field("_buyOnce", &UIRewardWindow::_buyOnce)
            .Field("_buyFifth", &UIRewardWindow::_buyFifth)
            .Field("_buyOnceItem", &UIRewardWindow::_buyOnceItem)
            .Field("_buyFifthItem", &UIRewardWindow::_buyFifthItem)
            .Field("_spinButton", &UIRewardWindow::_spinButton)
            .Field("_freeSpinButton", &UIRewardWindow::_freeSpinButton)
            .Field("_videoButton", &UIRewardWindow::_videoButton)
            .Field("_buyOnceHardButton", &UIRewardWindow::_buyOnceHardButton)
            .Field("_buyOnceIapButton", &UIRewardWindow::_buyOnceIapButton)
            .Field("_buyFifthHardButton", &UIRewardWindow::_buyFifthHardButton)
            .Field("_buyFifthIapButton", &UIRewardWindow::_buyFifthIapButton)
            .Field("_spinTime", &UIRewardWindow::_spinTime)
            .Field("_onSpinCuve", &UIRewardWindow::_onSpinCuve)
            .Field("_dotsFrequency", &UIRewardWindow::_dotsFrequency)
            .Field("_randomBlinkValue", &UIRewardWindow::_randomBlinkValue)
            .Field("_blinkingFrequency", &UIRewardWindow::_blinkingFrequency);
        t.Method("OnSpinBtn", &UIRewardWindow::OnSpinBtn)
            .Method("OnSpinFree", &UIRewardWindow::OnSpinFree)
            .Method("BuyOnceVedio", &UIRewardWindow::BuyOnceVedio)
            .Method("OnSpinOnceHardCurrency", &UIRewardWindow::OnSpinOnceHardCurrency)
            .Method("OnSpinOnceIAP", &UIRewardWindow::OnSpinOnceIAP)
            .Method("OnSpinFiveHardCurrency", &UIRewardWindow::OnSpinFiveHardCurrency)
            .Method("OnSpinFiveIAP", &UIRewardWindow::OnSpinFiveIAP)
            .Method("ResetSlices", &UIRewardWindow::ResetSlices)
            .Method("OnRotateDotsEnter", &UIRewardWindow::OnRotateDotsEnter)
            .Method("OnRotateDotsExec", &UIRewardWindow::OnRotateDotsExec)
            .Method("OnRotateDotsExit", &UIRewardWindow::OnRotateDotsExit)
            .Method("OnSpinEnter", &UIRewardWindow::OnSpinEnter)
            .Method("OnSpinExec", &UIRewardWindow::OnSpinExec)
            .Method("OnSpinExit", &UIRewardWindow::OnSpinExit)
            .Method("OnEndSpinEnter", &UIRewardWindow::OnEndSpinEnter)
            .Method("OnEndSpinExec", &UIRewardWindow::OnEndSpinExec)
            .Method("OnEndSpinExit", &UIRewardWindow::OnEndSpinExit)
            .Method("OnCollectRewardEnter", &UIRewardWindow::OnCollectRewardEnter)
            .Method("OnCollectRewardExec", &UIRewardWindow::OnCollectRewardExec)
            .Method("OnCollectRewardExit", &UIRewardWindow::OnCollectRewardExit);
    }

    // False while the idle state runs, true in the others; the pointer parts follow it.
    inline static bool ACTIVATE_LIGHTS = false;

    void OnSpinBtn();
    void OnSpinFree();
    void BuyOnceVedio();
    void OnSpinOnceHardCurrency();
    void OnSpinOnceIAP();
    void OnSpinFiveHardCurrency();
    void OnSpinFiveIAP();
    bool BuyTimes();
    void ResetSlices();

    void OnRotateDotsEnter(float time);
    void OnRotateDotsExec(float time);
    void OnRotateDotsExit(float time);
    void OnSpinEnter(float time);
    void OnSpinExec(float time);
    void OnSpinExit(float time);
    void OnEndSpinEnter(float time);
    void OnEndSpinExec(float time);
    void OnEndSpinExit(float time);
    void OnCollectRewardEnter(float time);
    void OnCollectRewardExec(float time);
    void OnCollectRewardExit(float time);

    bool IsSpinRotate() const { return _isSpinRotate; }
    const std::vector<int32_t>& SpinRewards() const { return _spinRewards; }
    const std::vector<Engine::Ref<SpinItem>>& SpinItems() const { return _spinItemList; }

    Engine::Ref<Engine::GameObject> _buttonList;
    std::vector<Engine::Ref<SpinItem>> _spinItemList;
    Engine::Ref<Engine::Component> _uiFeedBackPopup;
    Engine::Ref<Engine::GameObject> _freeSpinObj;
    Engine::Ref<Engine::GameObject> _buyOnceHardCurrencyObj;
    Engine::Ref<Engine::UI::Text> _freeSpinText;
    std::string _freeFormat;
    Engine::Ref<Kestrova::UI::Menus::UIBuyNotEnoughCurrency> _notEnoughCurrencyPopup;
    Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel> _buyOnce;
    Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel> _buyFifth;
    // What the two panels sell: spin packs whose purchase adds their 1 or 5 spins, so the paid spin
    // that follows takes spins the player owns.
    Engine::Ref<Store::StoreItemPackData> _buyOnceItem;
    Engine::Ref<Store::StoreItemPackData> _buyFifthItem;
    // The authored buttons, each bound to its handler above (an unset one binds nothing).
    Engine::Ref<Engine::UI::Button> _spinButton;
    Engine::Ref<Engine::UI::Button> _freeSpinButton;
    Engine::Ref<Engine::UI::Button> _videoButton;
    Engine::Ref<Engine::UI::Button> _buyOnceHardButton;
    Engine::Ref<Engine::UI::Button> _buyOnceIapButton;
    Engine::Ref<Engine::UI::Button> _buyFifthHardButton;
    Engine::Ref<Engine::UI::Button> _buyFifthIapButton;
    HVFramework::Util::Utils::Range _spinTime;
    Engine::AnimationCurve _onSpinCuve;
    float _dotsFrequency = 0.2f;
    float _randomBlinkValue = 0.5f;
    float _blinkingFrequency = 0.2f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // A single spin with the free spin or an owned one, and a paid spin of `count` slices: the spin is
    // taken, drawn and paid in this call, before any light moves.
    void StartSpin(bool isFree);
    void StartSpin(int32_t count);

private:
    void BuyThroughPanel(const Engine::Ref<Kestrova::UI::Menus::Buy::UIBuyPanel>& panel, bool iap, int32_t count);
    void EnterSpinning();
    void BindBuyPanels();
    void RefreshSpinGroups();
    void RefreshRewards();
    void RefreshCountdown();
    void SetButtonsInteractable(bool interactable);
    void LightStep();
    void IdleBlink();
    void LogResult();
    void SetLight(int32_t slice, bool on);
    TimeSource* Master() const;
    float MasterDelta() const;

    float _onSpinTime = 0.0f;
    bool _isSpinRotate = false;
    std::vector<int32_t> _spinRewards;
    std::map<int32_t, Hub::IWheelManager::Slice> _rewardList;
    float _dotsFrequencyTimer = 0.0f;
    float _blinkingTimer = 0.0f;
    float _endSpinTimer = 0.0f;
    int32_t preRand = 0;
    int32_t iRand = 0;
    int32_t currBlinkSlice = 0;
    bool alternate = false;
    std::vector<Engine::Connection> _subscriptions;
    std::vector<Engine::Connection> _clicks;
};

}  // namespace Kestrova::UI::Menus::Wheel
