#pragma once
// UIUpgradePartName: one part tab of the part-upgrade window: the part's name (white while on, the
// authored colour while off), its level stars, the mission's best-part marker, the marker of a
// delivered upgrade ready to collect, and the required marker when the part's next upgrade still
// falls short of the selected mission. Its toggle flips on a release without a drag (UIToggleMove).
//
// Authored fields: "_toggle" (of UIToggleMove), "_updatePage", "_middleScroll", "num" (position in the
// strip, from 1), "_partName", "_IconOn", "_recommended", "_orderReady", "_requireObject", "_nameLabel",
// "_starGroup" (its children are the stars; optional), "_nameColor".
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "ui/framework/widgets/small_widgets.hpp"
#include "ui/framework/widgets/ui_scroll_to_middle.hpp"
#include "ui/menus/weapon/weapon_param_status.hpp"

namespace Kestrova::UI::Menus {

class UIUpgrades;

class UIUpgradePartName : public UIToggleMove {
public:
    using WeaponParamStatus = Weapon::WeaponParamStatus;

    static void Reflect(auto& t) {
        UIToggleMove::Reflect(t);
        t.Field("_updatePage", &UIUpgradePartName::_updatePage)
            .Field("_middleScroll", &UIUpgradePartName::_middleScroll)
            .Field("num", &UIUpgradePartName::num)
            .Field("_partName", &UIUpgradePartName::_partName)
            .Field("_IconOn", &UIUpgradePartName::_IconOn)
            .Field("_recommended", &UIUpgradePartName::_recommended)
            .Field("_orderReady", &UIUpgradePartName::_orderReady)
            .Field("_requireObject", &UIUpgradePartName::_requireObject)
            .Field("_nameLabel", &UIUpgradePartName::_nameLabel)
            .Field("_starGroup", &UIUpgradePartName::_starGroup)
            .Field("_nameColor", &UIUpgradePartName::_nameColor);
        t.Method("test", &UIUpgradePartName::test);
    }

    const std::string& PartName() const { return _partName; }
    bool Recommended() const { return _recommended && _recommended->activeSelf(); }
    void SetRecommended(bool value);
    bool OrderReady() const { return _orderReady && _orderReady->activeSelf(); }
    void SetOrderReady(bool value);
    void SetValue(bool on);
    // The status computed at the last ShowColor.
    WeaponParamStatus LastStatus() const { return _status; }
    // The part judged against the selected mission (App::SelectedLevel).
    WeaponParamStatus Status() const;
    bool CanShowDifference() const;
    // Whether a statistic the part's next level changes is still short of the mission's requirement.
    bool CurrentDifferenceLevelNeed() const;
    void ShowLevel(bool animate);
    void ShowLevelStars(int level, bool animate);
    void ShowColor();
    void ShowBgColor() {}
    void UpdateUI() { ShowLevel(false); }
    // Centres the strip on this tab.
    void test();

    void OnEnable() override;

    Engine::Ref<UIUpgrades> _updatePage;
    Engine::Ref<UIScrollToMiddle> _middleScroll;
    int32_t num = 0;
    std::string _partName;
    Engine::Ref<Engine::GameObject> _IconOn;
    Engine::Ref<Engine::GameObject> _recommended;
    Engine::Ref<Engine::GameObject> _orderReady;
    Engine::Ref<Engine::GameObject> _requireObject;
    Engine::Ref<Engine::UI::Text> _nameLabel;
    Engine::Ref<Engine::Transform> _starGroup;
    Engine::Color _nameColor = Engine::Color::white();

    static constexpr float kStarSeconds = 0.5f;

private:
    WeaponParamStatus _status = WeaponParamStatus::Ok;
};

}  // namespace Kestrova::UI::Menus
