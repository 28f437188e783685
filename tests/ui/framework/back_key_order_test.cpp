// One release of the back key acts once whichever of the navigator and the popup updates first: the
// shipped layout creates the navigator first; this small scene creates its popups first.
#include <gtest/gtest.h>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/scene/scene_manager.hpp"
#include "framework/menu/dialogs/ui_small_popups.hpp"
#include "tests/support/engine_driver.hpp"
#include "ui/framework/menu_framework_types.hpp"
#include "ui/framework/navigation/ui_control.hpp"

namespace {

using Kestrova::UI::Menus::UIControl;
using Kestrova::UI::Menus::UIQuitGamePopup;

// Object order matters here: "Popups" stands before "Nav", which puts the popup's update ahead of
// the navigator's. The navigator's fields refer to objects by "#id:type", including ones declared
// further down. Both the initial and the hub screen are "hub", so the test starts on the hub with
// no screen to go back to.
constexpr const char* kScene = R"({"objects": [
  {"id": "popups", "name": "Popups", "components": [{"type": "HVFramework.Menu.UIWindowManager"}], "children": [
    {"id": "quit", "name": "Quit", "active": false, "components": [{"type": "Kestrova.UI.Menus.UIQuitGamePopup"}]}]},
  {"id": "nav", "name": "Nav", "components": [{"type": "Kestrova.UI.Menus.UIControl", "fields": {
      "_initialScreen": "#hub:Kestrova.UI.Menus.UIScreen", "_hubScreen": "#hub:Kestrova.UI.Menus.UIScreen",
      "_windowsManager": "#windows:HVFramework.Menu.UIWindowManager",
      "_popupWindowsManager": "#popups:HVFramework.Menu.UIWindowManager"}}],
   "children": [
    {"name": "Screens", "children": [
      {"id": "hub", "name": "Hub", "components": [{"type": "Kestrova.UI.Menus.UIScreen", "fields": {"_windows": ["#hubWindow"]}}]}]},
    {"id": "windows", "name": "Windows", "components": [{"type": "HVFramework.Menu.UIWindowManager"}], "children": [
      {"id": "hubWindow", "name": "HubWindow", "active": false, "components": [{"type": "HVFramework.Menu.UIWindow"}]}]}]}]})";

class BackKeyOrderTest : public TestSupport::EngineTest {};

TEST_F(BackKeyOrderTest, APopupUpdatingBeforeTheNavigatorClosesAndTheSameReleaseDoesNothingElse) {
    // The scene names its components by type string, so the types are registered before it is
    // loaded.
    Kestrova::UI::RegisterMenuFrameworkTypes();
    auto source = std::make_shared<Engine::MemorySource>("back key order scene");
    source->Set("scenes/BackOrder.json", kScene);
    Engine::Content::AddSource(source, 10);
    ASSERT_TRUE(Engine::SceneManager::LoadScene("BackOrder"));
    TestSupport::Driver::StepFrames(3);
    UIControl* menus = Engine::FindObjectOfType<UIControl>();
    ASSERT_NE(menus, nullptr);
    ASSERT_EQ(menus->CurrentScreen()->gameObject()->name(), "Hub");
    auto* quit = menus->GetPopup<UIQuitGamePopup>();
    ASSERT_NE(quit, nullptr);

    menus->ShowPopup<UIQuitGamePopup>();
    // The popup gets a frame of its own before the key is pressed, so the release meets a popup
    // that is already open.
    TestSupport::Driver::StepFrames(1);
    PressBack();
    EXPECT_FALSE(quit->gameObject()->activeSelf()) << "the popup took the release";
    // A navigator that also acted on this release would open the quit popup again, as a release on
    // the bare hub does. The two extra frames give such a late reaction time to show.
    TestSupport::Driver::StepFrames(2);
    EXPECT_FALSE(quit->gameObject()->activeSelf()) << "and the navigator did not open it again";

    // This second press shows that the navigator does answer the key, so the popup staying closed
    // above was not just a key nobody listened to.
    PressBack();
    EXPECT_TRUE(quit->gameObject()->activeSelf()) << "the next release on the hub opens it";
}

}  // namespace
