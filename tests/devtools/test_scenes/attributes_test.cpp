// The authoring tags: the attributes' defaults and constructors, the value holders' tagged fields, and
// that a tag changes nothing a field does at run time.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>

#include "devtools/attributes/engine_object_picker_attribute.hpp"
#include "devtools/attributes/texture_picker_attribute.hpp"
#include "devtools/attributes/unique_id_attribute.hpp"
#include "devtools/test_scenes/authored_value_holders.hpp"
#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "liveops/tournament/identity/country_picker_attribute.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace {

// Two types alike but for the tags on their fields.
class PlainHolder final : public Engine::Behaviour {
public:
    std::string id;
    // The value 3 is what the last test expects to find after the authored count is refused, so
    // both holders must start from the same number.
    int count = 3;
    std::string texture;
    Engine::Ref<Engine::GameObject> other;
    // The names given here are the keys that the template's "fields" object uses, and they match
    // those of TaggedHolder so that one JSON text can fill either type.
    static void Reflect(auto& t) {
        t.Field("id", &PlainHolder::id).Field("count", &PlainHolder::count).Field("texture", &PlainHolder::texture).Field(
            "other", &PlainHolder::other);
    }
};

// Members, defaults and field names must stay equal to those of PlainHolder. The comparison at run
// time puts any difference down to the tags, which holds only while nothing else differs.
class TaggedHolder final : public Engine::Behaviour {
public:
    std::string id;
    int count = 3;
    std::string texture;
    Engine::Ref<Engine::GameObject> other;
    static void Reflect(auto& t) {
        // Tag applies to the Field call before it in the chain, so the order of the calls decides
        // who gets what: id takes two tags, count takes none because another Field follows it at
        // once, and texture and other take one each. Moving a Tag call moves the tag to another
        // field.
        t.Field("id", &TaggedHolder::id)
            .Tag(UniqueIdAttribute(12))
            .Tag(CountryPickerAttribute{true})
            .Field("count", &TaggedHolder::count)
            .Field("texture", &TaggedHolder::texture)
            .Tag(TexturePickerAttribute{})
            .Field("other", &TaggedHolder::other)
            .Tag(EngineObjectPickerAttribute(typeid(Engine::Transform)));
    }
};

TEST(FieldAttributesTest, DefaultsAndConstructors) {
    struct Case {
        const char* what;
        UniqueIdAttribute attribute;
        int length;
        bool customEditor;
    };
    // An int argument sets the length and a bool argument sets the editor flag, each leaving the
    // other member at its default of 8 or true. UniqueIdAttribute(false) must therefore give
    // length 8 and not a length of 0 converted from the bool.
    const Case cases[] = {
        {"neither", UniqueIdAttribute(), 8, true},
        {"the length alone", UniqueIdAttribute(16), 16, true},
        {"the flag alone", UniqueIdAttribute(false), 8, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.attribute.Length, c.length) << c.what;
        EXPECT_EQ(c.attribute.IsCustomEditor, c.customEditor) << c.what;
    }
    EXPECT_EQ(EngineObjectPickerAttribute().type, std::type_index(typeid(Engine::GameObject)));
    EXPECT_EQ(EngineObjectPickerAttribute(typeid(Engine::Transform)).type, std::type_index(typeid(Engine::Transform)));
    // Checked at compile time, so giving the attribute a data member stops this test from building
    // rather than failing it when run.
    static_assert(std::is_empty_v<TexturePickerAttribute>, "a texture picker carries no data");
    EXPECT_FALSE(CountryPickerAttribute{}.FillProperty);
}

TEST(FieldAttributesTest, TagsMarkTheFieldDeclaredLastInTheirOrder) {
    const Engine::TypeInfo& info = Engine::TypeInfoFor<TaggedHolder>();
    const Engine::FieldInfo* id = info.FindField("id");
    ASSERT_NE(id, nullptr);
    // The count is exact: two tags show that id kept both of its own and took none from the fields
    // declared after it.
    ASSERT_EQ(id->tags.size(), 2u);
    ASSERT_NE(id->FindTag<UniqueIdAttribute>(), nullptr);
    EXPECT_EQ(id->FindTag<UniqueIdAttribute>()->Length, 12);
    EXPECT_TRUE(id->FindTag<CountryPickerAttribute>()->FillProperty);
    EXPECT_TRUE(info.FindField("count")->tags.empty());
    EXPECT_NE(info.FindField("texture")->FindTag<TexturePickerAttribute>(), nullptr);
    // FindTag looks a tag up by its type and gives null when the field has none of that type, even
    // though this field does carry another tag.
    EXPECT_EQ(info.FindField("texture")->FindTag<UniqueIdAttribute>(), nullptr);
    EXPECT_EQ(info.FindField("other")->FindTag<EngineObjectPickerAttribute>()->type, std::type_index(typeid(Engine::Transform)));
}

TEST(FieldAttributesTest, TheValueHoldersFieldsCarryTheirPickers) {
    for (const char* field : {"lightmapColor", "lightmapDir"}) {
        const Engine::FieldInfo* f = Engine::TypeInfoFor<LightingMapTest>().FindField(field);
        // The assertion leaves the test at the first name that is not found, before the null
        // pointer would be used on the next line.
        ASSERT_NE(f, nullptr) << field;
        EXPECT_NE(f->FindTag<TexturePickerAttribute>(), nullptr) << field;
    }
    const Engine::FieldInfo* target = Engine::TypeInfoFor<EngineObjectPickerTest>().FindField("target");
    ASSERT_NE(target, nullptr);
    ASSERT_NE(target->FindTag<EngineObjectPickerAttribute>(), nullptr);
    EXPECT_EQ(target->FindTag<EngineObjectPickerAttribute>()->type, std::type_index(typeid(Engine::GameObject)));
    // The holders from here on are the opposite case: list and scene are fields without a tag, and
    // AddBlurTest reflects no fields at all.
    EXPECT_TRUE(Engine::TypeInfoFor<ListEditor>().FindField("list")->tags.empty());
    EXPECT_TRUE(Engine::TypeInfoFor<ScenePickerTest>().FindField("scene")->tags.empty());
    EXPECT_TRUE(Engine::TypeInfoFor<AddBlurTest>().fields.empty());
}

// Registers both holders and gives the test a content source in memory, which the test body fills
// with its own template.
class FieldTagsAtRunTimeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registered names are the ones the template writes under "type", so the two must
        // agree for the components to be found.
        Engine::RegisterType<PlainHolder>("PlainHolder");
        Engine::RegisterType<TaggedHolder>("TaggedHolder");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }
    // Kept as a member so that a test can still add files after the source has been handed to the
    // content system.
    std::shared_ptr<Engine::MemorySource> source;
};

TEST_F(FieldTagsAtRunTimeTest, ATaggedFieldReadsRefusesAndCopiesExactlyAsAnUntaggedOne) {
    // The same authored values for both, a bad one among them.
    const std::string fields = R"({"id": "a1b2c3d4", "count": "many", "texture": "ui/backdrop", "other": "#peer"})";
    // One text is spliced into both components, so they read identical input. "#peer" refers to
    // the sibling object whose id is "peer", and "many" is a string where count needs an integer.
    source->Set("resources/Holders.json", R"({"object": {"name": "Holders", "children": [
        {"id": "peer", "name": "Peer"},
        {"name": "Plain", "components": [{"type": "PlainHolder", "fields": )" + fields + R"(}]},
        {"name": "Tagged", "components": [{"type": "TaggedHolder", "fields": )" + fields + R"(}]}]}})");
    // Both errors are announced before the load that raises them. Each names the type and the
    // field path, so the tagged type has to report the bad value in its own right.
    TestSupport::ExpectError("PlainHolder.fields.count");
    TestSupport::ExpectError("TaggedHolder.fields.count");
    Engine::GameObject* holders = Engine::Resources::LoadTemplate("Holders");
    ASSERT_NE(holders, nullptr);
    // The checks below look at this copy and not at the template, so a value has to survive both
    // the reading and the copying to pass.
    Engine::GameObject* copy = Engine::Instantiate(holders);
    ASSERT_NE(copy, nullptr);

    auto* plain = copy->transform()->Find("Plain")->gameObject()->GetComponent<PlainHolder>();
    auto* tagged = copy->transform()->Find("Tagged")->gameObject()->GetComponent<TaggedHolder>();
    // Looked up under the copy, so this is the copied Peer and not the template's object of the
    // same name.
    Engine::GameObject* peer = copy->transform()->Find("Peer")->gameObject();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(tagged, nullptr);
    EXPECT_EQ(tagged->id, plain->id);
    // Comparing the two holders alone would pass if both were wrong in the same way, so the
    // expected text is checked too. It has 8 characters although the tag on this field says 12.
    EXPECT_EQ(tagged->id, "a1b2c3d4") << "a 12-character id length is not enforced";
    EXPECT_EQ(tagged->count, plain->count);
    EXPECT_EQ(tagged->count, 3) << "the bad value kept the default in both";
    EXPECT_EQ(tagged->texture, plain->texture);
    EXPECT_EQ(tagged->other.get(), peer) << "a copy's reference is remapped into the copy, tagged or not";
    EXPECT_EQ(plain->other.get(), peer);
}

}  // namespace
