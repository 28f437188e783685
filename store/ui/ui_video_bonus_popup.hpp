#pragma once
// Kestrova::UI::Menus::UIVideoBonusPopup: the video-bonus popup a return to the hub opens when no
// interstitial showed and a video gift is due. It shows the gift's icon and amount, a close button and a
// watch-video button. Showing it spends the due gift whatever the player does next; a watched video adds
// the gift to the item, saves, shows it in the gift popup and tells the ad facade; an unwatched one only
// closes the popup.
//
// Authored: the fields of UIPopupWindow, "popupItems" ({"icon": object, "itemData": item} per gift item),
// "_countLabel" (text of the amount), "_giftconfirmation" (the gift popup, a component implementing
// `Mission::IGiftConfirmationPopup`), "_closeButton" and "_watchButton" (wired to OnClose and
// OnWatchVideo when it wakes). Every part is optional.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/items/long_item_data.hpp"

namespace Kestrova::UI::Menus {

class UIVideoBonusPopup : public HVFramework::Menu::UIPopupWindow {
public:
    // One gift item's icon.
    struct VideoBonusPopupItem {
        Engine::Ref<Engine::GameObject> icon;
        Engine::Ref<ItemData> itemData;
    };

    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("popupItems", &UIVideoBonusPopup::popupItems)
            .Field("_countLabel", &UIVideoBonusPopup::_countLabel)
            .Field("_giftconfirmation", &UIVideoBonusPopup::_giftconfirmation)
            .Field("_closeButton", &UIVideoBonusPopup::_closeButton)
            .Field("_watchButton", &UIVideoBonusPopup::_watchButton);
        t.Method("OnClose", &UIVideoBonusPopup::OnClose).Method("OnWatchVideo", &UIVideoBonusPopup::OnWatchVideo);
    }

    using UIPopupWindow::Show;
    // Keeps the gift, shows its icon and amount, spends the due gift (saved), shows the window and logs
    // "VideoBonus".
    void Show(const Hub::IOffers::VideoGift& gift);
    // The close button: the back sound, dismissed, "VideoBonusDecline".
    void OnClose();
    // The watch button: a rewarded video at the placement VideoBonusPopup (8), "VideoBonusAccept".
    void OnWatchVideo();
    // The video's answer.
    void OnVideoCompleted(bool watched);

    const std::optional<Hub::IOffers::VideoGift>& Gift() const { return _videoGift; }
    int32_t Shows() const { return _shows; }

    void Awake() override;
    void OnDestroy() override;

    std::vector<VideoBonusPopupItem> popupItems;
    Engine::Ref<Engine::UI::Text> _countLabel;
    Engine::Ref<Engine::Behaviour> _giftconfirmation;
    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Button> _watchButton;

private:
    std::optional<Hub::IOffers::VideoGift> _videoGift;
    int32_t _shows = 0;
    Engine::Connection _closeHook;
    Engine::Connection _watchHook;
};

}  // namespace Kestrova::UI::Menus

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::UIVideoBonusPopup::VideoBonusPopupItem> {
    using T = Kestrova::UI::Menus::UIVideoBonusPopup::VideoBonusPopupItem;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "icon", read.icon, ctx, error) ||
            !AuthoredRecord::Member(j, "itemData", read.itemData, ctx, error))
            return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<GameObject>>::Copy(target.icon, source.icon, remap);
        FieldIO<Ref<ItemData>>::Copy(target.itemData, source.itemData, remap);
    }
};
}  // namespace Engine
