/*
 * Loads scenes written as JSON text through an in-memory content source and checks that colliders,
 * bodies and layer masks come out of the description with the right values. The fixture registers
 * the test component, names two layers and adds the source before each test, so a test only sets a
 * document under "scenes/" and loads it by its bare name. One test follows a well-formed scene
 * into stepping and ray queries; the other feeds one bad field at a time and expects one logged
 * error while the other object still loads.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/physics/layer_mask_field.hpp"
#include "engine/physics/physics.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/physics/physics_test_support.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using TestSupport::Driver;

namespace {

// A game-side component with an authored layer mask, as a sight check would have.
class Sight : public Behaviour {
public:
    // Written in a scene as a list of layer names and read back as an int with one bit per layer.
    LayerMaskField mask;
    static void Reflect(auto& t) { t.Field("mask", &Sight::mask); }
};

class PhysicsDescriptionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterType<Sight>("Tests.Sight");
        // Scene text refers to layers by name, so the names must exist before a load. A name not
        // set, such as "Ghosts" below, is reported as an unknown layer.
        LayerMask::SetLayerName(8, "Enemies");
        LayerMask::SetLayerName(9, "Props");
        source = std::make_shared<MemorySource>();
        Content::AddSource(source, 10);
    }
    std::shared_ptr<MemorySource> source;
};

TEST_F(PhysicsDescriptionTest, CollidersBodiesAndLayerMasksLoadFromADescription) {
    // The ground is 1 m thick with its centre at -0.5, so its top lies at y 0. The other objects
    // with colliders stand 10 m apart along +z, which lets one ray meet them in turn.
    source->Set("scenes/Range.json", R"({"objects": [
        {"name": "Ground", "components": [{"type": "Engine.BoxCollider", "fields": {"size": [50, 1, 50], "center": [0, -0.5, 0]}}]},
        {"name": "Crate", "layer": "Props", "position": [0, 3, 10], "components": [
            {"type": "Engine.BoxCollider", "fields": {"friction": 0.2, "bounciness": 0.1}},
            {"type": "Engine.Rigidbody", "fields": {"mass": 20, "drag": 0.5, "constraints": 112}}]},
        {"name": "Zone", "position": [0, 1, 20], "components": [
            {"type": "Engine.SphereCollider", "fields": {"radius": 2, "isTrigger": true}}]},
        {"name": "Enemy", "layer": "Enemies", "position": [0, 1, 30], "components": [
            {"type": "Engine.CapsuleCollider", "fields": {"radius": 0.3, "height": 1.8, "direction": 1}}]},
        {"name": "Ramp", "position": [0, 0, 40], "components": [
            {"type": "Engine.MeshCollider", "fields": {"vertices": [[-2, 0, -2], [-2, 2, 2], [2, 2, 2], [2, 0, -2]],
                                                       "triangles": [0, 1, 2, 0, 2, 3]}}]},
        {"name": "Eyes", "components": [
            {"type": "Tests.Sight", "fields": {"mask": ["Enemies", "Props"]}}]}]})");
    ASSERT_TRUE(SceneManager::LoadScene("Range"));
    auto* crate = GameObject::Find("Crate")->GetComponent<Rigidbody>();
    EXPECT_FLOAT_EQ(crate->mass(), 20.0f);
    EXPECT_EQ(crate->constraints(), RigidbodyConstraints::FreezeRotation);
    // The crate's centre falls 2.5 m, from 3 to half its height of 1 m. Free fall over that takes
    // about 0.7 s, so two seconds leave time to settle despite the drag.
    Driver::StepSeconds(2.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f) << "fell onto the ground";
    int mask = GameObject::Find("Eyes")->GetComponent<Sight>()->mask;
    EXPECT_EQ(mask, (1 << 8) | (1 << 9));
    // At height 0.8 the ray passes over the ground and through the resting crate, which spans y 0
    // to 1. It meets the ramp at z 39.6, where the slope has risen to 0.8. The trigger zone is in
    // the answer because the default setting counts triggers.
    auto hits = Physics::RaycastAll({0, 0.8f, 0}, Vector3::forward(), 100.0f, Physics::AllLayers);
    std::vector<std::string> names;
    for (auto& h : hits) names.push_back(h.collider->gameObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Crate", "Zone", "Enemy", "Ramp"}));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0.8f, 0}, Vector3::forward(), hit, 100.0f, mask, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Crate");
    // Starting at z 12 puts the crate behind the ray, and the mask of layer 8 alone drops the zone
    // in between.
    ASSERT_TRUE(Physics::Raycast({0, 0.8f, 12}, Vector3::forward(), hit, 100.0f, 1 << 8));
    EXPECT_EQ(hit.collider->gameObject()->name(), "Enemy");
}

TEST_F(PhysicsDescriptionTest, AMalformedFieldIsOneErrorNamingFileAndFieldAndTheRestLoads) {
    struct Case {
        const char* component;
        const char* error;
    };
    // Each error is the tail of the expected message; the loop puts the scene path, the object and
    // the component index in front of it.
    const Case cases[] = {
        {R"({"type": "Engine.BoxCollider", "fields": {"size": "big"}})", "Engine.BoxCollider.fields.size"},
        {R"({"type": "Engine.SphereCollider", "fields": {"radius": [1]}})", "Engine.SphereCollider.fields.radius"},
        {R"({"type": "Engine.CapsuleCollider", "fields": {"direction": 1.5}})", "Engine.CapsuleCollider.fields.direction"},
        {R"({"type": "Engine.MeshCollider", "fields": {"triangles": "all"}})", "Engine.MeshCollider.fields.triangles"},
        {R"({"type": "Engine.BoxCollider", "fields": {"isTrigger": 3}})", "Engine.BoxCollider.fields.isTrigger"},
        {R"({"type": "Engine.Rigidbody", "fields": {"mass": "heavy"}})", "Engine.Rigidbody.fields.mass"},
        {R"({"type": "Engine.Rigidbody", "fields": {"velocity": [1, 2]}})", "Engine.Rigidbody.fields.velocity"},
        {R"({"type": "Tests.Sight", "fields": {"mask": ["Enemies", "Ghosts"]}})", "Tests.Sight.fields.mask: unknown layer \"Ghosts\""},
        {R"({"type": "Tests.Sight", "fields": {"mask": {"a": 1}}})", "Tests.Sight.fields.mask: expected a layer mask"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // The faulty component sits 100 m to the side, so even a collider made with default values
        // cannot be what the ray along x 0 finds.
        source->Set("scenes/Bad.json", std::string(R"({"objects": [{"name": "Odd", "position": [100, 0, 0], "components": [)") + c.component +
                                           R"(]}, {"name": "Wall", "position": [0, 0, 5], "components": [{"type": "Engine.BoxCollider"}]}]})");
        // The log keeps counting across the cases, so each one compares with the count before its
        // own load.
        int before = TestSupport::LogCapture::Get().Count(LogType::Error);
        TestSupport::ExpectError(std::string("scenes/Bad.json: objects[0] \"Odd\".components[0] ") + c.error);
        ASSERT_TRUE(SceneManager::LoadScene("Bad"));
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), before + 1);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast({0, 0, -10}, Vector3::forward(), hit, 100.0f, Physics::AllLayers));
        EXPECT_EQ(hit.collider->gameObject()->name(), "Wall") << "the rest loads";
    }
}

}  // namespace
