#pragma once
// The remote section of the special-operations page, set before anything reads it.
#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "ui/menus/mission/ui_special_page.hpp"

namespace MenusTests {

inline void UseShowSpecialLevelAnimation(bool show) {
    using HVFramework::Services::RemoteConfig;
    RemoteConfig::Initialize();
    RemoteConfig* config = HVFramework::Core::Singleton<RemoteConfig>::Instance();
    HVFramework::Utilities::JsonValue configs = config->Configs();
    configs[Kestrova::UI::Menus::UISpecialPage::UISpecialPageConfig::RemoteKey] =
        HVFramework::Utilities::JsonHelper::ToJson(HVFramework::Utilities::JsonValue{{"ShowSpecialLevelAnimation", show}});
    config->SetConfigs(configs);
}

}  // namespace MenusTests
