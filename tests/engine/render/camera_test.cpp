/*
 * Checks camera projection, pixel sizes, renderer bounds, particle playback and quality levels
 * against values worked out by hand. The fixture gives each test a fresh main camera on the 1280 x
 * 720 default screen. Tests change the camera or global settings and read the results back, and
 * two of them call Engine::Reset to see the defaults return.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/camera.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/runtime/runtime.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

class CameraTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        // The tag is what lets Camera::main() find this camera, which the first test asserts
        // before it projects anything.
        go->set_tag("MainCamera");
        camera = go->AddComponent<Camera>();
    }
    Camera* camera = nullptr;
};

// Compares axis by axis, so tol bounds each component and not the distance between the points. A
// miss is reported with its label and the test goes on.
void ExpectNear(Vector3 a, Vector3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

TEST_F(CameraTest, WorldPointsProjectToTheScreenAndBackAlongARay) {
    ASSERT_EQ(Camera::main(), camera);
    // 1280 x 720, 60 degrees vertical: a point 10 m ahead and tan(30) x 10 m up lies on the top edge.
    const float top = std::tan(30.0f * Mathf::Deg2Rad) * 10.0f;
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-2f, "centre");
    ExpectNear(camera->WorldToScreenPoint({0, top, 10}), {640, 720, 10}, 1e-2f, "top edge");
    // Half the width at 10 m is the half height times the aspect: about 5.77 x 16 / 9 = 10.26 m.
    // The z of a screen point is its depth in world units, here 10.
    ExpectNear(camera->WorldToScreenPoint({top * 1280.f / 720.f, 0, 10}), {1280, 360, 10}, 1e-2f, "right edge");

    // A moved and turned camera: a world point goes to the screen and comes back, and the ray through
    // its screen point passes through it.
    camera->transform()->set_position({5, 2, -3});
    camera->transform()->set_rotation(Quaternion::Euler(10, 30, 0));
    camera->fieldOfView = 40;
    const std::vector<Vector3> points = {{8, 3, 10}, {5, 2, 50}, {-2, 0, 4}};
    for (Vector3 p : points) {
        Vector3 s = camera->WorldToScreenPoint(p);
        ASSERT_GT(s.z, 0.0f);
        // The tolerance grows with depth, since the same screen error covers more world further
        // out: a depth of 10 allows 0.02 per axis. The assertion above keeps it positive.
        ExpectNear(camera->ScreenToWorldPoint(s), p, 2e-3f * s.z, "back to the world");
        Ray ray = camera->ScreenPointToRay(s);
        Vector3 toPoint = p - ray.origin;
        // The dot product is a distance along the ray only if the direction has unit length.
        // GetPoint then gives the point of the ray nearest to p, which must be p itself.
        float along = Vector3::Dot(toPoint, ray.direction);
        ExpectNear(ray.GetPoint(along), p, 2e-3f * s.z, "on the ray");
        ExpectNear(camera->transform()->position() + camera->transform()->forward() * camera->nearClipPlane,
                   camera->ViewportPointToRay({0.5f, 0.5f, 0}).origin, 1e-3f, "viewport centre on the near plane");
    }
    // The centre ray runs along the camera's forward axis.
    ExpectNear(camera->ViewportPointToRay({0.5f, 0.5f, 0}).direction, camera->transform()->forward(), 1e-4f, "forward");
}

TEST_F(CameraTest, ViewportRectAndTargetTextureSetThePixelSize) {
    camera->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_EQ(camera->pixelWidth(), 640);
    EXPECT_EQ(camera->pixelHeight(), 720);
    // The right half starts at pixel 640 and is 640 wide, so its centre is 640 + 320 = 960. Screen
    // points count from the screen's corner, not the viewport's.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {960, 360, 10}, 1e-2f, "centre of the right half");
    camera->targetTexture = std::make_shared<RenderTexture>(256, 128);
    // With a target texture the rect is a share of the texture, not of the screen: 0.5 x 256 = 128
    // wide and 128 high, hence an aspect of 1.
    EXPECT_EQ(camera->pixelWidth(), 128);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
    camera->rect = {0.8f, 0, 0.5f, 1};  // reaches past the target's edge
    // The rect is cut off at the right edge, leaving 0.2 of the width: 0.2 x 256 = 51.2, kept as
    // 51 whole pixels.
    EXPECT_EQ(camera->pixelWidth(), 51);
    Screen::SetResolution(0, -5);
    EXPECT_EQ(Screen::width(), 1);
    Engine::Reset();
    EXPECT_EQ(Screen::width(), 1280);
}

TEST_F(CameraTest, RenderersParticlesAndQuality) {
    GameObject* go = GameObject::Create("Crate");
    go->transform()->set_position({10, 0, 0});
    go->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    auto* r = go->AddComponent<MeshRenderer>();
    r->localSize = {2, 1, 4};
    // The bounds are axis-aligned in world space, so a quarter turn about y swaps the x and z
    // sizes: {2, 1, 4} becomes {4, 1, 2}.
    Bounds b = r->bounds();
    ExpectNear(b.center, {10, 0, 0}, 1e-4f, "centre");
    ExpectNear(b.size(), {4, 1, 2}, 1e-4f, "turned a quarter");
    r->material()->SetFloat("_Glossiness", 0.5f);
    EXPECT_FLOAT_EQ(r->material()->GetFloat("_Glossiness"), 0.5f);
    EXPECT_FALSE(r->material()->HasProperty("_Metallic"));

    GameObject* fx = GameObject::Create("Muzzle");
    auto* ps = fx->AddComponent<ParticleSystem>();
    EXPECT_EQ(ps->playCount(), 1) << "plays on awake";
    ps->Play();
    EXPECT_EQ(ps->playCount(), 2);
    TestSupport::Driver::StepFrames(70);
    EXPECT_FALSE(ps->isPlaying()) << "a one-second system stops";
    fx->SetActive(false);
    fx->SetActive(true);
    // The count stays at 2, from the awake and the explicit Play, because reactivating the object
    // does not awaken it again.
    EXPECT_EQ(ps->playCount(), 2) << "play on awake only the first time";

    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 4);
    QualitySettings::SetQualityLevel(0);
    Engine::Reset();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), QualitySettings::kDefaultLevel);
}

}  // namespace
