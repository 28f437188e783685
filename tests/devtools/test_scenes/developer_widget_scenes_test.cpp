// Each developer scene builds its test component from the registered type names with its authored
// values. The scenes are built without a frame, so no component has started (nothing is downloaded or
// opened).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "devtools/test_scenes/authored_value_holders.hpp"
#include "devtools/test_scenes/ik_test.hpp"
#include "devtools/test_scenes/language_setter.hpp"
#include "devtools/test_scenes/layout_group_demo.hpp"
#include "devtools/test_scenes/load_bunlde.hpp"
#include "devtools/test_scenes/load_scene_from_bundle.hpp"
#include "devtools/test_scenes/quatetion_test.hpp"
#include "devtools/test_scenes/scroll_view_test.hpp"
#include "devtools/test_scenes/test_bundles.hpp"
#include "devtools/test_scenes/ui_pivot_test.hpp"
#include "devtools/test_scenes/widget_test_types.hpp"
#include "devtools/test_scenes/www_demo.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using Engine::FindObjectOfType;
using Engine::GameObject;

// Registration happens once per test, before anything is loaded, because scenes and templates name
// their components by type. The checks read fields straight after loading, with no frame stepped
// in between.
class DeveloperWidgetScenesTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        DevTools::RegisterWidgetTestTypes();
    }
    // Additive loading lets one test put several scenes side by side and search across them. A
    // failed ASSERT here leaves Load but not the calling test, which is why callers still check
    // what they look up.
    static void Load(const char* scene) { ASSERT_TRUE(Engine::SceneManager::LoadScene(scene, Engine::LoadSceneMode::Additive)) << scene; }
};

// One lookup by type finds the component whichever of the four scenes holds it, so the order of
// the loads does not matter to the checks.
TEST_F(DeveloperWidgetScenesTest, TheBundleScenesAuthorTheirComponents) {
    Load("DevBundleTests");
    Load("DevLoadBundle");
    Load("DevLoadSceneFromBundle");
    Load("DevWWWDemo");
    auto* bundles = FindObjectOfType<TestBundles>();
    ASSERT_NE(bundles, nullptr);
    // Comparing pointers shows that the authored reference was resolved to the component on
    // Backdrop itself, which a mere non-null check would not.
    EXPECT_EQ(bundles->rawImage.get(), GameObject::Find("Backdrop")->GetComponent<Engine::UI::RawImage>());
    auto* loader = FindObjectOfType<LoadBunlde>();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->bundleName, "sheji");
    EXPECT_EQ(loader->sceneName, "sheji");
    EXPECT_NE(FindObjectOfType<LoadSceneFromBundle>(), nullptr);
    ASSERT_NE(FindObjectOfType<WWWDemo>(), nullptr);
    // Any non-empty url passes, so the authored address can change without touching this test.
    EXPECT_FALSE(FindObjectOfType<WWWDemo>()->url.empty());
}

TEST_F(DeveloperWidgetScenesTest, TheCameraRigAndWidgetScenesAuthorTheirComponents) {
    Load("DevOrbitCamera");
    Load("DevIKRig");
    Load("DevScrollView");
    Load("DevUIPivot");
    Load("DevLayoutGroup");
    Load("DevLanguage");
    auto* orbit = FindObjectOfType<QuatetionTest>();
    ASSERT_NE(orbit, nullptr);
    // The field refers to the Transform of Target, not to its GameObject, hence the call to
    // transform().
    EXPECT_EQ(orbit->target.get(), GameObject::Find("Target")->transform());
    auto* ik = FindObjectOfType<IKTest>();
    ASSERT_NE(ik, nullptr);
    EXPECT_TRUE(ik->ikActive);
    EXPECT_NE(ik->GetComponent<Engine::Animator>(), nullptr);
    // This has to be an ASSERT because the next line goes through the reference to read the
    // object's name.
    ASSERT_TRUE(ik->head);
    EXPECT_EQ(ik->head->gameObject()->name(), "Head");
    auto* pinned = FindObjectOfType<ScrollViewTest>();
    ASSERT_NE(pinned, nullptr);
    EXPECT_TRUE(pinned->scrollRect);
    EXPECT_TRUE(pinned->marker);
    auto* pivot = FindObjectOfType<UIPivotTest>();
    ASSERT_NE(pivot, nullptr);
    // The authored offset is compared exactly, so changing it in the scene means changing it here
    // as well.
    EXPECT_EQ(pivot->offset, Engine::Vector2(-200, 0));
    EXPECT_TRUE(pivot->reference);
    EXPECT_NE(FindObjectOfType<LayoutGroupDemo>(), nullptr);
    ASSERT_NE(FindObjectOfType<LanguageSetter>(), nullptr);
    EXPECT_EQ(FindObjectOfType<LanguageSetter>()->systemLanguage, "English");
}

// The five components sit on a single object, so they are fetched with GetComponent from it
// instead of being searched for by type across the scene.
TEST_F(DeveloperWidgetScenesTest, OneSceneHoldsTheFiveValueHolders) {
    Load("DevAuthoredValues");
    GameObject* holders = GameObject::Find("AuthoredValues");
    ASSERT_NE(holders, nullptr);
    ASSERT_NE(holders->GetComponent<LightingMapTest>(), nullptr);
    EXPECT_EQ(holders->GetComponent<LightingMapTest>()->lightmapDir, "Lightmap-0_comp_dir");
    ASSERT_NE(holders->GetComponent<ListEditor>(), nullptr);
    // The strings are copied out of the records so that one comparison covers their number, their
    // order and their text.
    std::vector<std::string> texts;
    for (const ListItem& item : holders->GetComponent<ListEditor>()->list) texts.push_back(item.str);
    EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
    ASSERT_NE(holders->GetComponent<ScenePickerTest>(), nullptr);
    EXPECT_EQ(holders->GetComponent<ScenePickerTest>()->scene, "EmptyScene");
    ASSERT_NE(holders->GetComponent<EngineObjectPickerTest>(), nullptr);
    // Here the reference holds a GameObject, so it is compared with the result of Find directly.
    EXPECT_EQ(holders->GetComponent<EngineObjectPickerTest>()->target.get(), GameObject::Find("DevCamera"));
    EXPECT_NE(holders->GetComponent<AddBlurTest>(), nullptr);
}

// Two templates mark the boundary: a field of the wrong type rejects the whole list, while a
// missing field falls back to its default.
TEST_F(DeveloperWidgetScenesTest, AListEditorItemThatIsNotATextRecordIsOneErrorNamingItAndTheListKeepsItsValue) {
    // The test keeps its own pointer to the source after registering it, so it can add the second
    // template later. A template named Lists is read from resources/Lists.json.
    auto source = std::make_shared<Engine::MemorySource>();
    Engine::Content::AddSource(source, 10);
    // Item 0 is valid and item 1 has a number where text is due. Items count from zero, so the
    // expected error names item 1.
    source->Set("resources/Lists.json", R"({"object": {"name": "Lists", "components": [
        {"type": "ListEditor", "fields": {"list": [{"str": "kept"}, {"str": 5}]}}]}})");
    // The expected error is announced before the load that logs it.
    TestSupport::ExpectError("item 1: str: expected a string");
    GameObject* lists = Engine::Resources::LoadTemplate("Lists");
    ASSERT_NE(lists, nullptr);
    // The valid text "kept" is dropped together with the bad item, leaving the list as empty as it
    // was by default.
    EXPECT_TRUE(lists->GetComponent<ListEditor>()->list.empty()) << "a list is read whole or not at all";

    // The first record is {} and has no str at all. No error is announced for this load, and the
    // item still counts, giving two entries: "" and "b".
    source->Set("resources/Items.json", R"({"object": {"name": "Items", "components": [
        {"type": "ListEditor", "fields": {"list": [{}, {"str": "b"}]}}]}})");
    GameObject* items = Engine::Resources::LoadTemplate("Items");
    ASSERT_NE(items, nullptr);
    std::vector<std::string> texts;
    for (const ListItem& item : items->GetComponent<ListEditor>()->list) texts.push_back(item.str);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "b"})) << "a record without its text is an empty one";
}

}  // namespace
