// Switching a scene's light maps, render settings and sky dome; the blur-and-colour screen effect.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/system_info.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image_effect.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/scene/game_object.hpp"
#include "game/player/render/blur_and_color_effect.hpp"
#include "game/player/render/light_mapping.hpp"
#include "game/player/render/scope_render.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/shipped_types.hpp"

namespace {

using VOZaveduru::Rendering::LightMappingConfig;
using VOZaveduru::Rendering::LightMappingSwitcher;

// Covers two separate features with the same approach: lighting records are applied and then read
// back from the global render settings and their write log, while the screen effect is judged by
// the log of texture copies that one explicit camera render leaves behind.
class LightAndBlurTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        TestSupport::EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();  // the app's bundles answer the loads
    }
    void TearDown() override {
        // The device flag is global, so the test that turns it off must not leave it off for the
        // next one.
        Engine::SystemInfo::set_supportsImageEffects(true);
        TestSupport::EngineTest::TearDown();
    }
    // A camera drawing into a 256 x 128 texture through the effect.
    BlurAndColorEffect* MakeEffect() {
        Engine::GameObject* go = Engine::GameObject::Create("Cam");
        camera = go->AddComponent<Engine::Camera>();
        // Drawing into a named texture makes the final copy recognisable in the log by its
        // destination, Out.
        camera->targetTexture = std::make_shared<Engine::RenderTexture>(256, 128);
        camera->targetTexture->name = "Out";
        // With the camera disabled, frames do not draw it; the log then holds just the copies of
        // the render that a test asks for.
        camera->set_enabled(false);
        auto* effect = go->AddComponent<BlurAndColorEffect>();
        effect->color = {0.2f, 0.4f, 0.6f, 1.0f};
        return effect;
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(LightAndBlurTest, LightMapEntriesTakeTheDirectionalMapsAndMasksTheShorterArraysReachAndAreKept) {
    LightMappingConfig config;
    config.lightmapLight = {"L0", "L1", "L2"};
    config.lightmapDir = {"D0"};
    config.lightmapShadowMask = {"S0", "S1"};
    const auto& entries = config.LightmapData();
    // The light array sets the number of entries. Its three maps meet one direction and two masks,
    // so entry 1 has a mask but no direction and entry 2 has neither.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].color, "L0");
    EXPECT_EQ(entries[0].direction, "D0");
    EXPECT_EQ(entries[1].direction, "");
    EXPECT_EQ(entries[2].direction, "");
    EXPECT_EQ(entries[1].shadowMask, "S1");
    EXPECT_EQ(entries[2].shadowMask, "");
    EXPECT_EQ(entries[2].color, "L2");
    // The extra map comes after the first call and is ignored, so a record has to be complete
    // before its entries are first asked for.
    config.lightmapLight.push_back("L3");
    EXPECT_EQ(config.LightmapData().size(), 3u) << "built on first use, then kept";
}

TEST_F(LightAndBlurTest, ApplyWritesTheLightMapsAndTheRenderSettingsInOrderAndRemovesTheOldSkyDome) {
    Engine::GameObject* oldDome = Engine::GameObject::Create("OldDome");
    oldDome->set_tag("Skydom");
    LightMappingConfig config;
    config.lightmapLight = {"Night0", "Night1"};
    config.fog = true;
    config.fogDensity = 0.03f;
    config.fogMode = Engine::FogMode::Linear;
    config.ambientMode = Engine::AmbientMode::Flat;
    config.sun = "Moon";
    config.skybox = "NightSky";
    config.haloStrength = 9;
    // With a dome name that cannot be loaded, the old dome is still removed; no new one takes its
    // place.
    config.customSkybox = "NoSuchDome";  // not in any loaded bundle
    config.Apply();

    // The complete sequence of 23 writes. Comparing whole lists fails on a missing, repeated or
    // reordered setting alike.
    const std::vector<std::string> order = {
        "ambientMode", "ambientEquatorColor", "ambientGroundColor", "ambientIntensity", "ambientLight",
        "ambientProbe", "ambientSkyColor", "customReflection", "defaultReflectionMode",
        "defaultReflectionResolution", "flareFadeSpeed", "flareStrength", "fog", "fogColor", "fogDensity",
        "fogEndDistance", "fogMode", "fogStartDistance", "reflectionBounces", "reflectionIntensity", "skybox",
        "subtractiveShadowColor", "sun"};
    EXPECT_EQ(Engine::RenderSettings::writeLog(), order);
    const auto& settings = Engine::RenderSettings::current();
    EXPECT_TRUE(settings.fog);
    EXPECT_EQ(settings.fogDensity, 0.03f);
    EXPECT_EQ(settings.fogMode, Engine::FogMode::Linear);
    EXPECT_EQ(settings.ambientMode, Engine::AmbientMode::Flat);
    EXPECT_EQ(settings.sun, "Moon");
    EXPECT_EQ(settings.skybox, "NightSky");
    ASSERT_EQ(Engine::LightmapSettings::lightmaps().size(), 2u);
    EXPECT_EQ(Engine::LightmapSettings::lightmaps()[1].color, "Night1");

    // The reference reports null once its object is destroyed, whereas the raw pointer would
    // dangle after the next frame. It is taken before stepping for that reason.
    Engine::Ref<Engine::GameObject> old(oldDome);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(old.get()) << "the old sky dome goes";
    EXPECT_TRUE(Engine::GameObject::FindGameObjectsWithTag("Skydom").empty()) << "a dome that does not load leaves none";
}

TEST_F(LightAndBlurTest, ASwitcherWhoseRecordIsNotLoadedAtWakeUpAppliesNothingAndNeverTriesAgain) {
    Engine::GameObject* go = Engine::GameObject::Create("Lighting");
    auto* switcher = go->AddComponent<LightMappingSwitcher>();
    switcher->_lightMappingConfig = "NightLighting";
    // Switching the object off and on enables the switcher a second time, and the frames that
    // follow give it more chances; none of them may start another attempt.
    go->SetActive(false);
    go->SetActive(true);
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(switcher->Config(), nullptr);
    // An empty log means that not a single setting was written, not merely that the values stayed
    // equal.
    EXPECT_TRUE(Engine::RenderSettings::writeLog().empty());
}

// The shipped dusk lighting of the city scenery, and the lens of a shipped scope, from their bundles.
TEST_F(LightAndBlurTest, TheShippedCityLightingAppliesFromItsBundleWithItsSkyDomeAndShippedScopesHaveLenses) {
    ::Bundles* bundles = App::Bundles();
    ASSERT_NE(bundles, nullptr);
    bundles->Initialize();
    // Initialising takes some frames, so the catalogue is awaited before a bundle is looked up by
    // name.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
    for (const char* name : {"scenery-lightmap-region_city", "weaponhunter"}) {
        const auto* bundle = bundles->GetBundle(name);
        ASSERT_NE(bundle, nullptr) << name;
        // Requesting only starts the load. Both bundles must be ready before the switcher wakes,
        // because it does not retry a record missing at that moment.
        bundles->Request(bundle);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->IsReady(bundle); }, 300)) << name;
    }
    Engine::GameObject* oldDome = Engine::GameObject::Create("OldDome");
    oldDome->set_tag("Skydom");
    Engine::GameObject* go = Engine::GameObject::Create("Lighting");
    // The object stays inactive until the record's name is set, so that the switcher finds it on
    // waking.
    go->SetActive(false);
    auto* switcher = go->AddComponent<LightMappingSwitcher>();
    switcher->_lightMappingConfig = "CityDuskLighting";
    go->SetActive(true);
    ASSERT_NE(switcher->Config(), nullptr);
    // The same number of writes as in the ordered list for a hand-made record.
    EXPECT_EQ(Engine::RenderSettings::writeLog().size(), 23u);
    EXPECT_TRUE(Engine::RenderSettings::current().fog);
    ASSERT_EQ(Engine::LightmapSettings::lightmaps().size(), 2u);
    // The shipped record has fewer directional maps than light maps, which gives the short-array
    // rule a case from real data.
    EXPECT_FALSE(Engine::LightmapSettings::lightmaps()[0].direction.empty());
    EXPECT_TRUE(Engine::LightmapSettings::lightmaps()[1].direction.empty());
    // The old dome disappears as the frame is stepped; counting earlier could find both.
    TestSupport::Driver::StepFrames(1);
    const auto domes = Engine::GameObject::FindGameObjectsWithTag("Skydom");
    ASSERT_EQ(domes.size(), 1u) << "the old dome goes, the record's one comes";
    EXPECT_EQ(domes[0]->transform()->position().magnitude(), 0.0f);

    Engine::GameObject* scopeTemplate = bundles->LoadAsset<Engine::GameObject>("HunterScope1");
    ASSERT_NE(scopeTemplate, nullptr);
    Engine::GameObject* scope = Engine::Instantiate(scopeTemplate);
    // The lens takes its snapshot when it starts, so the new scope needs one frame before its
    // texture and material can be read.
    TestSupport::Driver::StepFrames(1);
    auto* lens = scope->GetComponentInChildren<ScopeRender>();
    ASSERT_NE(lens, nullptr);
    ASSERT_TRUE(lens->texture());
    ASSERT_NE(lens->scopeMaterial(), nullptr);
    EXPECT_EQ(lens->scopeMaterial()->mainTexture(), lens->texture()->name);
    EXPECT_NEAR(lens->scopeMaterial()->mainTextureOffset().x, 0.1f, 1e-5f);
}

TEST_F(LightAndBlurTest, WithoutIterationsTheDownSampledPictureIsDrawnTinted) {
    BlurAndColorEffect* effect = MakeEffect();
    // Zero iterations leave two copies: the down-sampling through pass 0 of the blur shader, then
    // the tint into the target.
    effect->blurIterations = 0;
    effect->downsample = 2;
    camera->Render();
    const auto& copies = Engine::Graphics::copies();
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(copies[0].source, "Cam/Picture");
    EXPECT_EQ(copies[0].pass, 0);
    EXPECT_EQ(copies[0].material->shader(), "Kestrova/BlurAndColorBlur");
    EXPECT_EQ(copies[1].source, copies[0].destination) << "the tint reads the down-sampled picture";
    EXPECT_EQ(copies[1].destination, "Out");
    ASSERT_TRUE(copies[1].material);
    EXPECT_EQ(copies[1].material->shader(), "Kestrova/BlurAndColorTint");
    const Engine::Color tint = copies[1].material->GetColor("_MainColor");
    EXPECT_EQ(tint.g, 0.4f);
    EXPECT_EQ(tint.b, 0.6f);
    // The down-sampled picture lives in a temporary texture, which has to be given back once the
    // tint has read it.
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);
}

TEST_F(LightAndBlurTest, EachIterationWidensTheBlurParameterByOne) {
    BlurAndColorEffect* effect = MakeEffect();
    effect->downsample = 1;
    effect->blurSize = 3;
    effect->blurIterations = 2;
    camera->Render();
    const auto& copies = Engine::Graphics::copies();
    // One down-sampling copy, two blur copies for each of the two iterations and one tint make
    // six.
    ASSERT_EQ(copies.size(), 6u);
    const struct {
        int pass;
        float x;
    } expected[] = {{0, 1.5f}, {1, 1.5f}, {2, 1.5f}, {1, 2.5f}, {2, 2.5f}};
    // Stops before the sixth copy, which is the tint and uses the other material.
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(copies[i].pass, expected[i].pass);
        // The log keeps each material as it stood at its copy, so the first iteration still reads
        // 1.5 although 2.5 was written later.
        const Engine::Vector4 p = copies[i].material->GetVector("_Parameter");
        EXPECT_FLOAT_EQ(p.x, expected[i].x);
        EXPECT_FLOAT_EQ(p.y, -expected[i].x);
        EXPECT_EQ(p.z, 0.0f);
        EXPECT_EQ(p.w, 0.0f);
    }
    // A blur pass needs one texture to read and one to write. A peak of two shows that the old one
    // is released after each pass and not gathered until the end.
    EXPECT_LE(Engine::RenderTexture::temporariesPeak(), 2);
    EXPECT_EQ(Engine::RenderTexture::temporariesInUse(), 0);

    effect->blurType = BlurAndColorEffect::BlurType::SgxGauss;
    // Clearing the log makes the indices below count from the new render. This blur type uses
    // passes 3 and 4 in place of 1 and 2.
    Engine::Graphics::ClearCopies();
    camera->Render();
    EXPECT_EQ(Engine::Graphics::copies()[1].pass, 3);
    EXPECT_EQ(Engine::Graphics::copies()[2].pass, 4);

    effect->set_enabled(false);
    EXPECT_EQ(effect->blurMaterial, nullptr) << "disabling destroys both materials";
    EXPECT_EQ(effect->colorMaterial, nullptr);
}

TEST_F(LightAndBlurTest, AnUnsupportedDevicePassesThePictureThroughAndSwitchesTheEffectOff) {
    // Set before the effect is created, so the effect meets an unsupported device from the
    // beginning.
    Engine::SystemInfo::set_supportsImageEffects(false);
    BlurAndColorEffect* effect = MakeEffect();
    camera->Render();
    const auto& copies = Engine::Graphics::copies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source, "Cam/Picture");
    EXPECT_EQ(copies[0].destination, "Out");
    // A copy without a material is a plain one: the camera's picture still reaches its target,
    // neither blurred nor tinted.
    EXPECT_FALSE(copies[0].material.has_value());
    EXPECT_FALSE(effect->enabled());
}

}  // namespace
