// The scope lens's single blurred snapshot and its sliding picture; the mirrored view of a panel.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/render/camera.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/render/reflection.hpp"
#include "game/player/render/scope_render.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

using Engine::Vector2;
using Engine::Vector3;

// Builds lenses and mirrors from bare objects, steps frames, then reads the engine's logs of
// camera renders and texture copies along with the materials. The logs are what reveal a render
// done by a camera that no longer exists.
class LensAndMirrorTest : public TestSupport::EngineTest {
protected:
    // A lens on a weapon whose muzzle is the view target.
    ScopeRender* MakeLens(float offsetSpeed) {
        // The muzzle is kept in the fixture so that a test can turn it later and watch the lens
        // follow.
        muzzle = Engine::GameObject::Create("Muzzle")->transform();
        muzzle->set_position({1, 2, 3});
        Engine::GameObject* lens = Engine::GameObject::Create("Lens");
        lens->AddComponent<Engine::MeshRenderer>();
        auto* scope = lens->AddComponent<ScopeRender>();
        // The fields are filled in after the component is added but before a frame is stepped, so
        // they are in place when the lens starts and takes its snapshot.
        scope->_viewTarget = muzzle;
        scope->_textureSize = 128;
        scope->_fov = 12;
        scope->_imageScale = {0.5f, 0.25f};
        scope->_startingOffset = {0.2f, 0.3f};
        scope->_offsetSpeed = offsetSpeed;
        return scope;
    }
    static int RendersBy(const std::string& camera) {
        int n = 0;
        // Adds the result of the comparison, 1 for a matching camera name and 0 otherwise, over
        // the whole render log.
        for (const auto& r : Engine::Camera::renders()) n += r.camera == camera;
        return n;
    }
    Engine::Transform* muzzle = nullptr;
};

TEST_F(LensAndMirrorTest, TheLensCameraRendersOnceBlurredIntoTheLensTextureAndIsGoneAfterStart) {
    ScopeRender* scope = MakeLens(1.0f);
    TestSupport::Driver::StepFrames(1);
    ASSERT_TRUE(scope->texture());
    const auto& tex = *scope->texture();
    // The instance id in the name keeps the textures of several lenses apart, as materials and
    // logs refer to textures by name.
    EXPECT_EQ(tex.name, "__ScopeRender" + std::to_string(scope->GetInstanceID()));
    EXPECT_EQ(tex.width, 128);
    EXPECT_EQ(tex.height, 128);
    EXPECT_EQ(tex.depth, 16);
    EXPECT_TRUE(tex.isPowerOfTwo);
    EXPECT_EQ(RendersBy("ScopeCamera"), 1);
    EXPECT_EQ(Engine::Camera::renders().front().target, tex.name);
    bool blurred = false;
    // Looks for a copy into the lens texture whose source name begins with TempBuffer. A direct
    // render would leave no such copy, so this shows that the picture went through an intermediate
    // buffer.
    for (const auto& copy : Engine::Graphics::copies())
        blurred |= copy.destination == tex.name && copy.source.find("TempBuffer") == 0;
    EXPECT_TRUE(blurred) << "the snapshot passes through the fast blur";
    // The lens camera is temporary: after the single snapshot its object is gone, which is why the
    // later request cannot render.
    EXPECT_EQ(Engine::GameObject::Find("ScopeCamera"), nullptr);

    Engine::Material* material = scope->scopeMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->mainTexture(), tex.name);
    EXPECT_EQ(material->mainTextureScale().x, 0.5f);
    EXPECT_EQ(material->mainTextureScale().y, 0.25f);

    // Later requests find no lens camera: nothing renders again.
    scope->RenderScope();
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(RendersBy("ScopeCamera"), 1);

    // The shared pointer keeps the texture object readable after its component is destroyed, so
    // its created flag can still be checked.
    const std::shared_ptr<Engine::RenderTexture> kept = scope->texture();
    Engine::Destroy(scope->gameObject());
    // The destroyed object goes away as the frame is stepped, so the release is checked only
    // afterwards.
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(kept->created) << "the lens texture goes with the component";
}

// Instead of rendering again, the lens moves its texture offset by the sine of the muzzle's turn
// times _offsetSpeed.
TEST_F(LensAndMirrorTest, TheLensPictureRestsAtItsStartingOffsetAndSlidesAlongXWithARightTurn) {
    for (float speed : {1.0f, 3.0f}) {
        SCOPED_TRACE(speed);
        ScopeRender* scope = MakeLens(speed);
        TestSupport::Driver::StepFrames(2);
        Vector2 offset = scope->scopeMaterial()->mainTextureOffset();
        EXPECT_NEAR(offset.x, 0.2f, 1e-6f);
        EXPECT_NEAR(offset.y, 0.3f, 1e-6f);

        const float degrees = 2.0f;
        muzzle->set_eulerAngles({0, degrees, 0});
        TestSupport::Driver::StepFrames(1);
        offset = scope->scopeMaterial()->mainTextureOffset();
        // Two degrees have a sine of 0.0349, so the offset becomes about 0.235 at speed 1 and
        // 0.305 at speed 3. The vertical offset stays at rest because the turn is a pure yaw.
        EXPECT_NEAR(offset.x, 0.2f + std::sin(degrees * 3.14159265f / 180.0f) * speed, 1e-4f);
        EXPECT_NEAR(offset.y, 0.3f, 1e-5f);
        // Lens and muzzle are both removed, since the next pass of the loop makes its own pair and
        // points the fixture's muzzle at the new one.
        Engine::Destroy(scope->gameObject());
        Engine::Destroy(muzzle->gameObject());
        TestSupport::Driver::StepFrames(1);
    }
}

TEST_F(LensAndMirrorTest, TheReflectionMatrixMirrorsPointsInThePlaneAndIsItsOwnInverse) {
    const struct {
        // A probe at height 2 over the plane y = 0.5 lands at 2 * 0.5 - 2 = -1. Across x = 2, the
        // value 5 becomes -1. The diagonal normal swaps x and y and negates them, so (1, 0)
        // becomes (0, -1).
        Vector3 normal, point, probe, mirrored;
    } cases[] = {
        {{0, 1, 0}, {0, 0.5f, 0}, {3, 2, -4}, {3, -1, -4}},
        {{1, 0, 0}, {2, 0, 0}, {5, 1, 1}, {-1, 1, 1}},
        {Vector3{1, 1, 0}.normalized(), {0, 0, 0}, {1, 0, 7}, {0, -1, 7}},
    };
    for (const auto& c : cases) {
        const Engine::Matrix4x4 r = Reflection::ReflectionMatrix(c.normal, c.point);
        EXPECT_LT((r.MultiplyPoint(c.probe) - c.mirrored).magnitude(), 1e-5f);
        // Mirroring twice has to give the probe back; a point in the plane, checked next, must not
        // move at all. Together they catch a wrong sign or a wrong plane offset.
        EXPECT_LT((r.MultiplyPoint(r.MultiplyPoint(c.probe)) - c.probe).magnitude(), 1e-5f);
        EXPECT_LT((r.MultiplyPoint(c.point) - c.point).magnitude(), 1e-5f);
    }
}

TEST_F(LensAndMirrorTest, APanelAboutToBeDrawnRendersTheMirroredViewAndHandsItToItsMaterial) {
    Engine::Screen::SetResolution(800, 480);
    Engine::GameObject* mainObject = Engine::GameObject::Create("Main");
    mainObject->set_tag("MainCamera");
    Engine::Camera* main = mainObject->AddComponent<Engine::Camera>();
    mainObject->transform()->set_position({3, 1.5f, -4});
    // The pitch makes the main camera look down at the panel from above its plane.
    mainObject->transform()->set_eulerAngles({10, 0, 0});

    // Height of the mirror plane; panel and box share it, and the expected camera position is
    // computed from it.
    const float h = 0.5f;
    Engine::GameObject* panel = Engine::GameObject::Create("Panel");
    panel->transform()->set_position({0, h, 0});
    panel->AddComponent<Engine::MeshRenderer>();
    Engine::GameObject* box = Engine::GameObject::Create("Box");
    box->transform()->set_position({3, h, 2});
    auto* mirror = panel->AddComponent<Reflection>();
    mirror->Panel = panel->transform();
    mirror->Box = box->transform();
    mirror->Distance = 40;

    TestSupport::Driver::StepFrames(1);
    Engine::Camera* refCamera = mirror->RefCamera.get();
    ASSERT_NE(refCamera, nullptr);
    EXPECT_EQ(refCamera->gameObject()->name(), "refCamera");
    // The mirror camera stays disabled so that it does not draw as a regular camera; the panel
    // triggers its render.
    EXPECT_FALSE(refCamera->enabled());
    EXPECT_EQ(refCamera->cullingMask, Engine::LayerMask::GetMask({"3D Mod UI"}));
    const Vector3 p = refCamera->transform()->position();
    EXPECT_NEAR(p.x, 3.0f, 1e-5f);
    // Height 1.5 reflected in the plane at 0.5 gives 2 * 0.5 - 1.5 = -0.5, below the panel; x and
    // z lie along the plane and are unchanged.
    EXPECT_NEAR(p.y, 2 * h - 1.5f, 1e-5f);
    EXPECT_NEAR(p.z, -4.0f, 1e-5f);

    ASSERT_TRUE(mirror->texture());
    // The texture matches the main camera pixel for pixel, so the panel can look its reflection up
    // by screen position.
    EXPECT_EQ(mirror->texture()->width, main->pixelWidth());
    EXPECT_EQ(mirror->texture()->height, main->pixelHeight());
    EXPECT_EQ(mirror->texture()->wrapMode, Engine::TextureWrapMode::Repeat);
    EXPECT_EQ(refCamera->farClipPlane, 40.0f);
    Engine::Material* material = panel->GetComponent<Engine::MeshRenderer>()->material();
    EXPECT_EQ(material->GetTexture("_RefTexture"), mirror->texture()->name);
    // The material receives the box's screen height as seen by the mirror camera, not by the main
    // one.
    EXPECT_NEAR(material->GetFloat("_PositionY"), refCamera->WorldToScreenPoint(box->transform()->position()).y, 1e-2f);
    EXPECT_TRUE(material->HasProperty("_PositionY"));

    ASSERT_FALSE(Engine::Camera::renders().empty());
    int mirrored = 0;
    for (const auto& r : Engine::Camera::renders())
        if (r.camera == "refCamera") {
            ++mirrored;
            // A reflection reverses the winding of triangles, so culling is inverted for this
            // render; otherwise front faces would be dropped and back faces drawn. The check after
            // the loop makes sure the flag does not leak into normal drawing.
            EXPECT_TRUE(r.invertCulling);
            EXPECT_EQ(r.target, mirror->texture()->name);
        }
    EXPECT_EQ(mirrored, 1) << "once per camera drawing the panel";
    EXPECT_FALSE(Engine::GL::invertCulling()) << "normal culling is restored";
}

}  // namespace
