#pragma once
// The remote section of the special-operations page, set before anything reads it.
#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "ui/menus/mission/ui_special_page.hpp"
#include "tests/support/remote_sections.hpp"

namespace MenusTests {

inline void UseShowSpecialLevelAnimation(bool show) {
    TestSupport::UseRemoteSection(Kestrova::UI::Menus::UISpecialPage::UISpecialPageConfig::RemoteKey,
                                  HVFramework::Utilities::JsonValue{{"ShowSpecialLevelAnimation", show}});
}

}  // namespace MenusTests
