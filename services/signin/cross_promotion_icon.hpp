#pragma once
// CrossPromotionIcon: a menu icon advertising another app. When the first icon of the run starts it
// checks whether its `_appId` is installed (package names compared ignoring letter case); the result is
// kept for the whole run and applies to every icon, whatever its id. Installed: the icon's object is
// destroyed. Otherwise a tap (`OnClicked`) opens the app's store page with this app's package name as
// the campaign. Main thread only.
#include <cstdint>
#include <string>

#include "engine/core/type_builder.hpp"
#include "engine/scene/behaviour.hpp"

class CrossPromotionIcon : public Engine::Behaviour {
public:
    static void Reflect(auto& t) { t.Field("_appId", &CrossPromotionIcon::_appId).Method("OnClicked", &CrossPromotionIcon::OnClicked); }

    void Start() override;
    void OnClicked();

    // "market://details?id=" + id + "&utm_source=crosspromotion&utm_campaign=" + this app's package name.
    static std::string StoreLink(const std::string& appId);
    static bool IsInstalled(const std::string& appId);
    // -1 not yet tested, 0 not installed, 1 installed.
    static int32_t& Installed();

    std::string _appId;
};

void RegisterSignInTypes();
