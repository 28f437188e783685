#pragma once
// The wheel window's popups: the offer of extra spins when none is owned, and the reward confirmation
// popup's authored look (it has no behaviour beyond its base).
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus::Wheel {

class UINoMoreSpinsPopup final : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_costNum", &UINoMoreSpinsPopup::_costNum).Field("_buyTimes", &UINoMoreSpinsPopup::_buyTimes);
        t.Method("BuySpins", &UINoMoreSpinsPopup::BuySpins).Method("ClosePopUp", &UINoMoreSpinsPopup::ClosePopUp);
    }

    // Buys the extra spins (whatever the result), then closes.
    void BuySpins();
    void ClosePopUp();

    Engine::Ref<Engine::UI::Text> _costNum;
    Engine::Ref<Engine::UI::Text> _buyTimes;

protected:
    void OnLateEnable() override;
};

class UIFeedBackPopup final : public HVFramework::Menu::UIPopupWindow {
public:
    enum class FeedBackType : int32_t { Wheel = 0, DailyBonus = 1 };

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_titleLabel", &UIFeedBackPopup::_titleLabel)
            .Field("_awardLabel", &UIFeedBackPopup::_awardLabel)
            .Field("_awardType", &UIFeedBackPopup::_awardType)
            .Field("_fireWalk", &UIFeedBackPopup::_fireWalk)
            .Field("_wheelType", &UIFeedBackPopup::_wheelType)
            .Field("_feedBackType", &UIFeedBackPopup::_feedBackType);
    }

    Engine::Ref<Engine::UI::Text> _titleLabel;
    Engine::Ref<Engine::UI::Text> _awardLabel;
    Engine::Ref<Engine::GameObject> _awardType;
    Engine::Ref<Engine::GameObject> _fireWalk;
    Engine::Ref<Engine::GameObject> _wheelType;
    FeedBackType _feedBackType = FeedBackType::Wheel;
};

}  // namespace Kestrova::UI::Menus::Wheel
