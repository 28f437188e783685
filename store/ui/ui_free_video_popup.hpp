#pragma once
// Kestrova::UI::Menus::UIFreeVideoPopUp: two rewarded videos for free hard or soft currency, and the
// countdown to the lucky wheel's next free spin. Once that spin is due the popup asks the wheel to grant
// it on every frame while the date stays reached; the clock shows while no free spin waits.
//
// Authored: "_hardCurrencyWatchVideoButton", "_softCurrencyWatchVideoButton" (objects, optional: a button
// below each, wired to WatchVideo(0) and WatchVideo(1), a canvas group on each), "_freeDiamondNum"
// (default 1), "_freeCoinNum" (default 500), "_giftPopup" (a Store::IRewardPopup), "_freeSpinObj" (not
// read), "_clockObject", "_freeSpinText", "_freeFormat" (key of the text after the countdown),
// "_closeButton" (optional, wired to OnCancel), and the fields of UIPopupWindow.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UIFreeVideoPopUp : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_hardCurrencyWatchVideoButton", &UIFreeVideoPopUp::_hardCurrencyWatchVideoButton)
            .Field("_softCurrencyWatchVideoButton", &UIFreeVideoPopUp::_softCurrencyWatchVideoButton)
            .Field("_freeDiamondNum", &UIFreeVideoPopUp::_freeDiamondNum)
            .Field("_freeCoinNum", &UIFreeVideoPopUp::_freeCoinNum)
            .Field("_giftPopup", &UIFreeVideoPopUp::_giftPopup)
            .Field("_freeSpinObj", &UIFreeVideoPopUp::_freeSpinObj)
            .Field("_clockObject", &UIFreeVideoPopUp::_clockObject)
            .Field("_freeSpinText", &UIFreeVideoPopUp::_freeSpinText)
            .Field("_freeFormat", &UIFreeVideoPopUp::_freeFormat)
            .Field("_closeButton", &UIFreeVideoPopUp::_closeButton);
        t.Method("OnCancel", &UIFreeVideoPopUp::OnCancel);
    }

    // A rewarded video at "Home"; once watched, index 0 grants `_freeDiamondNum` hard currency and index
    // 1 `_freeCoinNum` soft currency with the gift popup; any watched video tells the ad facade.
    void WatchVideo(int index);
    // Ends a dismissal in progress first, so a cancel always closes: back sound, then closes.
    void OnCancel();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    // The back key, then the countdown.
    void Update() override;

    Engine::Ref<Engine::GameObject> _hardCurrencyWatchVideoButton, _softCurrencyWatchVideoButton;
    int32_t _freeDiamondNum = 1;
    int32_t _freeCoinNum = 500;
    Engine::Ref<Engine::Component> _giftPopup;
    Engine::Ref<Engine::GameObject> _freeSpinObj, _clockObject;
    Engine::Ref<Engine::UI::Text> _freeSpinText;
    std::string _freeFormat;
    Engine::Ref<Engine::UI::Button> _closeButton;

private:
    void RefreshVideoButton(Engine::GameObject* object);
    void UpdateFreeSpin();

    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Kestrova::UI::Menus
