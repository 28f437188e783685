// Hint markers as layouts place them.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/hint_display.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

class HintDisplayTest : public TestSupport::EngineTest {};

// Builds the layout from JSON in memory and follows the hint's state through its object's active
// flag, without any call on the hint itself.
TEST_F(HintDisplayTest, ALayoutPlacesAHintThatShowsAndHidesWithItsObject) {
    // The layout names its component by string, so the type has to be registered before the
    // template is instantiated.
    TestSupport::RegisterShippedTypes();
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    source->Set("resources/HintedButton.json", R"({"object": {"name": "Button", "children": [
        {"name": "Hint", "active": false, "components": [{"type": "HintDisplay"}]}]}})");
    Engine::GameObject* button = Engine::Instantiate(Engine::Resources::LoadTemplate("HintedButton"));
    ASSERT_NE(button, nullptr);
    // The argument true includes inactive objects; the hint starts inactive and would otherwise
    // not be found.
    auto* hint = button->GetComponentInChildren<HintDisplay>(true);
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->isActiveAndEnabled());
    hint->gameObject()->SetActive(true);
    EXPECT_TRUE(hint->isActiveAndEnabled());
}

}  // namespace
