/*
 * Runs one toast through static calls that find it by a shared handle, filled by the first toast
 * to wake. Show stamps the real time and Update compares against it until the period is over. Only
 * the strip is hidden then; the toast's own object stays active.
 */
#include "framework/menu/dialogs/ui_message_popup.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus {

namespace {
Engine::Ref<UIMessagePopup>& InstanceSlot() {
    static Engine::Ref<UIMessagePopup> instance;
    // The static initializer runs once, so the hook that empties the handle at a reset is
    // registered on first use only.
    static const bool registered = [] {
        Engine::RegisterResetHook("Menus.UIMessagePopup", [] { instance.Reset(); });
        return true;
    }();
    (void)registered;
    return instance;
}
}  // namespace

UIMessagePopup* UIMessagePopup::Instance() { return InstanceSlot().get(); }

void UIMessagePopup::Awake() {
    UIMessagePopup* live = Instance();
    if (live && live != this) {
        Engine::Destroy(gameObject());
        return;
    }
    InstanceSlot() = this;
}

void UIMessagePopup::Show(const std::string& message) {
    UIMessagePopup* toast = Instance();
    if (!toast) return;
    toast->gameObject()->SetActive(true);
    if (toast->messageObject) toast->messageObject->SetActive(true);
    if (toast->labelMessage) toast->labelMessage->set_text(message);
    toast->showing = true;
    toast->lastTime = Engine::Time::realtimeSinceStartup();
}

void UIMessagePopup::ShowByKey(std::string_view localizeKey) {
    Show(Engine::Localization::TryGet(localizeKey).value_or(std::string(localizeKey)));
}

void UIMessagePopup::Update() {
    // Shown at 10 with aliveTime 3, the strip goes at the first update later than 13, not at 13
    // itself.
    if (!showing || Engine::Time::realtimeSinceStartup() <= lastTime + aliveTime) return;
    showing = false;
    if (messageObject) messageObject->SetActive(false);
}

}  // namespace Kestrova::UI::Menus
