// The small animation components: the aim indicator's switches and the material fade.
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/render/aim_helper.hpp"
#include "game/player/render/alpha_control.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

class RenderHelpersTest : public TestSupport::EngineTest {};

TEST_F(RenderHelpersTest, AlphaControlRaisesItsPropertyByHalfTheFrameTimeUpToTheLastStepNotAboveOne) {
    Engine::GameObject* quad = Engine::GameObject::Create("Quad");
    auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
    quad->AddComponent<AlphaControl>();
    TestSupport::Driver::StepFrames(1);
    const float first = renderer->material()->GetFloat("_p");
    TestSupport::Driver::StepFrames(1);
    EXPECT_NEAR(renderer->material()->GetFloat("_p") - first, 1.0f / 120.0f, 1e-5f);
    TestSupport::Driver::StepSeconds(3.0f);
    const float last = renderer->material()->GetFloat("_p");
    EXPECT_LE(last, 1.0f);
    EXPECT_GT(last, 1.0f - 1.0f / 120.0f);
}

TEST_F(RenderHelpersTest, AimHelperSwitchesItsDotsAndHintsOnlyWhenTheAimStateChanges) {
    TestSupport::RegisterShippedTypes();
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    source->Set("resources/AimHelper.json", R"({"object": {"name": "Aim", "components": [{"type": "AimHelper",
        "fields": {"_redDot": "#red", "_greedDot": "#green", "_aimHint": "#aimHint", "_shootHint": "#shootHint"}}],
        "children": [{"id": "red", "name": "Red"}, {"id": "green", "name": "Green", "active": false},
                     {"id": "aimHint", "name": "AimHint"}, {"id": "shootHint", "name": "ShootHint", "active": false}]}})");
    Engine::GameObject* root = Engine::Instantiate(Engine::Resources::LoadTemplate("AimHelper"));
    ASSERT_NE(root, nullptr);
    auto* aim = root->GetComponent<AimHelper>();
    auto active = [&](const char* name) { return root->transform()->Find(name)->gameObject()->activeSelf(); };
    root->transform()->Find("Green")->gameObject()->SetActive(true);
    aim->SetTargetInAim(false);
    EXPECT_TRUE(active("Green")) << "false first changes nothing";
    aim->SetTargetInAim(true);
    EXPECT_TRUE(active("Green"));
    EXPECT_FALSE(active("Red"));
    EXPECT_TRUE(active("ShootHint"));
    EXPECT_FALSE(active("AimHint"));
    aim->SetTargetInAim(false);
    EXPECT_FALSE(active("Green"));
    EXPECT_TRUE(active("Red"));
    EXPECT_FALSE(active("ShootHint"));
    EXPECT_TRUE(active("AimHint"));
}

}  // namespace
