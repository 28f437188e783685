/*
 * Checks how image effects pass a camera's picture along, using the record that Graphics::Blit
 * keeps of its copies. Stepping a frame makes the engine call OnRenderImage on the enabled
 * effects; TintEffect answers with one Blit, and the test reads source, destination and material
 * from Graphics::copies(). The second test calls Blit directly to check what a record holds, how
 * many are kept and what a restart clears.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/shader.hpp"
#include "tests/support/engine_driver.hpp"

using namespace Engine;

namespace {

// Copies its picture through its own material, whose "_Step" tells the effects apart.
class TintEffect final : public ImageEffect {
public:
    void OnRenderImage(RenderTexture& source, RenderTexture* destination) override {
        sources.push_back(source.name);
        // The destination is passed on unchecked because null is a valid value: it means the
        // screen, and is recorded as an empty name.
        Graphics::Blit(source, destination, &material);
    }
    Material material{"Hidden/RadialBlur"};
    std::vector<std::string> sources;
};

class ImageEffectTest : public TestSupport::EngineTest {
protected:
    Camera* MakeCamera(const std::string& name) {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<Camera>();
    }
};

TEST_F(ImageEffectTest, EffectsOnACameraChainItsPictureToItsOutputInComponentOrder) {
    Camera* camera = MakeCamera("Cam");
    auto* first = camera->gameObject()->AddComponent<TintEffect>();
    auto* off = camera->gameObject()->AddComponent<TintEffect>();
    auto* second = camera->gameObject()->AddComponent<TintEffect>();
    first->material.SetFloat("_Step", 1);
    second->material.SetFloat("_Step", 2);
    // The disabled effect sits between the other two, so the chain must skip it and still join its
    // neighbours: first writes Cam/Effect0 and second reads it.
    off->set_enabled(false);
    TestSupport::Driver::StepFrames(1);

    const auto& copies = Graphics::copies();
    ASSERT_EQ(copies.size(), 2u) << "a disabled effect gets no notice";
    EXPECT_EQ(copies[0].source, "Cam/Picture");
    EXPECT_EQ(copies[0].destination, "Cam/Effect0");
    EXPECT_EQ(copies[1].source, "Cam/Effect0") << "the second effect reads what the first wrote";
    EXPECT_EQ(copies[1].destination, "") << "the last writes to the screen";
    ASSERT_TRUE(copies[0].material && copies[1].material);
    EXPECT_EQ(copies[0].material->GetFloat("_Step"), 1);
    EXPECT_EQ(copies[1].material->GetFloat("_Step"), 2);
    EXPECT_EQ(copies[1].material->shader(), "Hidden/RadialBlur");
    EXPECT_EQ(copies[1].frame, Time::frameCount());

    // A camera drawing into a texture writes there; a camera switched off or on an inactive object gets
    // no notice at all.
    Graphics::ClearCopies();
    // This leaves first as the sole enabled effect on the camera. Being also the last, it reads
    // Cam/Picture and writes straight to the target texture, with no Cam/Effect0 between.
    second->set_enabled(false);
    camera->targetTexture = std::make_shared<RenderTexture>(64, 32);
    camera->targetTexture->name = "Scope";
    Camera* idle = MakeCamera("Idle");
    idle->gameObject()->AddComponent<TintEffect>();
    idle->set_enabled(false);
    Camera* hidden = MakeCamera("Hidden");
    hidden->gameObject()->AddComponent<TintEffect>();
    hidden->gameObject()->SetActive(false);
    TestSupport::Driver::StepFrames(1);
    ASSERT_EQ(Graphics::copies().size(), 1u);
    EXPECT_EQ(Graphics::copies()[0].source, "Cam/Picture");
    EXPECT_EQ(Graphics::copies()[0].destination, "Scope");
}

TEST_F(ImageEffectTest, ACopyKeepsTheMaterialAsItWasAndTheRecordStaysBounded) {
    RenderTexture source(8, 8);
    source.name = "Src";
    Material material("Hidden/RadialBlur");
    material.SetFloat("_BlurStrength", 0.5f);
    Graphics::Blit(source, nullptr, &material);
    material.SetFloat("_BlurStrength", 3.0f);
    Graphics::Blit(source, nullptr);
    ASSERT_EQ(Graphics::copies().size(), 2u);
    // The record holds the material's values from the time of the Blit: 0.5 stays although the
    // material now says 3. A Blit without a material leaves the field empty.
    EXPECT_EQ(Graphics::copies()[0].material->GetFloat("_BlurStrength"), 0.5f) << "a later change is not the copy's";
    EXPECT_FALSE(Graphics::copies()[1].material.has_value());

    // Together with the two copies above this makes kCopyHistory + 12 calls. The list stops
    // growing at kCopyHistory, while copyCount goes on counting copies that are no longer listed.
    for (std::size_t i = 0; i < Graphics::kCopyHistory + 10; ++i) Graphics::Blit(source, nullptr);
    EXPECT_EQ(Graphics::copies().size(), Graphics::kCopyHistory);
    EXPECT_EQ(Graphics::copyCount(), static_cast<std::int64_t>(Graphics::kCopyHistory + 12));
    // A restart clears both the list and the running count, so neither carries over into the next
    // run of the engine.
    RestartEngineOn(dataDir());
    EXPECT_TRUE(Graphics::copies().empty());
    EXPECT_EQ(Graphics::copyCount(), 0);
    EXPECT_TRUE(Shader::Find("Hidden/RadialBlur").has_value()) << "the blur's shader is known by name";
}

}  // namespace
