#pragma once
// Kestrova::UI::Menus::UIBuyThanks: the plain thank-you popup of a purchase. Show puts the article's
// title up (and the note, shown only when not empty), replays the title's tween and plays the reward
// sound. Dismiss does nothing while the popup may not be dismissed; otherwise it plays the back sound
// and hides the title decoration before the window's own dismissal. The close callback given to Show
// runs once, when the popup has been hidden, and is then forgotten.
//
// Authored: "_itemTitleLabel", "_itemNoteLabel" (texts), "_titleBg", "_titleEffect" (decoration),
// "_titleAim" (the title's tween), "_closeButton" (wired to Dismiss), and the fields of UIPopupWindow.
#include <functional>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/core/event.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/menu/ui_popup_window.hpp"

namespace Kestrova::UI::Menus {

class UIBuyThanks : public HVFramework::Menu::UIPopupWindow {
public:
    static void Reflect(auto& t) {
        UIPopupWindow::Reflect(t);
        t.Field("_itemTitleLabel", &UIBuyThanks::_itemTitleLabel)
            .Field("_itemNoteLabel", &UIBuyThanks::_itemNoteLabel)
            .Field("_titleBg", &UIBuyThanks::_titleBg)
            .Field("_titleEffect", &UIBuyThanks::_titleEffect)
            .Field("_titleAim", &UIBuyThanks::_titleAim)
            .Field("_closeButton", &UIBuyThanks::_closeButton);
    }

    using UIPopupWindow::Show;
    void Show(const std::string& title, const std::string& note, std::function<void()> dissmissed);
    using UIPopupWindow::Dismiss;
    void Dismiss(bool instant) override;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

    Engine::Ref<Engine::UI::Button> _closeButton;
    Engine::Ref<Engine::UI::Text> _itemTitleLabel, _itemNoteLabel;
    Engine::Ref<Engine::GameObject> _titleBg, _titleEffect;
    Engine::Ref<Engine::Tween> _titleAim;

protected:
    // Keeps the callback run once when the popup has been hidden (replacing one not yet run).
    void KeepDismissed(std::function<void()> dissmissed) { _dismissed = std::move(dissmissed); }
    // What the popup does once hidden: the kept callback, once.
    virtual void OnHidden();

private:
    std::function<void()> _dismissed;
    Engine::Connection _closeHook;
};

}  // namespace Kestrova::UI::Menus
