/*
 * Loads JSON files from a content folder as data assets and templates, and checks both the
 * resulting objects and the error lines logged on the way. The fixture points the engine at a
 * folder under the test's data directory and registers Node as "Tests.Node". A test then writes
 * its files, announces the errors it expects, and loads by file name without the extension.
 * Announcing has to come before loading, since the lines are logged during the load. Node counts
 * its enable and disable calls in statics, which show how often assets are really loaded and
 * dropped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/resources.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "tests/engine/probe.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using EngineTests::Probe;

namespace {

// A data asset that may refer to others of its kind.
class Node : public ScriptableObject {
public:
    Ref<Node> next;
    // No file in these tests writes 7 or "none", so finding either value means the field kept its
    // default.
    int count = 7;
    std::string label = "none";
    std::vector<Ref<Node>> links;
    // Static, so they count over all nodes in the process. SetUp has to zero them for each test.
    static inline int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    // Ties the JSON keys to the members. A key that is not listed here is reported as having no
    // authored field, and the other fields still load.
    static void Reflect(auto& t) {
        t.Field("next", &Node::next).Field("count", &Node::count).Field("label", &Node::label).Field("links", &Node::links);
    }
};

class ResourcesTest : public EngineTests::KernelTest {
protected:
    void SetUp() override {
        KernelTest::SetUp();
        // The folder must exist before Write is used, because an ofstream creates files but no
        // directories.
        content_ = dataDir() / "content";
        std::filesystem::create_directories(content_ / "resources");
        Initialize(Settings{content_.string(), dataDir().string(), "", 1});
        // Done once per test. The registration survives a second Initialize, which the reset test
        // relies on when it loads A again.
        RegisterType<Node>("Tests.Node");
        Node::enables = Node::disables = 0;
    }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line loads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(content_ / "resources" / name) << text; }
    Node* Load(std::string_view name) { return Resources::Load<Node>(name); }
    std::filesystem::path content_;
};

}  // namespace

TEST_F(ResourcesTest, ACycleOfAssetReferencesIsNamedAndLeavesOnlyTheClosingReferenceAbsent) {
    Write("A.json", R"({"type": "Tests.Node", "fields": {"next": "@B", "count": 1}})");
    Write("B.json", R"({"type": "Tests.Node", "fields": {"next": "@A", "count": 2, "links": ["@C"]}})");
    Write("C.json", R"({"type": "Tests.Node", "fields": {"next": "@C", "count": 3}})");
    TestSupport::ExpectError(R"(resources/B.json: fields.next: asset reference cycle: A -> B -> A (value "@A"))");
    TestSupport::ExpectError(R"(resources/C.json: fields.next: asset reference cycle: C -> C (value "@C"))");
    // Loading A reads B through next. B asks for A, which is still being read, so that reference
    // is refused. B then reads C through links, and C refuses itself the same way. This one call
    // gives both errors.
    Node* a = Load("A");
    ASSERT_NE(a, nullptr);
    Node* b = Load("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->next.get(), b);
    EXPECT_FALSE(b->next) << "the reference that closes the cycle";
    EXPECT_EQ(b->count, 2) << "the rest of B still reads";
    ASSERT_EQ(b->links.size(), 1u);
    Node* c = Load("C");
    EXPECT_EQ(b->links[0].get(), c);
    EXPECT_FALSE(c->next);
    // A, B and C are reached by references as well as by the Load calls, yet OnEnable ran just
    // three times, once per asset.
    EXPECT_EQ(Node::enables, 3) << "each asset loads once";
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), 2);
}

TEST_F(ResourcesTest, ATemplateReferringToItselfLoadsWithTheReferenceAbsent) {
    // The template's own component points back at the template, so "@Gun" is met while Gun is
    // still being read.
    Write("Gun.json", R"({"object": {"name": "Gun", "components": [{"type": "Tests.Probe", "fields": {"target": "@Gun"}}]}})");
    TestSupport::ExpectError(R"(resources/Gun.json: object "Gun".components[0] Tests.Probe.fields.target: asset reference cycle: Gun -> Gun)");
    GameObject* gun = Resources::LoadTemplate("Gun");
    ASSERT_NE(gun, nullptr);
    EXPECT_FALSE(gun->GetComponent<Probe>()->target);
    EXPECT_EQ(Resources::LoadAsset("Gun"), gun) << "a template is an asset by the same name";
}

TEST_F(ResourcesTest, ADataAssetWithValuesOfTheWrongKindLogsEachAndLoadsTheRest) {
    struct Case {
        // Raw JSON that is spliced in as the value of "fields", so it need not be an object. The
        // last case passes a list.
        const char* fields;
        const char* expected;
        int count;
        const char* label;
    };
    // An integer field takes -12.0 because it is whole, but refuses 2.5 rather than cutting it to
    // 2. 4294967296 is 2 to the 32nd, past what a 32-bit int holds. A field that fails keeps 7 or
    // "none" while its neighbours are read, as with label "ok" beside count "x".
    const Case cases[] = {
        {R"({"count": "x", "label": "ok"})", R"(fields.count: expected an integer (value "x"))", 7, "ok"},
        {R"({"count": 2.5, "label": "ok"})", "fields.count: expected an integer (value 2.5)", 7, "ok"},
        {R"({"count": 1e30})", "fields.count: expected an integer", 7, "none"},
        {R"({"count": 4294967296})", "fields.count: integer out of range (value 4294967296)", 7, "none"},
        {R"({"count": -12.0, "label": 3})", "fields.label: expected a string (value 3)", -12, "none"},
        {R"({"next": 5, "count": 4})", "fields.next: expected a reference text", 4, "none"},
        {R"({"next": "#object", "count": 4})", R"(fields.next: "#object": a data asset can refer to resources)", 4, "none"},
        {R"({"links": ["@Nope"], "count": 4})", R"(fields.links: item 0: no resource "Nope")", 4, "none"},
        {R"({"nothing": 1, "count": 4})", R"(fields.nothing: Tests.Node has no authored field "nothing")", 4, "none"},
        {R"([1, 2])", "fields: expected an object of field values (value [1,2])", 7, "none"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // A fresh name per case, because an asset that is already loaded would be handed back
        // without reading the new file.
        std::string name = "Bad" + std::to_string(n++);
        Write(name + ".json", std::string(R"({"type": "Tests.Node", "fields": )") + c.fields + "}");
        TestSupport::ExpectError("resources/" + name + ".json: " + c.expected);
        // The error count runs on over the cases, so each one is checked by its increase of
        // exactly one.
        int before = TestSupport::LogCapture::Get().Count(LogType::Error);
        Node* node = Load(name);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(TestSupport::LogCapture::Get().Count(LogType::Error), before + 1);
        EXPECT_EQ(node->count, c.count);
        EXPECT_EQ(node->label, c.label);
    }
}

TEST_F(ResourcesTest, AnAssetFileThatIsNotADataAssetAnswersAbsent) {
    // These fail before any field is read. T3 names a component type, which is not a data asset,
    // and T4 has an "object" key, so it is read as a template.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": 7})", R"(resources/T0.json: type: a data asset needs a "type" text (value 7))"},
        {R"({"fields": {}})", R"(resources/T1.json: type: a data asset needs a "type" text)"},
        {R"([1])", "resources/T2.json: a data asset must be a JSON object (value [1])"},
        {R"({"type": "Tests.Probe"})", R"(resources/T3.json: type: unknown data asset type "Tests.Probe")"},
        {R"({"object": 4})", "resources/T4.json: object"},
    };
    // The number becomes the file name, and the expected texts spell it out from T0 to T4. A case
    // put in the middle shifts the names after it.
    int n = 0;
    for (auto [text, expected] : cases) {
        std::string name = "T" + std::to_string(n++);
        Write(name + ".json", text);
        TestSupport::ExpectError(expected);
        EXPECT_EQ(Resources::LoadAsset(name), nullptr) << text;
    }
}

TEST_F(ResourcesTest, AResetDropsLoadedAssetsAndKeepsRegisteredOnes) {
    Write("A.json", R"({"type": "Tests.Node", "fields": {"count": 1}})");
    auto registered = std::make_unique<Node>();
    registered->count = 42;
    // Ownership moves to Resources here and the local pointer becomes null, so the asset is
    // reached by name from now on.
    Resources::RegisterAsset("Registered", std::move(registered));
    Node* first = Load("A");
    ASSERT_NE(first, nullptr);
    first->count = 99;  // run-time state that must not leak into the next run
    // Same folders as before, so A can be found again. The one disable counted below belongs to A;
    // the registered asset stays enabled.
    Initialize(Settings{content_.string(), dataDir().string(), "", 1});
    EXPECT_EQ(Node::disables, 1) << "the loaded asset was disabled";
    ASSERT_NE(Load("A"), nullptr);
    EXPECT_EQ(Load("A")->count, 1) << "read afresh";
    ASSERT_NE(Load("Registered"), nullptr);
    EXPECT_EQ(Load("Registered")->count, 42);
}
