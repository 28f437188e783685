#pragma once
// UIGiftConfirmationPopup: the popup confirming what the player just received, one cell per reward.
// Every Show form first keeps its callback (the latest call's, also when none); given no list or
// record it stops there. Otherwise it hides the cells of the last showing, adds one cell per reward
// in input order, shows the popup and plays the title animation with the reward sound.
//
// Cells are made from the template on demand under the content's object and reused from one showing
// to the next. Once `_maxShow` cells stand the content sizer is enabled so the list grows with them;
// each showing disables it again and puts the content back on the resting rectangle.
//
// A reward of the profile's soft currency, hard currency or energy item gives its cell, a weapon a
// weapon cell, an item whose unique id is one of the three power-up ids that power-up's cell; other
// items give none. Weapons of a reward-item list are kept for the life of the popup: OK reveals each
// one once through the weapon-thanks popup, and the callback runs when the last reveal closes. OK
// without weapons left to reveal runs the callback; either way it dismisses. The back key dismisses
// without the callback.
//
// Authored: "_attachMentCell" (cell template), "_content", "_maxShow" (default 5), "_regionRect",
// "_titleAim", "_titleBg", "_titleEffect", "_powerSlowMotionItemId", "_powerSpotterItemId",
// "_powerPrecisionItemId", "_buyWeaponThanks", "_okButton", and the fields of UIPopupWindow.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "liveops/objectives/ui/objective_menu_faces.hpp"
#include "game/state/items/item_data_pack.hpp"
#include "game/state/rewards/reward.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "services/facebook/ui/social_screens.hpp"
#include "store/reward_popup.hpp"
#include "store/ui_buy_weapon_thanks.hpp"
#include "ui/framework/reward/reward_type.hpp"
#include "ui/framework/reward/ui_gift_confirmation_cell.hpp"

namespace Kestrova::UI::Menus {

class UIGiftConfirmationPopup : public HVFramework::Menu::UIPopupWindow,
                                 public Store::IRewardPopup,
                                 public ISocialRewardPopup,
                                 public DailyObjective::UI::IObjectiveGiftPopup {
public:
    using ButtonClick = std::function<void()>;

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_attachMentCell", &UIGiftConfirmationPopup::_attachMentCell)
            .Field("_content", &UIGiftConfirmationPopup::_content)
            .Field("_maxShow", &UIGiftConfirmationPopup::_maxShow)
            .Field("_regionRect", &UIGiftConfirmationPopup::_regionRect)
            .Field("_titleAim", &UIGiftConfirmationPopup::_titleAim)
            .Field("_titleBg", &UIGiftConfirmationPopup::_titleBg)
            .Field("_titleEffect", &UIGiftConfirmationPopup::_titleEffect)
            .Field("_powerSlowMotionItemId", &UIGiftConfirmationPopup::_powerSlowMotionItemId)
            .Field("_powerSpotterItemId", &UIGiftConfirmationPopup::_powerSpotterItemId)
            .Field("_powerPrecisionItemId", &UIGiftConfirmationPopup::_powerPrecisionItemId)
            .Field("_buyWeaponThanks", &UIGiftConfirmationPopup::_buyWeaponThanks)
            .Field("_okButton", &UIGiftConfirmationPopup::_okButton);
        t.Method("OnButtonClick", &UIGiftConfirmationPopup::OnButtonClick)
            .Method("ShowWeaponThanks", &UIGiftConfirmationPopup::ShowWeaponThanks);
    }

    using UIPopupWindow::Show;
    // Soft currency, hard currency, energy, then experience (as an extra-spin cell), each above 0.
    void Show(const RewardsData::Info* info, ButtonClick buttonClick);
    // One power-up cell when the id is a power-up's; an empty id shows nothing, another id an empty list.
    void Show(const std::string& itemId, float mount, ButtonClick buttonClick);
    // The store's face and the social screens': the bundle, with no button action.
    void ShowReward(const RewardsData::Info& reward) override { Show(&reward, nullptr); }
    // The store's face for packs: the entries, with the button action.
    void ShowItems(const std::vector<ItemDataPack>& items, std::function<void()> buttonClick) override {
        Show(&items, std::move(buttonClick));
    }
    // Pack entries, classified by their items.
    void Show(const std::vector<ItemDataPack>* itemGiftList, ButtonClick buttonClick);
    // Reward items, power-ups known by the entry's item id; their weapons are kept for the reveal.
    void Show(const std::vector<RewardItemData>* itemGiftList, ButtonClick buttonClick);
    // The daily objective screens' face: reward items, as above.
    void ShowRewardItems(const std::vector<RewardItemData>& items, std::function<void()> buttonClick) override {
        Show(&items, std::move(buttonClick));
    }

    void OnButtonClick();
    // Reveals the next kept weapon, else runs the callback; the continuation of each reveal.
    void ShowWeaponThanks();
    // With CanDismiss, hides the title decoration, then dismisses as every window does.
    void Dismiss(bool instant) override;
    using UIPopupWindow::Dismiss;

    const std::vector<Engine::Ref<UIGiftConfirmationCell>>& AttachmentList() const { return attachmentList; }
    int ShowNumbers() const { return _showNumbers; }

    void Awake() override;

private:
    bool Classify(ItemData* item, const std::string& powerUpId, RewardType& type) const;
    bool PowerUp(const std::string& id, RewardType& type) const;
    void Begin(ButtonClick buttonClick);
    void ClearCells();
    void AddCell(RewardType type, float num);
    void Present();

    Engine::Ref<Engine::GameObject> _attachMentCell;
    Engine::Ref<Engine::UI::ContentSizeFitter> _content;
    int32_t _maxShow = 5;
    Engine::Ref<Engine::RectTransform> _regionRect;
    Engine::Ref<Engine::Tween> _titleAim;
    Engine::Ref<Engine::GameObject> _titleBg;
    Engine::Ref<Engine::GameObject> _titleEffect;
    std::string _powerSlowMotionItemId;
    std::string _powerSpotterItemId;
    std::string _powerPrecisionItemId;
    Engine::Ref<UIBuyWeaponThanks> _buyWeaponThanks;
    Engine::Ref<Engine::UI::Button> _okButton;
    std::vector<Engine::Ref<UIGiftConfirmationCell>> attachmentList;
    ButtonClick buttonCallback;
    int _showNumbers = 0;
    std::vector<Engine::Ref<WeaponDatas::WeaponData>> _giftWeapons;
    int _currentWeaponIndex = -1;
    Engine::Connection _okHook;
};

}  // namespace Kestrova::UI::Menus
