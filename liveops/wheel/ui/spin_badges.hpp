#pragma once
// The spin badges of the screens that lead to the wheel: SpinButtonItem shows the owned count on its
// badge (it never hides it on its own) and opens the wheel's screen; UIWheelButton shows its mark exactly
// while spins are owned. Both follow the wheel manager's SpinChanged while shown.
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Menus::Wheel {

class SpinButtonItem final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_bottonOptions", &SpinButtonItem::_bottonOptions)
            .Field("_optionLabel", &SpinButtonItem::_optionLabel)
            .Field("_menuControl", &SpinButtonItem::_menuControl)
            .Field("_uiScreen", &SpinButtonItem::_uiScreen);
        t.Method("OnSpinClick", &SpinButtonItem::OnSpinClick).Method("ShowOrDisabled", &SpinButtonItem::ShowOrDisabled);
    }

    void OnSpinClick();
    // Makes the item's button interactable or not.
    void ShowOrDisabled(bool isShow);

    Engine::Ref<Engine::GameObject> _bottonOptions;
    Engine::Ref<Engine::UI::Text> _optionLabel;
    Engine::Ref<Engine::Component> _menuControl;
    Engine::Ref<Engine::Component> _uiScreen;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSpinChanged(int32_t count);
    std::vector<Engine::Connection> _subscriptions;
    Engine::Connection _click;
};

}  // namespace Kestrova::UI::Menus::Wheel

namespace Kestrova::UI::Menus {

class UIWheelButton final : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("mark", &UIWheelButton::mark); }

    Engine::Ref<Engine::GameObject> mark;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh(int32_t count);
    std::vector<Engine::Connection> _subscriptions;
};

}  // namespace Kestrova::UI::Menus
