#pragma once
// Kestrova::UI::Menus::UIMainMissionTypePin: one mode of the mission modes window. The Story pin shows
// the energy ("12/30") and the selected region's title and portrait; the WorldMission pin shows the
// tournament energy. A pin is locked while its lock overlay is shown; a locked pin ignores taps.
//
// A locked pin may show a native ad in place of its content: it asks for one when it is enabled and
// whenever the navigator reports every popup dismissed (not on the devices whose model holds "Xiaomi"
// with an operating system holding "26" or "27", nor while the ad facade cannot show native ads); a
// loaded ad replaces the pin's content until a popup shows, the parent window is about to be dismissed
// or the pin is disabled, which dispose it.
//
// Authored: "_nowType", "_locked", "_lockText", "_lockedMaterial", "_graphy", "_cityName", "_energyNum",
// "_mapBg", "_mapBgTween" (the picture's tween animation), "_onHoverObject", "_missionGroup",
// "_enableNativeAd", "_nativeGroup", "_advertiserName", "_mediaView", "_callToActionButton",
// "_callToActionText", "_adChoices", "_nativePlacementId", "_control", "_parentWindow", "_button" (the
// pin's button; the window binds it).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/pointer_events.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_window.hpp"
#include "platform/native_ads.hpp"
#include "ui/framework/navigation/ui_control.hpp"
#include "ui/menus/mission/mission_menu_types.hpp"

namespace Kestrova::UI::Menus {

class UIMainMissionTypePin : public Engine::Behaviour, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    static void Reflect(auto& t) {
        t.Field("_nowType", &UIMainMissionTypePin::_nowType)
            .Field("_locked", &UIMainMissionTypePin::_locked)
            .Field("_lockText", &UIMainMissionTypePin::_lockText)
            .Field("_lockedMaterial", &UIMainMissionTypePin::_lockedMaterial)
            .Field("_graphy", &UIMainMissionTypePin::_graphy)
            .Field("_cityName", &UIMainMissionTypePin::_cityName)
            .Field("_energyNum", &UIMainMissionTypePin::_energyNum)
            .Field("_mapBg", &UIMainMissionTypePin::_mapBg)
            .Field("_mapBgTween", &UIMainMissionTypePin::_mapBgTween)
            .Field("_onHoverObject", &UIMainMissionTypePin::_onHoverObject)
            .Field("_missionGroup", &UIMainMissionTypePin::_missionGroup)
            .Field("_enableNativeAd", &UIMainMissionTypePin::_enableNativeAd)
            .Field("_nativeGroup", &UIMainMissionTypePin::_nativeGroup)
            .Field("_advertiserName", &UIMainMissionTypePin::_advertiserName)
            .Field("_mediaView", &UIMainMissionTypePin::_mediaView)
            .Field("_callToActionButton", &UIMainMissionTypePin::_callToActionButton)
            .Field("_callToActionText", &UIMainMissionTypePin::_callToActionText)
            .Field("_adChoices", &UIMainMissionTypePin::_adChoices)
            .Field("_nativePlacementId", &UIMainMissionTypePin::_nativePlacementId)
            .Field("_control", &UIMainMissionTypePin::_control)
            .Field("_parentWindow", &UIMainMissionTypePin::_parentWindow)
            .Field("_button", &UIMainMissionTypePin::_button);
    }

    TaskType NowType() const { return _nowType; }
    bool Locked() const { return _locked && _locked->activeSelf(); }
    void SetLocked(bool locked);
    bool Selected() const { return _selected; }
    void SetSelected(bool selected);
    void SetSelect(TaskType type) { SetSelected(type == _nowType); }
    // The last two arguments are not used.
    void SetValue(int currentEnergy, int maxEnergy, const std::string& regionName, bool locked, int lockNum);
    Engine::UI::Button* Button() const { return _button.get(); }

    bool NativeAdLoaded() const { return _nativeAdLoaded; }
    void LoadAd();
    void HideAd();

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;

private:
    Engine::IEnumerator PlayPictureTween();

    TaskType _nowType = TaskType::Story;
    Engine::Ref<Engine::GameObject> _locked;
    Engine::Ref<Engine::GameObject> _lockText;
    std::string _lockedMaterial;
    Engine::Ref<Engine::GameObject> _graphy;
    Engine::Ref<Engine::UI::Text> _cityName;
    Engine::Ref<Engine::UI::Text> _energyNum;
    Engine::Ref<Engine::UI::RawImage> _mapBg;
    Engine::Ref<Engine::Tween> _mapBgTween;
    Engine::Ref<Engine::GameObject> _onHoverObject;
    Engine::Ref<Engine::GameObject> _missionGroup;
    bool _enableNativeAd = false;
    Engine::Ref<Engine::GameObject> _nativeGroup;
    Engine::Ref<Engine::UI::Text> _advertiserName;
    Engine::Ref<Engine::GameObject> _mediaView;
    Engine::Ref<Engine::UI::Button> _callToActionButton;
    Engine::Ref<Engine::UI::Text> _callToActionText;
    Engine::Ref<Engine::GameObject> _adChoices;
    std::string _nativePlacementId;
    Engine::Ref<UIControl> _control;
    Engine::Ref<HVFramework::Menu::UIWindow> _parentWindow;
    Engine::Ref<Engine::UI::Button> _button;
    bool _selected = false;
    std::shared_ptr<Platform::NativeAd> _nativeAd;
    bool _nativeAdLoaded = false;
    std::vector<Engine::Connection> _adHooks;
};

}  // namespace Kestrova::UI::Menus
