#pragma once
// Store::Offer::StartupBanner::UI::UIStartupBanner: the base of a start-up banner hosted by the banner
// popup. Show activates the banner, replays its tweens and reports the show to the hub's banner control;
// OnAccept and OnDecline report the player's answer (a decline also closes the popup). A decline is
// counted only through OnDecline: the back key or any other way of hiding the popup counts nothing.
//
// Authored: "_parentPopup", "_version" (not read by the system), "_acceptButton" and "_declineButton"
// (bound to OnAccept and OnDecline when set). Methods "OnAccept", "OnDecline".
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/analytics/i_analystic_logger.hpp"
#include "store/banners/startup_banner_type.hpp"
#include "store/banners/ui/ui_startup_banner_popup.hpp"

namespace Store::Offer::StartupBanner::UI {

class UIStartupBanner : public Engine::Behaviour {
public:
    using AnalyticsParameters = HVFramework::Services::Analystics::AnalysticParameters;

    virtual int32_t Version() const { return _version; }
    virtual bool CanShow() const { return true; }
    virtual StartupBannerType Type() const = 0;
    // A new map of analytics parameters on each read.
    virtual AnalyticsParameters Parameters() const = 0;
    virtual void Show();
    virtual void OnAccept();
    virtual void OnDecline();

    void Awake() override;

    static void Reflect(auto& t) {
        t.Field("_parentPopup", &UIStartupBanner::_parentPopup)
            .Field("_version", &UIStartupBanner::_version)
            .Field("_acceptButton", &UIStartupBanner::_acceptButton)
            .Field("_declineButton", &UIStartupBanner::_declineButton);
        t.Method("OnAccept", &UIStartupBanner::OnAccept).Method("OnDecline", &UIStartupBanner::OnDecline);
    }

    // Authored (set by tests that build a banner).
    Engine::Ref<UIStartupBannerPopup> _parentPopup;
    int32_t _version = 0;
    Engine::Ref<Engine::UI::Button> _acceptButton, _declineButton;

protected:
    // Closes the hosting popup (animated) unless it is already hidden or closing.
    void DismissParent();
    static void SetText(const Engine::Ref<Engine::UI::Text>& text, const std::string& value);

private:
    std::vector<Engine::Connection> _buttonHooks;
};

}  // namespace Store::Offer::StartupBanner::UI
