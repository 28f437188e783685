/*
 * Builds scenes and templates from JSON descriptions and checks the objects, the callbacks and the
 * exact error lines that result. A test writes files under scenes or resources, announces the log
 * lines it expects, then loads through SceneManager or Resources by bare name. The rule under test
 * throughout is that a bad value costs its own field, component or object, and what surrounds it
 * still loads. The fixture's SetUp makes the folders, starts the engine on them and registers
 * Probe, the component whose fields the descriptions fill. Callback order is read from the
 * recorder inherited from KernelTest.
 */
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
    // The folders come before Initialize and before any Write, as an ofstream does not create
    // missing directories. The type is registered last, under the full name the descriptions use.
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
    // The path includes the subfolder and the extension, such as "scenes/Level.json", while
    // loading uses just "Level". The temporary stream closes at the end of the statement, so the
    // file is complete when it is read.
    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(content_ / relative) << text;
    }
    std::filesystem::path content_;
};

}  // namespace

TEST_F(DescriptionTest, ASceneDescriptionBuildsObjectsComponentsFieldsAndReferences) {
    // A "#" reference starts with an object's id, may go on with a child path, and picks a
    // component after a colon: "#enemy/Head:Probe" is the Probe on enemy's child Head. The hero
    // refers to an object listed after it, so references cannot be resolved until the later
    // objects exist.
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
    // The description gives the layer by name, and "UI" is layer 5.
    EXPECT_EQ(hero->layer(), 5);
    EXPECT_EQ(hero->transform()->position(), Vector3(1, 2, 3));
    auto* probe = hero->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_FLOAT_EQ(probe->speed, 4.5f);
    ASSERT_TRUE(probe->target);
    EXPECT_EQ(probe->target->name(), "Head");
    ASSERT_TRUE(probe->buddy);
    // The component is found although it is disabled and sits under an inactive parent.
    EXPECT_FALSE(probe->buddy->enabled());
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Awake Hero", "OnEnable Hero"}))
        << "the inactive enemy's probe waits for activation";
}

TEST_F(DescriptionTest, ABadFieldIsLoggedWithFileAndFieldAndKeepsItsDefault) {
    // Three faults in one object: a field of the wrong kind, a field Probe does not have, and a
    // type nobody registered. Each gives its own line, and none stops the object or its Probe from
    // loading.
    Write("scenes/Bad.json", R"({"objects": [
        {"name": "A", "components": [{"type": "Tests.Probe", "fields": {"speed": "fast", "nothing": 1}},
                                     {"type": "No.Such.Type"}]}]})");
    TestSupport::ExpectError("Bad.json: objects[0] \"A\".components[0] Tests.Probe.fields.speed: expected a number");
    TestSupport::ExpectError("has no authored field \"nothing\"");
    TestSupport::ExpectError("unknown component type \"No.Such.Type\"");
    ASSERT_TRUE(SceneManager::LoadScene("Bad"));
    auto* probe = GameObject::Find("A")->GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    // Since "fast" is not a number, speed keeps the 1.0 a new Probe starts with.
    EXPECT_FLOAT_EQ(probe->speed, 1.0f);
}

TEST_F(DescriptionTest, MalformedJsonAndMissingTemplatesAreLogLinesNamingThem) {
    Write("scenes/Broken.json", "{\"objects\": [");
    TestSupport::ExpectError("Broken.json: malformed JSON");
    // Malformed text still counts as a loaded scene, so the result is true and the log line is the
    // sign of failure.
    EXPECT_TRUE(SceneManager::LoadScene("Broken"));
    TestSupport::ExpectError("no template \"Missing\"");
    EXPECT_EQ(Resources::LoadTemplate("Missing"), nullptr);
    // A name that climbs out of the resources folder is answered like one that does not exist: an
    // error line and null.
    TestSupport::ExpectError("no text asset \"../escape\"");
    EXPECT_EQ(Resources::LoadText("../escape"), nullptr);
}

TEST_F(DescriptionTest, ATemplateStaysOutOfTheScenesUntilInstantiated) {
    // "#barrel" is an id inside the same template, so the reference points from the root to its
    // own child.
    Write("resources/Gun.json", R"({"object": {"name": "Gun", "components": [{"type": "Tests.Probe",
                                     "fields": {"speed": 9, "target": "#barrel"}}],
                                     "children": [{"id": "barrel", "name": "Barrel"}]}})");
    GameObject* tmpl = Resources::LoadTemplate("Gun");
    ASSERT_NE(tmpl, nullptr);
    EXPECT_TRUE(tmpl->isTemplate());
    // Searches skip templates, so the loaded Probe stays out of sight until a copy is made.
    EXPECT_EQ(FindObjectOfType<Probe>(), nullptr);
    EXPECT_TRUE(recorder.lines().empty()) << "a template gets no callbacks";
    EXPECT_EQ(Resources::LoadTemplate("Gun"), tmpl) << "loaded once";
    GameObject* copy = Instantiate(tmpl);
    auto* probe = copy->GetComponent<Probe>();
    EXPECT_EQ(FindObjectOfType<Probe>(), probe);
    EXPECT_FLOAT_EQ(probe->speed, 9);
    // The reference is carried over to the copy's own Barrel. If it still pointed at the
    // template's child, a change made through it would reach the template.
    EXPECT_EQ(probe->target.get(), copy->transform()->Find("Barrel")->gameObject());
    // Both lines name the clone: loading the template ran no callbacks, and instantiating it runs
    // them for the copy.
    EXPECT_EQ(recorder.lines(), (std::vector<std::string>{"Awake Gun(Clone)", "OnEnable Gun(Clone)"}));
}

TEST_F(DescriptionTest, TextAssetsAndRegisteredTemplates) {
    Write("resources/BuildInfo.txt", "[BuildInfo]\nVersion: 1\n");
    TextAsset* text = Resources::LoadText("BuildInfo");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "[BuildInfo]\nVersion: 1\n");
    // A template can also be built by code that fills in the root object. Loading it as Probe
    // gives the component on that root.
    Resources::RegisterTemplate("Built", [](GameObject& root) { root.AddComponent<Probe>()->speed = 3; });
    EXPECT_FLOAT_EQ(Resources::Load<Probe>("Built")->speed, 3);
}

// Each case: one object whose key has the wrong kind, beside a good object that must still load.
TEST_F(DescriptionTest, AValueOfTheWrongKindIsOneLineAndTheRestOfTheSceneLoads) {
    struct Case {
        const char* object;    // the bad object's description
        const char* expected;  // the one error line it gives
        const char* loadsAs;   // the bad object's name afterwards, or "" when it is skipped
    };
    // The error path grows with what is known of the object: its index, then its name in quotes,
    // then its id after "#". The first case has no readable name, so the path stops at objects[0]
    // and the object is called "GameObject". The rect line also lacks the name, although that
    // object has one. In the rotation case "at 1" counts from 0 and means the "a" in [1, "a", 2].
    const Case cases[] = {
        {R"({"name": 5})", R"(objects[0].name: expected a string (value 5))", "GameObject"},
        {R"({"id": "x", "name": "R", "rect": 1})", R"(objects[0].rect: expected true or false (value 1))", "R"},
        {R"({"id": "x", "name": "C", "components": {}})", R"(objects[0] "C" #x.components: expected a list)", "C"},
        {R"({"name": "K", "children": 3})", R"(objects[0] "K".children: expected a list (value 3))", "K"},
        {R"({"name": "P", "position": "x"})", R"(objects[0] "P".position: expected a list of 3 numbers (value "x"))", "P"},
        {R"({"name": "Q", "rotation": [1, "a", 2]})", R"(objects[0] "Q".rotation: expected a number at 1)", "Q"},
        {R"({"name": "E", "components": [3]})", R"(objects[0] "E".components[0]: a component entry must be an object)", "E"},
        {R"({"name": "T", "components": [{"type": 7}]})",
         R"(objects[0] "T".components[0].type: expected a component type name (value 7))", "T"},
        {R"({"name": "F", "components": [{"type": "Tests.Probe", "fields": []}]})",
         R"(objects[0] "F".components[0] Tests.Probe.fields: expected an object of field values)", "F"},
        {R"({"name": "N", "components": [{"type": "Tests.Probe", "enabled": "no"}]})",
         R"(objects[0] "N".components[0].enabled: expected true or false)", "N"},
        {R"({"name": "L", "layer": "NoSuchLayer"})", R"(objects[0] "L".layer: unknown layer "NoSuchLayer")", "L"},
        {R"({"name": "M", "layer": 99})", R"(objects[0] "M".layer: unknown layer 99)", "M"},
        {R"({"name": "G", "tag": ["a"]})", R"(objects[0] "G".tag: expected a string)", "G"},
        {R"({"name": "A", "active": 0})", R"(objects[0] "A".active: expected true or false)", "A"},
        {R"({"name": "S", "rect": true, "rectTransform": 2})", R"(objects[0] "S".rectTransform: expected an object)", "S"},
        {R"(17)", R"(objects[0]: an object description must be a JSON object (value 17))", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        // Restarts the engine so that earlier cases leave no objects behind. The registered Probe
        // type survives this, and the file below is overwritten each time.
        Initialize(Settings{content_.string(), dataDir().string(), "", 1});
        // The bad object goes first, which makes it objects[0] in the expected lines and shows
        // that reading goes on to the good one after it.
        Write("scenes/Kinds.json", std::string(R"({"objects": [)") + c.object +
                                       R"(, {"name": "Good", "components": [{"type": "Tests.Probe", "fields": {"speed": 2}}]}]})");
        // Errors add up over the cases, so the check is on the difference.
        int before = TestSupport::LogCapture::Get().Count(LogType::Error);
        TestSupport::ExpectError(std::string("scenes/Kinds.json: ") + c.expected);
        ASSERT_TRUE(SceneManager::LoadScene("Kinds"));
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), before + 1) << "one line per bad value";
        Scene scene = SceneManager::GetActiveScene();
        auto roots = scene.GetRootGameObjects();
        // The number 17 cannot become an object and is skipped, leaving one root. In the other
        // cases the bad object still loads beside Good, which makes two. The assertion also guards
        // the indexing below.
        ASSERT_EQ(roots.size(), std::string(c.loadsAs).empty() ? 1u : 2u);
        if (!std::string(c.loadsAs).empty()) {
            EXPECT_EQ(roots[0]->name(), c.loadsAs);
        }
        // The good object is last whether or not the bad one was skipped.
        GameObject* good = roots.back();
        EXPECT_EQ(good->name(), "Good");
        ASSERT_NE(good->GetComponent<Probe>(), nullptr);
        EXPECT_FLOAT_EQ(good->GetComponent<Probe>()->speed, 2);
    }
}

TEST_F(DescriptionTest, MissingReferencesAreOneLineEachAndLeaveTheFieldAbsent) {
    // One reference of each form fails: "#nobody" looks for an id in this scene and "@NoSuchAsset"
    // for a resource. Both are well-formed text, so the failure is in the lookup and not in the
    // kind of value.
    Write("scenes/Refs.json", R"({"objects": [
        {"id": "a", "name": "A", "components": [{"type": "Tests.Probe", "fields": {
            "target": "#nobody", "buddy": "@NoSuchAsset", "speed": 3}}]}]})");
    TestSupport::ExpectError(R"(scenes/Refs.json: objects[0] "A" #a.components[0] Tests.Probe.fields.target: no object with id "nobody")");
    TestSupport::ExpectError(R"(Tests.Probe.fields.buddy: no resource "NoSuchAsset")");
    ASSERT_TRUE(SceneManager::LoadScene("Refs"));
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), 2);
    auto* probe = GameObject::Find("A")->GetComponent<Probe>();
    EXPECT_FALSE(probe->target);
    EXPECT_FALSE(probe->buddy);
    EXPECT_FLOAT_EQ(probe->speed, 3) << "the good field of the same component still reads";
}

TEST_F(DescriptionTest, NestingBeyondTheLimitsIsRefusedWithoutExhaustingTheStack) {
    // JSON nested far deeper than any stack could follow.
    std::string deep(200000, '[');
    // The brackets are also left unclosed, but the depth limit is reported first, so the reader
    // gives up without going through all 200000 levels.
    Write("scenes/DeepJson.json", R"({"objects": )" + deep);
    TestSupport::ExpectError("scenes/DeepJson.json: malformed JSON: nested deeper than");
    EXPECT_TRUE(SceneManager::LoadScene("DeepJson"));

    // Children nested past the object depth limit, within the JSON limit: the deep part is cut.
    std::string tree = R"({"name": "Leaf"})";
    // Eighty wrappers around Leaf make 81 levels of objects. Each wrapper adds an object and a
    // list, so the text nests about 163 deep with the outer object and list, and the JSON limit
    // has to lie above that for this case to reach the object limit.
    for (int i = 0; i < 80; ++i) tree = R"({"name": "N", "children": [)" + tree + "]}";
    Write("scenes/DeepTree.json", R"({"objects": [)" + tree + "]}");
    TestSupport::ExpectError("objects nested deeper than");
    ASSERT_TRUE(SceneManager::LoadScene("DeepTree"));
    int depth = 0;
    // Goes down through the first children and counts the steps. Adding one for the starting
    // object gives 64 levels kept out of 81. All the wrappers are called "N", so this total
    // depends on Find returning the outermost.
    for (Transform* t = GameObject::Find("N")->transform(); t->childCount() > 0; t = t->GetChild(0)) ++depth;
    EXPECT_EQ(depth + 1, 64);
}

namespace {
namespace First {
// Two separate C++ types that share the short name Twin, so GetComponent can tell which of them a
// description produced.
class Twin : public Engine::Behaviour {};
}  // namespace First
namespace Second {
class Twin : public Engine::Behaviour {};
}  // namespace Second
namespace EngineSide {
// Shares its short name with the Probe registered in SetUp, but is registered below as an engine
// type.
class Probe : public Engine::Behaviour {};
}  // namespace EngineSide
}  // namespace

TEST_F(DescriptionTest, AShortNameTwoGameTypesShareFindsTheFirstRegisteredAndWarnsOnce) {
    // Second is registered before First, so the winner follows the order of registration and not
    // the alphabet.
    RegisterType<Second::Twin>("Tests.Second.Twin");
    RegisterType<First::Twin>("Tests.First.Twin");
    RegisterType<EngineSide::Probe>("Engine.Testing.Probe", /*engineType=*/true);
    // Twin appears on two objects, so the short name is looked up more than once while one warning
    // is expected.
    Write("scenes/Twins.json", R"({"objects": [{"name": "A", "components": [{"type": "Twin"}, {"type": "Probe"}]},
                                                {"name": "B", "components": [{"type": "Twin"}]}]})");
    TestSupport::ExpectWarning(
        R"(type name "Twin" is ambiguous: Tests.Second.Twin and Tests.First.Twin share it; Tests.Second.Twin, registered first, is used)");
    ASSERT_TRUE(SceneManager::LoadScene("Twins"));
    // Asking for Second::Twin proves the choice, since First::Twin is an unrelated type and would
    // not be returned. Both objects must agree, whether or not their lookup gave the warning.
    EXPECT_NE(GameObject::Find("A")->GetComponent<Second::Twin>(), nullptr);
    EXPECT_NE(GameObject::Find("B")->GetComponent<Second::Twin>(), nullptr);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Warning), 1) << "warned once";
    EXPECT_EQ(TypeRegistry::Find("Probe")->fullName, "Tests.Probe") << "a game type before an engine type, no warning";
    EXPECT_EQ(TypeRegistry::Find("Tests.First.Twin")->type, typeid(First::Twin)) << "a full name is never ambiguous";
}
