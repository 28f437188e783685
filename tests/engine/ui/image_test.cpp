/*
 * Checks the defaults and limits of an image, and that components take their field values from
 * JSON descriptions. The loading tests write files into a content folder, load them with
 * Resources::LoadTemplate and read the values back through typed getters. For this the fixture
 * runs the base set-up, initializes the engine on that folder and registers the engine's types. An
 * error that a test provokes is announced with ExpectError before the load that logs it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/animation/animation.hpp"
#include "engine/runtime/engine_types.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;

namespace {

// A content folder of the test's own for the description files it writes.
class EngineTypesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        content_ = dataDir() / "content";
        // Has to exist before Write is called, since an ofstream creates files but not
        // directories.
        std::filesystem::create_directories(content_ / "resources");
        Settings s;
        s.contentFolder = content_.string();
        s.persistentFolder = dataDir().string();
        Initialize(s);
        RegisterEngineTypes();
    }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and a
    // load on the next line can read it whole.
    void Write(const std::string& relative, const std::string& text) { std::ofstream(content_ / relative) << text; }
    std::filesystem::path content_;
};

}  // namespace

TEST_F(EngineTypesTest, AnImageStartsWhiteAndFullAndKeepsItsFillWithinZeroAndOne) {
    auto* image = GameObject::Create("I", true)->AddComponent<UI::Image>();
    EXPECT_EQ(image->color(), Color::white());
    EXPECT_TRUE(image->enabled());
    EXPECT_TRUE(image->sprite().empty());
    struct Case {
        float set;
        float read;
    };
    // One value inside the range and one beyond each end: -2 reads back as 0 and 7 as 1.
    for (Case c : std::vector<Case>{{0.3f, 0.3f}, {-2.0f, 0.0f}, {7.0f, 1.0f}}) {
        image->set_fillAmount(c.set);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.read) << c.set;
    }
}

TEST_F(EngineTypesTest, TheStandInTypesReadTheirAuthoredFieldsByNameAndCopiesKeepThem) {
    Write("resources/FadeIn.json", R"({"type": "Engine.AnimationClip",
        "fields": {"length": 0.5, "wrapMode": 2, "animatesColor": true, "colorFrom": [0, 0, 0, 0], "colorTo": [0, 0, 0]}})");
    Write("resources/Cover.json", R"({"object": {"name": "Cover", "rect": true, "components": [
        {"type": "Engine.UI.Image", "fields": {"color": [1, 0, 0, 0.5], "sprite": "White", "fillAmount": 0.25}},
        {"type": "Tween", "enabled": false, "fields": {"kind": 0, "from": [0, 0, 0, 0], "to": [0, 0, 0, 1],
                                             "duration": 0.4, "delay": 0.1, "ease": 2, "ignoreTimeScale": true}},
        {"type": "Engine.Animation", "fields": {"clip": "@FadeIn", "clips": ["@FadeIn"]}}]}})");
    // The checks below read the instantiated copy, so they cover both the parsing of the template
    // and the copying of its fields.
    GameObject* copy = Instantiate(Resources::LoadTemplate("Cover"));
    ASSERT_NE(copy, nullptr);

    auto* image = copy->GetComponent<UI::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(image->sprite(), "White");
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);

    auto* tween = copy->GetComponent<Tween>();
    ASSERT_NE(tween, nullptr);
    EXPECT_FALSE(tween->enabled());
    // Enum fields are authored as numbers: kind 0 reads as Color, ease 2 as OutQuad and the clip's
    // wrapMode 2 as Loop.
    EXPECT_EQ(tween->kind(), TweenKind::Color);
    EXPECT_EQ(tween->to(), Vector4(0, 0, 0, 1));
    EXPECT_FLOAT_EQ(tween->duration(), 0.4f);
    EXPECT_FLOAT_EQ(tween->delay(), 0.1f);
    EXPECT_EQ(tween->ease(), Ease::OutQuad);
    EXPECT_TRUE(tween->ignoreTimeScale());

    auto* animation = copy->GetComponent<Animation>();
    ASSERT_NE(animation, nullptr);
    ASSERT_NE(animation->clip(), nullptr);
    // The clip's file holds no name field; the name matches the reference @FadeIn and the file
    // resources/FadeIn.json.
    EXPECT_EQ(animation->clip()->name(), "FadeIn");
    EXPECT_EQ(animation->clip()->wrapMode(), WrapMode::Loop);
    EXPECT_EQ(animation->clip()->colorTo(), Color::black()) << "three numbers are an opaque colour";
    EXPECT_EQ(animation->GetClipCount(), 1) << "the default clip listed again is one clip";
}

TEST_F(EngineTypesTest, ABadColourIsLoggedWithTheFieldAndKeepsTheDefault) {
    Write("resources/Bad.json", R"({"object": {"name": "Bad", "components": [
        {"type": "Engine.UI.Image", "fields": {"color": "red"}}]}})");
    TestSupport::ExpectError("Engine.UI.Image.fields.color");
    GameObject* t = Resources::LoadTemplate("Bad");
    // The bad value costs only its own field: the template still loads and its image still exists.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->GetComponent<UI::Image>()->color(), Color::white());
}
