// The kill camera's radial blur as a camera's image effect: its shader by name, its material's four
// properties on every rendered frame, and nothing at all while it is switched off.
#include <gtest/gtest.h>

#include "engine/app/system_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effect.hpp"
#include "game/mission/radial_blur.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

// Puts the blur on a camera, steps frames and reads the graphics layer's list of image copies to
// see what was rendered. The first stepped frame lets the component start, which settles its
// shader name and its graphics flag, so an authored shader must be set before that frame. The
// reported graphics version is shared by all tests in the process, so TearDown resets it.
class RadialBlurTest : public TestSupport::EngineTest {
protected:
    void TearDown() override {
        Engine::SystemInfo::ResetForTests();
        EngineTest::TearDown();
    }
    static RadialBlur* BlurOnCamera(const std::string& name) {
        Engine::GameObject* go = Engine::GameObject::Create(name);
        go->AddComponent<Engine::Camera>();
        return go->AddComponent<RadialBlur>();
    }
};

TEST_F(RadialBlurTest, EachRenderedFrameCopiesThePictureThroughItsMaterialWithTheCurrentStrength) {
    RadialBlur* blur = BlurOnCamera("KillCamera");
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(blur->shader, "Hidden/RadialBlur") << "the shader by name when none is authored";
    blur->blurStrength = 1.25f;
    blur->blurWidth = 0.5f;
    // Drops the copy made by the first frame, so that two frames must give exactly two copies.
    Engine::Graphics::ClearCopies();
    TestSupport::Driver::StepFrames(2);
    ASSERT_EQ(Engine::Graphics::copies().size(), 2u);
    // A reference into the list, so it may be used only until the next ClearCopies below.
    const Engine::ImageCopy& copy = Engine::Graphics::copies().back();
    ASSERT_TRUE(copy.material.has_value());
    EXPECT_EQ(copy.material->shader(), "Hidden/RadialBlur");
    EXPECT_FLOAT_EQ(copy.material->GetFloat("_BlurStrength"), 1.25f);
    EXPECT_FLOAT_EQ(copy.material->GetFloat("_BlurWidth"), 0.5f);
    EXPECT_FLOAT_EQ(copy.material->GetFloat("_imgHeight"), 1.0f);
    EXPECT_FLOAT_EQ(copy.material->GetFloat("_imgWidth"), 1.0f);
    EXPECT_EQ(copy.source, "KillCamera/Picture");
    // Compares addresses: a material built anew on each call could not be relied on to give the
    // same one twice.
    EXPECT_EQ(&blur->material(), &blur->material()) << "one material, made once";

    blur->set_enabled(false);
    Engine::Graphics::ClearCopies();
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(Engine::Graphics::copies().empty()) << "switched off, it copies nothing";
}

TEST_F(RadialBlurTest, AnAuthoredShaderStaysAndTheGraphicsInterfaceIsReadAtStart) {
    struct Case {
        const char* version;
        bool openGL;
    };
    for (const Case& c : {Case{"OpenGL ES 3.2 V@0502", true}, Case{"Vulkan 1.1.128", false}}) {
        SCOPED_TRACE(c.version);
        Engine::SystemInfo::set_graphicsDeviceVersion(c.version);
        RadialBlur* blur = BlurOnCamera("Cam");
        // Set before the first frame, so that the start finds a name and keeps it in place of the
        // default.
        blur->shader = "Custom/Blur";
        TestSupport::Driver::StepFrames(1);
        EXPECT_EQ(blur->isOpenGL, c.openGL);
        EXPECT_EQ(blur->material().shader(), "Custom/Blur");
        // Removed at once, so that the next case steps its frame with a single blur.
        Engine::DestroyImmediate(blur->gameObject());
    }
}

}  // namespace
