// The target's accessory: its selection under the mission generator, dressing a person by sex and
// place, and the crowd variant that dresses everyone else differently and shows the target's picture.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/renderer.hpp"
#include "framework/random/random_generator.hpp"
#include "game/mission/linked_waypoint.hpp"
#include "game/mission/random/random_attachment.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "tests/game/npc/person_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace PersonTests {
namespace {

using RandomMission::LinkedWaypoint;
using RandomMission::RandomAttachment;
using Entry = RandomAttachment::TargetAttachment;
using Location = Entry::Location;

// Tests the accessory component by loading persons and accessories from JSON or building the
// component in code, applying it, and reading back what each person wears. Entry and colour are
// drawn while the component wakes, so the entry list, and a seeded mission generator where draws
// are counted, must be in place before its object becomes active. ApplyAttachment then hangs an
// instance on a person, and Worn maps the entry's location to the slot to inspect. The crowd
// variant shares this flow but gives people other than the target a different model.
Engine::GameObject* Worn(Person::Person* person, Location at) {
    switch (at) {
        case Location::Head: return person->HeadAttachmentInstance();
        case Location::Body: return person->BodyAttachmentInstance();
        case Location::LeftHand: return person->LeftHandAttachmentInstance();
        case Location::RightHand: return person->RightHandAttachmentInstance();
    }
    return nullptr;
}

class RandomAttachmentTest : public PersonTest {
protected:
    // The base fixture goes first because templates are written into the source it provides. Each
    // accessory has an M and a W template, the two sexes' versions that EntryJson pairs up by
    // suffix.
    void SetUp() override {
        PersonTest::SetUp();
        DescribeRegion(0.0f);
        SelectLevel();
        for (const char* name : {"CapM", "CapW", "BagM", "BagW", "ScarfM", "ScarfW"}) Template(name);
    }
    void TearDown() override {
        // Generators installed by a test are locals of its body and are gone by now. The pointer
        // is cleared before the base teardown so that nothing taken down there can draw from a
        // dead generator.
        LinkedWaypoint::SetMissionRandom(nullptr);
        PersonTest::TearDown();
    }
    // An accessory template "Tests/<name>" of two renderers, its own material blue.
    void Template(const std::string& name) {
        const nlohmann::json renderer = {{"type", "Engine.MeshRenderer"}};
        // The child carries a second renderer, so a test can tell whether the drawn colour reaches
        // the whole hierarchy or only the root.
        nlohmann::json object = {{"name", name}, {"components", {renderer}},
                                 {"children", {{{"name", name + "Trim"}, {"components", {renderer}}}}}};
        source->Set("resources/Tests/" + name + ".json", nlohmann::json({{"object", object}}).dump());
    }
    // Location is the number of the enum value as scene data holds it; 2 comes out as the left
    // hand below. With woman false the female path is an empty string.
    static nlohmann::json EntryJson(const std::string& name, int location, const nlohmann::json& colours,
                                    bool woman = true) {
        return {{"_attachmentPrefabPath", "Tests/" + name + "M"},
                {"_womanAttachmentPath", woman ? "Tests/" + name + "W" : ""},
                {"AttachmentLocation", location},
                {"Colors", colours}};
    }
    // Two colours leave out alpha and the last gives 0.5. A colour of three numbers is read as
    // opaque: {1, 0, 0} is compared with (1, 0, 0, 1) further down.
    static const nlohmann::json& Colours() {
        static const nlohmann::json colours = {{{"Color", {1, 0, 0}}}, {{"Color", {0, 1, 0}}}, {{"Color", {0, 0, 1, 0.5}}}};
        return colours;
    }
    // The component on an inactive object, filled, then woken.
    static RandomAttachment* Awaken(std::vector<Entry> entries) {
        Engine::GameObject* object = Engine::GameObject::Create("Attachments");
        // Activation triggers the selection, so the object stays inactive until its entries are
        // filled in.
        object->SetActive(false);
        auto* attachment = object->AddComponent<RandomAttachment>();
        attachment->AllAttachment() = std::move(entries);
        object->SetActive(true);
        return attachment;
    }
    // Each colour has its own red value, 0, 0.1, 0.2 and so on, so comparing colours also tells
    // which index was drawn. No template path is set, which is enough for tests that only look at
    // the selection.
    static Entry Plain(int colours) {
        Entry entry;
        for (int i = 0; i < colours; ++i) entry.Colors.push_back({Engine::Color(0.1f * static_cast<float>(i), 0, 0, 1)});
        return entry;
    }
    // Taken by value, so the caller's description stays an ordinary person and only the returned
    // copy is a target.
    static nlohmann::json WithTarget(nlohmann::json person) {
        person["components"].push_back({{"type", "Person.PersonTarget"}});
        return person;
    }
};

}  // namespace

TEST_F(RandomAttachmentTest, OneEntryCostsOnlyItsColourDrawAndMoreEntriesADrawEach) {
    struct Case {
        int entries;
        int colours;
    };
    for (const Case& c : {Case{1, 1}, Case{1, 3}, Case{4, 2}}) {
        SCOPED_TRACE(std::to_string(c.entries) + " entries, " + std::to_string(c.colours) + " colours");
        for (int seed : {5, 999}) {
            // Both generators start from one seed. The component draws from the first, and the
            // test repeats the expected calls on the second, so equal states mean the same draws
            // were made.
            Framework::RandomGenerator mission(seed), expected(seed);
            // Installed before Awaken, because the draws happen during waking.
            LinkedWaypoint::SetMissionRandom(&mission);
            RandomAttachment* attachment = Awaken(std::vector<Entry>(static_cast<size_t>(c.entries), Plain(c.colours)));
            // A lone entry is taken without a draw. With four entries the replay asks for Range(0,
            // 4) first and the colour second; swapping the two would give other results for the
            // same seed.
            const int entry = c.entries == 1 ? 0 : expected.Range(0, c.entries);
            const int colour = expected.Range(0, c.colours);
            EXPECT_EQ(mission.State().x, expected.State().x) << "no draw beyond the entry (when several) and the colour";
            // Pointers are compared, so the selection has to be the element inside the component's
            // own list. The crowd test relies on this to work out an index.
            ASSERT_EQ(attachment->SelectedAttachment(), &attachment->AllAttachment()[static_cast<size_t>(entry)]);
            EXPECT_EQ(attachment->SelectedAttachment()->SelectedColor.Color, Plain(c.colours).Colors[static_cast<size_t>(colour)].Color);
        }
    }
}

TEST_F(RandomAttachmentTest, NoEntriesSelectNothingAndDressNobody) {
    LoadPersons({PersonObject("Man", {})});
    RandomAttachment* attachment = Awaken({});
    EXPECT_EQ(attachment->SelectedAttachment(), nullptr);
    Person::Person* man = Find("Man");
    // The slot is compared with its earlier content and not with null, so the test holds whatever
    // the person wears from the start. The second call checks that a null person is tolerated as
    // well.
    Engine::GameObject* before = man->HeadAttachmentInstance();
    attachment->ApplyAttachment(man);
    attachment->ApplyAttachment(nullptr);
    EXPECT_EQ(man->HeadAttachmentInstance(), before);
}

TEST_F(RandomAttachmentTest, APersonWearsTheTemplateOfItsSexInTheDrawnColourAndAWomanWithoutOneIsSkipped) {
    nlohmann::json attachments = {{"name", "Attachments"},
                                  {"components",
                                   {{{"type", "RandomMission.RandomAttachment"},
                                     {"fields", {{"_targetAttachments", {EntryJson("Cap", 2, {{{"Color", {1, 0, 0}}}})}}}}}}}};
    // The prefab path is what makes Her a woman. No mission generator is installed in this test,
    // and the component must still select its only entry.
    LoadPersons({PersonObject("Man", {}), PersonObject("Her", {{"_prefabsPaths", {"Persons/Woman_A"}}}), attachments});
    auto* attachment = Engine::GameObject::Find("Attachments")->GetComponent<RandomAttachment>();
    ASSERT_NE(attachment->SelectedAttachment(), nullptr);
    Person::Person* man = Find("Man");
    Person::Person* her = Find("Her");
    attachment->ApplyAttachment(man);
    attachment->ApplyAttachment(her);
    Engine::GameObject* cap = man->LeftHandAttachmentInstance();
    ASSERT_NE(cap, nullptr);
    // Instantiating adds "(Clone)" to the template's name, so the name shows which of the two
    // versions was used.
    EXPECT_EQ(cap->name(), "CapM(Clone)");
    EXPECT_EQ(cap->transform()->parent(), man->Model()->LeftHand());
    ASSERT_NE(her->LeftHandAttachmentInstance(), nullptr);
    EXPECT_EQ(her->LeftHandAttachmentInstance()->name(), "CapW(Clone)");
    const std::vector<Engine::Renderer*> renderers = cap->GetComponentsInChildren<Engine::Renderer>(true);
    ASSERT_EQ(renderers.size(), 2u);
    // Pointer equality proves that root and trim share one material, so the colour check on the
    // first renderer covers both.
    EXPECT_EQ(renderers[0]->material(), renderers[1]->material()) << "one material for the whole accessory";
    EXPECT_EQ(renderers[0]->material()->color(), Engine::Color(1, 0, 0, 1));
    Engine::GameObject* original = attachment->SelectedAttachment()->AttachmentPrefab();
    ASSERT_NE(original, nullptr);
    // If instance and template shared a material, tinting one person's accessory would recolour
    // the template and what is made from it later.
    EXPECT_NE(original->GetComponent<Engine::Renderer>()->material(), renderers[0]->material()) << "the template keeps its own";

    // An entry with no female version dresses men only.
    Engine::GameObject* menOnlyObject = Engine::GameObject::Create("MenOnly");
    menOnlyObject->SetActive(false);
    auto* menOnly = menOnlyObject->AddComponent<RandomAttachment>();
    // The female path keeps its default here, unlike the entry above, which names both versions.
    Entry scarf = Plain(1);
    scarf._attachmentPrefabPath = "Tests/ScarfM";
    scarf.AttachmentLocation = Location::Body;
    menOnly->AllAttachment() = {scarf};
    menOnlyObject->SetActive(true);
    // Her body slot is remembered and must be unchanged after the call. The man is dressed from
    // the same entry afterwards, which shows that the skip comes from her sex and not from a
    // broken entry.
    Engine::GameObject* herBody = her->BodyAttachmentInstance();
    menOnly->ApplyAttachment(her);
    EXPECT_EQ(her->BodyAttachmentInstance(), herBody);
    menOnly->ApplyAttachment(man);
    ASSERT_NE(man->BodyAttachmentInstance(), nullptr);
    EXPECT_EQ(man->BodyAttachmentInstance()->name(), "ScarfM(Clone)");
}

TEST_F(RandomAttachmentTest, InACrowdTheTargetWearsTheSelectedModelAndEveryoneElseAnotherInOneColourAtOnePlace) {
    // The three entries name three different places, so a model worn at its own entry's place can
    // be told from one worn at the selected entry's place.
    nlohmann::json entries = {EntryJson("Cap", 0, Colours()), EntryJson("Bag", 2, Colours()), EntryJson("Scarf", 1, Colours())};
    nlohmann::json poster = {{"id", "poster"}, {"name", "Poster"}, {"components", {{{"type", "Engine.MeshRenderer"}}}}};
    nlohmann::json crowd = {{"name", "Crowd"},
                            {"components",
                             {{{"type", "RandomMission.RandomAttachmentOnEveryoneButTarget"},
                               {"fields", {{"_targetAttachments", entries},
                                           {"_photoTextures", {"CapPhoto", "BagPhoto", "ScarfPhoto"}},
                                           {"_output", "#poster"}}}}}}};
    std::vector<nlohmann::json> objects = {WithTarget(PersonObject("Wanted", {})), poster, crowd};
    // Odd faces are women and even ones men; the suffix check below uses the same parity.
    for (int i = 0; i < 6; ++i)
        objects.push_back(PersonObject("Face" + std::to_string(i),
                                       i % 2 ? nlohmann::json{{"_prefabsPaths", {"Persons/Woman_A"}}} : nlohmann::json::object()));
    LoadPersons(objects);
    auto* attachment = Engine::GameObject::Find("Crowd")->GetComponent<RandomMission::RandomAttachmentOnEveryoneButTarget>();
    const Entry* selected = attachment->SelectedAttachment();
    ASSERT_NE(selected, nullptr);
    // Subtracting the start of the list gives the selected index, which is valid because the
    // selection points into that list. The same index picks the expected model name and the photo,
    // whose list runs parallel to the entries.
    const size_t index = static_cast<size_t>(selected - attachment->AllAttachment().data());
    const std::string names[] = {"Cap", "Bag", "Scarf"};

    Person::Person* wanted = Find("Wanted");
    attachment->ApplyAttachment(wanted);
    Engine::GameObject* worn = Worn(wanted, selected->AttachmentLocation);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->name(), names[index] + "M(Clone)");
    std::set<std::string> othersWore;
    for (int i = 0; i < 6; ++i) {
        Person::Person* face = Find("Face" + std::to_string(i));
        attachment->ApplyAttachment(face);
        // Others are looked up at the selected entry's place, not at their own entry's. If Bag (2)
        // is selected, a face given Cap (0) still has to wear it in the left hand.
        Engine::GameObject* accessory = Worn(face, selected->AttachmentLocation);
        ASSERT_NE(accessory, nullptr) << i;
        const std::string name = accessory->name();
        // The last eight characters are the sex letter and the seven of "(Clone)".
        EXPECT_EQ(name.substr(name.size() - 8), std::string(i % 2 ? "W" : "M") + "(Clone)") << "the version of its sex";
        // rfind with position 0 only tests the start of the name: a result of 0 would mean that
        // the face wears the target's model.
        EXPECT_NE(name.rfind(names[index], 0), 0u) << name << " is the target's model";
        othersWore.insert(name.substr(0, name.size() - 8));
        EXPECT_EQ(accessory->GetComponent<Engine::Renderer>()->material()->color(), selected->SelectedColor.Color);
    }
    EXPECT_EQ(worn->GetComponent<Engine::Renderer>()->material()->color(), selected->SelectedColor.Color);

    Engine::Renderer* posterRenderer = Engine::GameObject::Find("Poster")->GetComponent<Engine::Renderer>();
    EXPECT_EQ(attachment->PhotoMaterial(), posterRenderer->material());
    EXPECT_EQ(posterRenderer->material()->mainTexture(), names[index] + "Photo");
    EXPECT_EQ(posterRenderer->material()->mainTextureOffset(), Engine::Vector2(0, 0));
    EXPECT_EQ(posterRenderer->material()->mainTextureScale(), Engine::Vector2(1, 1));
    // If the selected entry could be drawn with a chance of one in three, fifty draws would miss
    // it about twice in a billion runs, so a pass is hardly luck.
    for (int draw = 0; draw < 50; ++draw) EXPECT_NE(attachment->NonSelectedAttachment(), selected);
}

TEST_F(RandomAttachmentTest, ACrowdOfOneEntryHasNoOtherAccessoryAndSaysSoForEachOtherPerson) {
    // Announced before the call that logs it. The text ends in the name of the person who could
    // not be dressed.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "no accessory for Face");
    Engine::GameObject* object = Engine::GameObject::Create("Crowd");
    object->SetActive(false);
    auto* crowd = object->AddComponent<RandomMission::RandomAttachmentOnEveryoneButTarget>();
    Entry cap = Plain(1);
    cap._attachmentPrefabPath = "Tests/CapM";
    crowd->AllAttachment() = {cap};
    object->SetActive(true);
    // Face has no target component, so it counts as someone else and needs an entry other than the
    // selected one. With a single entry there is none.
    LoadPersons({PersonObject("Face", {})});
    EXPECT_EQ(crowd->NonSelectedAttachment(), nullptr);
    EXPECT_EQ(crowd->PhotoMaterial(), nullptr) << "no picture authored";
    crowd->ApplyAttachment(Find("Face"));
    EXPECT_EQ(Find("Face")->HeadAttachmentInstance(), nullptr);
}

}  // namespace PersonTests
