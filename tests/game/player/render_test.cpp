// The small animation components: the aim indicator's switches, the material fade and the tilt drift.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/render/renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/render/acceleration_animation.hpp"
#include "game/player/render/aim_helper.hpp"
#include "game/player/render/alpha_control.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

// The fixture adds nothing to the shared engine base, so each test builds its own objects and
// advances time by hand through the driver.
class RenderHelpersTest : public TestSupport::EngineTest {};

// Each expected step is 1/120, half of a 1/60 second frame. The test compares two successive
// frames instead of an absolute value, so the property's starting value does not matter.
TEST_F(RenderHelpersTest, AlphaControlRaisesItsPropertyByHalfTheFrameTimeUpToTheLastStepNotAboveOne) {
    Engine::GameObject* quad = Engine::GameObject::Create("Quad");
    auto* renderer = quad->AddComponent<Engine::MeshRenderer>();
    quad->AddComponent<AlphaControl>();
    TestSupport::Driver::StepFrames(1);
    const float first = renderer->material()->GetFloat("_p");
    TestSupport::Driver::StepFrames(1);
    EXPECT_NEAR(renderer->material()->GetFloat("_p") - first, 1.0f / 120.0f, 1e-5f);
    // At half the frame time a full rise from 0 to 1 takes two seconds, so three seconds is enough
    // for the fade to have ended.
    TestSupport::Driver::StepSeconds(3.0f);
    const float last = renderer->material()->GetFloat("_p");
    EXPECT_LE(last, 1.0f);
    // The fade may stop short of 1 by less than one step, so anything above about 0.99167 passes.
    // Demanding exactly 1 would be stricter than the behaviour in the test's name.
    EXPECT_GT(last, 1.0f - 1.0f / 120.0f);
}

TEST_F(RenderHelpersTest, AimHelperSwitchesItsDotsAndHintsOnlyWhenTheAimStateChanges) {
    TestSupport::RegisterShippedTypes();
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    // The "#" fields refer to the children by id. Red and AimHint start active, Green and
    // ShootHint inactive, which is the picture for a target that is not in aim.
    source->Set("resources/AimHelper.json", R"({"object": {"name": "Aim", "components": [{"type": "AimHelper",
        "fields": {"_redDot": "#red", "_greedDot": "#green", "_aimHint": "#aimHint", "_shootHint": "#shootHint"}}],
        "children": [{"id": "red", "name": "Red"}, {"id": "green", "name": "Green", "active": false},
                     {"id": "aimHint", "name": "AimHint"}, {"id": "shootHint", "name": "ShootHint", "active": false}]}})");
    Engine::GameObject* root = Engine::Instantiate(Engine::Resources::LoadTemplate("AimHelper"));
    ASSERT_NE(root, nullptr);
    auto* aim = root->GetComponent<AimHelper>();
    auto active = [&](const char* name) { return root->transform()->Find(name)->gameObject()->activeSelf(); };
    // Green is switched on by hand so that it contradicts the state. If the next call applied its
    // switches although nothing changed, Green would go off and show it.
    root->transform()->Find("Green")->gameObject()->SetActive(true);
    aim->SetTargetInAim(false);
    EXPECT_TRUE(active("Green")) << "false first changes nothing";
    // The first real change moves both pairs at once: the green dot and shoot hint replace the red
    // dot and aim hint. The call with false further down must undo all four.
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

// A held sideways tilt keeps the object drifting the same way until the edge of its zone; one that starts
// outside its zone jumps to the edge in the first frame; no sensitivity means no tilt at all.
TEST_F(RenderHelpersTest, AHeldTiltDriftsTheObjectToTheEdgeOfItsZone) {
    TestSupport::RegisterShippedTypes();
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    // Builds one object from its own template and returns its transform. The name is also the
    // resource key, so each object needs a different one. Sensitivity is the same on both axes,
    // while the zone is -2 to 2 in x and -1 to 1 in y.
    auto make = [&](const std::string& name, Engine::Vector3 at, float sensitivity, bool invertX) {
        nlohmann::json object = {{"name", name}, {"position", {at.x, at.y, at.z}},
                                 {"components", {{{"type", "AccelerationAnimation"},
                                                  {"fields", {{"_accelerometerSensivity", {sensitivity, sensitivity}},
                                                              {"_maxAccelerometerInput", {1, 1}},
                                                              {"_xZone", {-2, 2}}, {"_yZone", {-1, 1}},
                                                              {"_invertXAxis", invertX}}}}}}};
        source->Set("resources/" + name + ".json", nlohmann::json({{"object", object}}).dump());
        return Engine::Instantiate(Engine::Resources::LoadTemplate(name))->transform();
    };
    // With no x or y part in the tilt there is nothing to drift by, so the first frame can move
    // only the object that starts outside its zone.
    Tilt({0, 0, -1});
    Engine::Transform* drifter = make("Drifter", {0, 0, 0}, 0.1f, false);
    Engine::Transform* mirrored = make("Mirrored", {0, 0, 0}, 0.1f, true);
    Engine::Transform* outside = make("Outside", {5, -3, 0}, 0.1f, false);
    Engine::Transform* still = make("Still", {0.5f, 0, 0}, 0.0f, false);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FLOAT_EQ(outside->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(outside->localPosition().y, -1.0f);
    Tilt({0.5f, 0, -1});  // x tilt 0.5: shaped 0.25 + 0.0625, times 0.1 a frame
    TestSupport::Driver::StepFrames(1);
    EXPECT_NEAR(drifter->localPosition().x, 0.03125f, 1e-5f);
    EXPECT_NEAR(mirrored->localPosition().x, -0.03125f, 1e-5f);
    EXPECT_FLOAT_EQ(drifter->localPosition().y, 0.0f);
    // The drift adds the same amount each frame while the tilt is held: 31 frames in total give 31
    // * 0.03125 = 0.96875, still inside the zone.
    TestSupport::Driver::StepFrames(30);
    EXPECT_NEAR(drifter->localPosition().x, 31 * 0.03125f, 1e-4f);
    // After 91 tilted frames the unclamped sum would be 2.84375. The edge at 2 is reached on the
    // 64th, so both drifters have been held there for a while.
    TestSupport::Driver::StepFrames(60);
    EXPECT_FLOAT_EQ(drifter->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(mirrored->localPosition().x, -2.0f);
    EXPECT_FLOAT_EQ(still->localPosition().x, 0.5f);
}

}  // namespace
