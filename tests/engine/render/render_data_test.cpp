// Cameras rendered on demand and their notices, temporary textures, the scene's render settings and
// the image-effect kit's blur.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/system_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/post_effects.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

// The log is a function-local static, built on the first call and shared by the notices and tests
// here. It outlives a single test, so SetUp has to empty it before any comparison of the whole
// list.
std::vector<std::string>& Notices() {
    static std::vector<std::string> log;
    return log;
}

// Logs each notice with the camera rendering; optionally renders another camera from inside its own
// drawing notice, as a mirror does.
class LoggingNotice final : public RenderNotice {
public:
    // The line is pushed before the nested camera renders, so the outer drawing comes first in the
    // log. Camera::current() is dereferenced, which holds only while a camera is rendering. With
    // nested empty, get() gives null and nothing further is rendered.
    void OnWillRenderObject() override {
        Notices().push_back("draw " + gameObject()->name() + " by " + Camera::current()->gameObject()->name());
        if (Camera* inner = nested.get()) inner->Render();
    }
    void OnPreRender() override { Notices().push_back("pre " + gameObject()->name()); }
    // Empty unless a test sets it. The nested camera has to stay alive for as long as the panel
    // may be drawn.
    Ref<Camera> nested;
};

class RenderDataTest : public TestSupport::EngineTest {
protected:
    // The base class goes first so the engine is up. The clear then removes lines left by an
    // earlier test in the same process.
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        Notices().clear();
    }
    // The last test turns image effects off. Restoring the flag here rather than in the test body
    // works even when an ASSERT leaves that body early, because gtest still runs TearDown.
    void TearDown() override {
        SystemInfo::set_supportsImageEffects(true);
        TestSupport::EngineTest::TearDown();
    }
    static Camera* MakeCamera(const std::string& name) { return GameObject::Create(name)->AddComponent<Camera>(); }
    // The MeshRenderer is what makes the object count as drawn: a notice on an object without one
    // gets no "draw" line. The notice is returned, and callers reach the renderer through its
    // GetComponent.
    static LoggingNotice* MakePanel(const std::string& name, int layer) {
        GameObject* go = GameObject::Create(name);
        go->set_layer(layer);
        go->AddComponent<MeshRenderer>();
        return go->AddComponent<LoggingNotice>();
    }
};

TEST_F(RenderDataTest, RenderingTellsTheDrawnRenderersInTheMaskThenTheCameraAndRecordsItOnce) {
    Camera* camera = MakeCamera("Cam");
    // The mask holds one bit per layer: 1 << 3 is 8, which lets layer 3 through, while layer 4
    // would need 16.
    camera->cullingMask = 1 << 3;
    camera->gameObject()->AddComponent<LoggingNotice>();  // on the camera: no renderer, so never "drawn"
    MakePanel("InMask", 3);
    MakePanel("OutOfMask", 4);
    LoggingNotice* hidden = MakePanel("Hidden", 3);
    hidden->GetComponent<MeshRenderer>()->set_enabled(false);
    // With the camera enabled, the frame stepped below would render it, and both the empty log and
    // the zero count would fail.
    camera->set_enabled(false);
    camera->targetTexture = std::make_shared<RenderTexture>(64, 64);
    camera->targetTexture->name = "Target";

    TestSupport::Driver::StepFrames(1);
    EXPECT_TRUE(Notices().empty()) << "a disabled camera renders only on demand";
    EXPECT_EQ(camera->renderCount(), 0);

    // Four notices exist but just one is drawn: OutOfMask fails the mask, Hidden has its renderer
    // off, and the camera's own object has no renderer. That last notice still gets the "pre"
    // line, after the drawing.
    camera->Render();
    EXPECT_EQ(Notices(), (std::vector<std::string>{"draw InMask by Cam", "pre Cam"}));
    EXPECT_EQ(camera->renderCount(), 1);
    ASSERT_FALSE(Camera::renders().empty());
    EXPECT_EQ(Camera::renders().back().camera, "Cam");
    EXPECT_EQ(Camera::renders().back().target, "Target");
    EXPECT_FALSE(Camera::renders().back().invertCulling);
    EXPECT_EQ(Camera::current(), nullptr) << "no camera is current outside a rendering";

    // The flag is stored with each record at the time of rendering: the first record above says
    // false, and this second rendering says true.
    GL::set_invertCulling(true);
    camera->Render();
    EXPECT_TRUE(Camera::renders().back().invertCulling);
}

TEST_F(RenderDataTest, EnabledCamerasRenderEachFrameAndANoticeRenderingFromItsOwnDrawingIsNotToldTwice) {
    Camera* main = MakeCamera("Main");
    Camera* mirror = MakeCamera("Mirror");
    // Disabled, so its single rendering can come from nothing but the panel's nested call.
    mirror->set_enabled(false);
    LoggingNotice* panel = MakePanel("Panel", 0);
    // Main draws the panel, whose notice logs and then renders the mirror. If the mirror's drawing
    // told the panel again, the notice would call mirror->Render() once more, and so on without
    // end.
    panel->nested = mirror;

    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"draw Panel by Main"})) << "the mirror's own drawing skips the panel";
    EXPECT_EQ(main->renderCount(), 1);
    EXPECT_EQ(mirror->renderCount(), 1);
}

TEST_F(RenderDataTest, CopyFromTakesEverySettingAndThePoseAndAViewMatrixStaysUntilReset) {
    Camera* source = MakeCamera("Source");
    source->fieldOfView = 35;
    source->nearClipPlane = 0.5f;
    source->farClipPlane = 800;
    source->depth = 2;
    source->cullingMask = 5;
    source->rect = {0.1f, 0.2f, 0.5f, 0.6f};
    source->transform()->set_position({1, 2, 3});
    source->transform()->set_eulerAngles({0, 90, 0});
    Camera* copy = MakeCamera("Copy");
    copy->CopyFrom(*source);
    EXPECT_EQ(copy->fieldOfView, 35);
    EXPECT_EQ(copy->nearClipPlane, 0.5f);
    EXPECT_EQ(copy->farClipPlane, 800);
    EXPECT_EQ(copy->depth, 2);
    EXPECT_EQ(copy->cullingMask, 5);
    EXPECT_EQ(copy->rect.width, 0.5f);
    EXPECT_LT((copy->transform()->position() - Vector3{1, 2, 3}).magnitude(), 1e-5f);
    // Two view matrices are compared by where they send one point. The tolerance allows for float
    // error in the 90 degree rotation.
    const Vector3 probe{4, 5, 6};
    EXPECT_LT((copy->worldToCameraMatrix().MultiplyPoint(probe) - source->worldToCameraMatrix().MultiplyPoint(probe)).magnitude(), 1e-4f);

    // An explicit matrix wins over the transform: under identity the probe comes back unchanged,
    // although the camera is moved to (9, 9, 9) afterwards.
    copy->set_worldToCameraMatrix(Matrix4x4::identity());
    copy->transform()->set_position({9, 9, 9});
    EXPECT_LT((copy->worldToCameraMatrix().MultiplyPoint(probe) - probe).magnitude(), 1e-6f);
    // After the reset the matrix follows the transform again. A turn about y leaves heights alone,
    // so the probe's y becomes 5 - 9 = -4, already 9 away from where it was.
    copy->ResetWorldToCameraMatrix();
    EXPECT_GT((copy->worldToCameraMatrix().MultiplyPoint(probe) - probe).magnitude(), 1.0f);
}

TEST_F(RenderDataTest, TemporaryTexturesAreReusedAfterReleaseAndCountWhatIsOut) {
    RenderTexture* a = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGB32);
    RenderTexture* b = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGB32);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->width, 64);
    EXPECT_EQ(a->height, 32);
    EXPECT_EQ(a->format, RenderTextureFormat::ARGB32);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 2);
    // Changed before the release so that the Bilinear check below proves a reused texture gets its
    // filter mode reset.
    a->filterMode = FilterMode::Point;
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(a);  // twice: ignored
    // This texture did not come from GetTemporary, so releasing it must not lower the count: two
    // were out, one was really given back, one remains.
    RenderTexture stranger(8, 8);
    RenderTexture::ReleaseTemporary(&stranger);
    EXPECT_EQ(RenderTexture::temporariesInUse(), 1);
    RenderTexture* again = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGB32);
    EXPECT_EQ(again, a) << "the same kind is taken from the pool";
    EXPECT_EQ(again->filterMode, FilterMode::Bilinear);
    EXPECT_NE(RenderTexture::GetTemporary(64, 32, 16, RenderTextureFormat::ARGB32), a) << "another depth is another kind";
    // At this point b, again and the depth 16 texture are out together, which makes three. The
    // highest count before that was two.
    EXPECT_EQ(RenderTexture::temporariesPeak(), 3);
}

TEST_F(RenderDataTest, RenderSettingsLogEachWriteInOrderAndResetWithTheEngine) {
    RenderSettings::Set(&RenderSettingsData::fog, true, "fog");
    RenderSettings::Set(&RenderSettingsData::fogDensity, 0.2f, "fogDensity");
    RenderSettings::Set(&RenderSettingsData::fog, false, "fog");
    EXPECT_EQ(RenderSettings::writeLog(), (std::vector<std::string>{"fog", "fogDensity", "fog"}));
    EXPECT_FALSE(RenderSettings::current().fog);
    EXPECT_EQ(RenderSettings::current().fogDensity, 0.2f);
    // The restart brings the settings back to their defaults, so the density goes from 0.2 to
    // 0.01, and it empties the log.
    RestartEngineOn(dataDir());
    EXPECT_TRUE(RenderSettings::writeLog().empty());
    EXPECT_EQ(RenderSettings::current().fogDensity, 0.01f);
}

// One blur setup and what it should produce: passes lists the pass of each copy in order, ending
// with -1 for the copy into the camera's target.
struct BlurCase {
    ImageEffects::BlurType type;
    int downsample;
    int iterations;
    std::vector<int> passes;
    int width;  // of the blurred pictures
};

TEST_F(RenderDataTest, FastBlurDownSamplesThenRunsItsPassPairsWithAtMostTwoTemporariesOut) {
    // The target is 256 wide, so a shift of 1 gives 128 and a shift of 2 gives 64. Pass 0 comes
    // first, then one pair per iteration, 1 and 2 for StandardGauss or 3 and 4 for SgxGauss. Two
    // iterations therefore read 0, 1, 2, 1, 2, -1.
    const BlurCase cases[] = {
        {ImageEffects::BlurType::StandardGauss, 1, 2, {0, 1, 2, 1, 2, -1}, 128},
        {ImageEffects::BlurType::SgxGauss, 2, 1, {0, 3, 4, -1}, 64},
        {ImageEffects::BlurType::StandardGauss, 0, 0, {0, -1}, 256},
        {ImageEffects::BlurType::StandardGauss, -3, 0, {0, -1}, 256},  // a negative shift reads as none
        {ImageEffects::BlurType::StandardGauss, 40, 0, {0, -1}, 0},    // clamped: no undefined shift
    };
    for (const BlurCase& c : cases) {
        SCOPED_TRACE(c.downsample);
        Camera* camera = MakeCamera("Lens");
        camera->targetTexture = std::make_shared<RenderTexture>(256, 256);
        camera->targetTexture->name = "LensTex";
        camera->set_enabled(false);
        auto* blur = camera->gameObject()->AddComponent<ImageEffects::FastBlur>();
        blur->blurType = c.type;
        blur->downsample = c.downsample;
        blur->blurIterations = c.iterations;
        // Cleared right before rendering, so the list holds this case's copies and none from the
        // case before.
        Graphics::ClearCopies();
        camera->Render();
        std::vector<int> passes;
        for (const ImageCopy& copy : Graphics::copies()) passes.push_back(copy.pass);
        EXPECT_EQ(passes, c.passes);
        ASSERT_FALSE(Graphics::copies().empty());
        EXPECT_EQ(Graphics::copies().back().destination, "LensTex");
        EXPECT_EQ(Graphics::copies().front().material->shader(), "Hidden/FastBlur");
        // The leading space anchors the number. Without it the "0x" of the last case would also
        // match a width such as 640.
        EXPECT_NE(Graphics::copies().front().destination.find(" " + std::to_string(c.width) + "x"), std::string::npos)
            << "down-sampled to " << c.width;
        // The same clamp is applied to the expected value, so the shift stays in range for -3 and
        // 40. A downsample of 1 gives 3 / 2 = 1.5, and -3 gives 3 / 1 = 3.
        EXPECT_EQ(Graphics::copies().front().material->GetVector("_Parameter").x,
                  3.0f / static_cast<float>(1 << std::clamp(c.downsample, 0, ImageEffects::kMaxDownsample)));
        EXPECT_EQ(RenderTexture::temporariesInUse(), 0) << "every temporary is given back";
        EXPECT_LE(RenderTexture::temporariesPeak(), 2);
        Destroy(camera->gameObject());
        TestSupport::Driver::StepFrames(1);
    }
}

TEST_F(RenderDataTest, AnEffectOnADeviceWithoutImageEffectsSwitchesOffAndPassesThePictureThrough) {
    SystemInfo::set_supportsImageEffects(false);
    Camera* camera = MakeCamera("Cam");
    camera->set_enabled(false);
    auto* blur = camera->gameObject()->AddComponent<ImageEffects::FastBlur>();
    camera->Render();
    // An assertion, because the lines below index the first copy. That single copy has no
    // material, which is how the untouched picture shows up in the list.
    ASSERT_EQ(Graphics::copies().size(), 1u);
    EXPECT_FALSE(Graphics::copies()[0].material.has_value());
    EXPECT_EQ(Graphics::copies()[0].source, "Cam/Picture");
    EXPECT_FALSE(blur->enabled());
    EXPECT_FALSE(blur->isSupported());
}

}  // namespace
