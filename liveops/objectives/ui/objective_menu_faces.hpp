#pragma once
// The narrow faces through which the daily objective screens reach the menus above liveops (the
// navigator, the part-upgrade window, the reward confirmation popup and the tab strip's centring
// scroller live in ui/, which liveops may not include). ui/ implements them: UIControl the navigator,
// UIUpgrades the upgrade window, UIGiftConfirmationPopup the gift popup, UIScrollToMiddle the scroller.
// Recording stand-ins for tests sit in objective_menu_stand_ins.hpp.
#include <functional>
#include <vector>

#include "game/state/app/app.hpp"
#include "game/state/rewards/reward.hpp"

namespace WeaponDatas {
class WeaponData;
}

namespace DailyObjective::UI {

// The menus' navigator: shows the screen registered for a menus-screen value.
class IObjectiveNavigator {
public:
    virtual ~IObjectiveNavigator() = default;
    virtual void ShowMenusScreen(App::MenusScreen screen) = 0;
};

// The part-upgrade window: the weapon it shows once its screen opens.
class IObjectiveUpgradeWindow {
public:
    virtual ~IObjectiveUpgradeWindow() = default;
    virtual void SetSelectWeapon(WeaponDatas::WeaponData* weapon) = 0;
};

// The reward confirmation popup: one cell per reward item; `buttonClick` (may be empty) runs when its
// button closes it.
class IObjectiveGiftPopup {
public:
    virtual ~IObjectiveGiftPopup() = default;
    virtual void ShowRewardItems(const std::vector<RewardItemData>& items, std::function<void()> buttonClick) = 0;
};

// The tab strip's centring scroller.
class IObjectiveTabScroller {
public:
    virtual ~IObjectiveTabScroller() = default;
    // Starts centring the strip on item `num` (1-based).
    virtual void Click(int num) = 0;
    // The handler raised with the item index a drag by the player ended on; none clears it.
    virtual void SetDailyTaskChoiceMove(std::function<void(int)> handler) = 0;
};

}  // namespace DailyObjective::UI
