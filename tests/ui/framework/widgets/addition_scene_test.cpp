/*
 * Checks that UIMenuLoadAdditionScene loads a named scene next to the one already open and, once
 * the load is done, makes it the active scene.
 */
#include <gtest/gtest.h>

#include "engine/scene/scene_manager.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"
#include "ui/framework/widgets/ui_menu_load_addition_scene.hpp"

namespace MenusSceneTests {
namespace {

using AdditionSceneTest = MenusSceneTest;

TEST_F(AdditionSceneTest, TheSceneLoadsBesideTheOthersAndBecomesTheActiveOne) {
    const std::string before = Engine::SceneManager::GetActiveScene().name();
    ASSERT_NE(before, "EmptyScene");
    Engine::GameObject* loader = Engine::GameObject::Create("Loader", false);
    // Kept inactive until Setup has run, so the component first wakes with its scene name in
    // place.
    loader->SetActive(false);
    loader->AddComponent<UIMenuLoadAdditionScene>()->Setup("EmptyScene", true);
    loader->SetActive(true);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([] { return Engine::SceneManager::GetSceneByName("EmptyScene").isLoaded(); }, 600));
    // One extra frame after the load gives the change of active scene time to happen.
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene().name(), "EmptyScene");
    EXPECT_TRUE(Engine::SceneManager::GetSceneByName(before).isLoaded()) << "loaded beside, not instead";
}

}  // namespace
}  // namespace MenusSceneTests
