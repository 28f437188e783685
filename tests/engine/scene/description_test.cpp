#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::Probe;

namespace {

// A content folder of its own, with the files a test writes into it.
class DescriptionTest : public EngineTests::KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        content_ = dataDir() / "content";
        std::filesystem::create_directories(content_ / "scenes");
        std::filesystem::create_directories(content_ / "resources");
        Settings s;
        s.contentFolder = content_.string();
        s.persistentFolder = dataDir().string();
        Initialize(s);
        RegisterType<Probe>("Tests.Probe");
    }
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(content_ / relative) << text;
    }
    std::filesystem::path content_;
};

}  // namespace

TEST_F(DescriptionTest, ASceneDescriptionBuildsObjectsComponentsFieldsAndReferences) {
    Write("scenes/Level.json", R"({"objects": [
        {"id": "hero", "name": "Hero", "tag": "Player", "layer": "UI", "position": [1, 2, 3],
         "components": [{"type": "Tests.Probe", "fields": {"speed": 4.5, "target": "#enemy/Head",
                                                          "buddy": "#enemy/Head:Probe"}}]},
        {"id": "enemy", "name": "Enemy", "active": false,
         "children": [{"name": "Head", "components": [{"type": "Probe", "enabled": false}]}]}
    ]})");
    ASSERT_TRUE(SceneManager::LoadScene("Level"));
    GameObject* hero = GameObject::Find("Hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->tag(), "Player");
    EXPECT_EQ(hero->layer(), 5);
    EXPECT_EQ(hero->transform()->position(), Vector3(1, 2, 3));
    auto* probe = hero->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 4.5f);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Head");
    ASSERT_TRUE(probe->buddy);
    EXPECT_FALSE(probe->buddy->enabled());
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Awake Hero", "OnEnable Hero"}))
        << "the inactive enemy's probe waits for activation";
}

TEST_F(DescriptionTest, ABadFieldIsLoggedWithFileAndFieldAndKeepsItsDefault) {
    Write("scenes/Bad.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Tests.Probe", "fields": {"speed": "fast", "nothing": 1}},
                                     {"type": "No.Such.Type"}]}]})");
    TestSupport::ExpectError("Bad.json: objects[0] \"A\".components[0] Tests.Probe.fields.speed: expected a number");
    TestSupport::ExpectError("has no authored field \"nothing\"");
    TestSupport::ExpectError("unknown component type \"No.Such.Type\"");
    ASSERT_TRUE(SceneManager::LoadScene("Bad"));
    auto* probe = GameObject::Find("A")->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 1.0f);
}

TEST_F(DescriptionTest, MalformedJsonAndMissingTemplatesAreLogLinesNamingThem) {
    Write("scenes/Broken.json", "{\"objects\": [");
    TestSupport::ExpectError("Broken.json: malformed JSON");
    EXPECT_TRUE(SceneManager::LoadScene("Broken"));
    TestSupport::ExpectError("no template \"Missing\"");
    EXPECT_EQ(Resources::LoadTemplate("Missing"), nullptr);
    TestSupport::ExpectError("no text asset \"../escape\"");
    EXPECT_EQ(Resources::LoadText("../escape"), nullptr);
}

TEST_F(DescriptionTest, ATemplateStaysOutOfTheScenesUntilInstantiated) {
    Write("resources/Gun.json", R"({"object": {"name": "Gun", "components": [{"type": "Tests.Probe",
                                     "fields": {"speed": 9, "target": "#barrel"}}],
                                     "children": [{"id": "barrel", "name": "Barrel"}]}})");
    GameObject* tmpl = Resources::LoadTemplate("Gun");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_TRUE(recorder.lines().empty()) << "a template gets no callbacks";
    EXPECT_EQ(Resources::LoadTemplate("Gun"), tmpl) << "loaded once";
    GameObject* copy = Instantiate(tmpl);
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), probe);
    EXPECT_FLOAT_EQ(probe->speed, 9);
    EXPECT_EQ(probe->target.get(), copy->transform()->Find("Barrel")->gameObject());
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Awake Gun(Clone)", "OnEnable Gun(Clone)"}));
}

TEST_F(DescriptionTest, TextAssetsAndRegisteredTemplates) {
    Write("resources/BuildInfo.txt", "[BuildInfo]\nVersion: 1\n");
    TextAsset* text = Resources::LoadText("BuildInfo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "[BuildInfo]\nVersion: 1\n");
    Resources::RegisterTemplate("Built", [](GameObject& root) { root.AddComponent<Probe>()->speed = 3; });
    EXPECT_FLOAT_EQ(Resources::Load<Probe>("Built")->speed, 3);
}
