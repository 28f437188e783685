// Spots and spot managers of random missions: the choice of usable spots, the view tests, the placing of
// persons, targets and hittable objects, and what DestroySpots keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/scene/scene_manager.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/random/random_attachment.hpp"
#include "game/mission/random/spot_manager.hpp"
#include "tests/game/mission/random_mission_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace RandomMissionTests;
using RandomMission::Spot;

namespace {

// A spot whose usability the test sets and whose view tests and placings it counts.
class CountingSpot final : public Spot {
public:
    // Counts the call even when the answer is no, which lets a test tell a spot that was refused
    // from one that was never asked.
    bool IsPlaceable() override {
        ++viewTests;
        return placeable;
    }
    // Creates nothing and returns null; the tests still expect the manager to list such a spot as
    // chosen.
    Engine::GameObject* Place() override {
        ++placings;
        return nullptr;
    }
    bool placeable = true;
    int viewTests = 0;
    int placings = 0;
};

// The base manager with its authored fields in reach.
class ProbeManager final : public RandomMission::SpotManager {
public:
    // Stands in for the authored scene data, so it has to run before PlaceSpots. The earlier list
    // is cleared first, so the manager holds exactly the spots passed in.
    void Author(std::vector<int> counts, const std::vector<CountingSpot*>& spots) {
        _chooseCounts = std::move(counts);
        _spots.clear();
        for (CountingSpot* spot : spots) _spots.emplace_back(spot);
    }
};

// Remembers whom it dressed.
class CountingAttachment final : public RandomMission::RandomAttachment {
public:
    // Leaves the person unchanged and keeps a reference, so a test can ask afterwards who was
    // dressed, by which component and how often.
    void ApplyAttachment(Person::Person* person) override { dressed.emplace_back(person); }
    std::vector<Engine::Ref<Person::Person>> dressed;
};

// Two kinds of setup are used: the tests of the choice build a ProbeManager by hand with counting
// spots, while the tests of views and placing load described scenes beside a mission.
class SpotsTest : public RandomMissionTest {
protected:
    // A manager placed by hand with `count` usable spots under it, each with a "Props" child.
    ProbeManager* Manager(int count, std::vector<CountingSpot*>& spots, std::vector<int> counts) {
        Engine::GameObject* object = Engine::GameObject::Create("Manager");
        auto* manager = object->AddComponent<ProbeManager>();
        spots.clear();
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* spot = Engine::GameObject::Create("Spot" + std::to_string(i));
            spot->transform()->SetParent(object->transform());
            // The child stands for scenery that belongs to a spot; the DestroySpots test follows
            // what becomes of it.
            Engine::GameObject::Create("Props")->transform()->SetParent(spot->transform());
            spots.push_back(spot->AddComponent<CountingSpot>());
        }
        manager->Author(std::move(counts), spots);
        return manager;
    }

    // A set drops repeats, so a set as large as the list proves that no spot was chosen twice.
    static std::set<Spot*> Distinct(const std::vector<Engine::Ref<Spot>>& list) {
        std::set<Spot*> out;
        for (const auto& spot : list) out.insert(spot.get());
        return out;
    }
};

}  // namespace

TEST_F(SpotsTest, TwoOrThreeOfFourUsableSpotsAreChosenDistinctAndOneUsableSpotIsChosenAlone) {
    std::set<size_t> sizes;
    // Forty rounds let both counts appear. If each is equally likely, the chance that one of them
    // never shows is about 2 in 10^12.
    for (int round = 0; round < 40; ++round) {
        std::vector<CountingSpot*> spots;
        ProbeManager* manager = Manager(4, spots, {2, 3});
        manager->PlaceSpots();
        const auto& chosen = manager->ChoosenSpots();
        ASSERT_TRUE(chosen.size() == 2 || chosen.size() == 3) << chosen.size();
        EXPECT_EQ(Distinct(chosen).size(), chosen.size());
        // Chosen spots leave the list of usable ones: choosing 3 of 4 leaves 1, choosing 2 leaves
        // 2.
        EXPECT_EQ(manager->OnSightSpots().size(), 4 - chosen.size()) << "the spots not chosen stay usable";
        // Each chosen spot is placed exactly once, and the others not at all.
        for (CountingSpot* spot : spots) EXPECT_EQ(spot->placings, Distinct(chosen).count(spot) ? 1 : 0);
        sizes.insert(chosen.size());
        // Takes the round's manager and its child spots away at once, so that rounds do not pile
        // up in the scene.
        Engine::DestroyImmediate(manager->gameObject());
    }
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3}));

    std::vector<CountingSpot*> spots;
    ProbeManager* manager = Manager(4, spots, {2, 3});
    // Leaves one usable spot while the counts still ask for two or three, so the choice has to
    // stop at what is available.
    for (int i = 1; i < 4; ++i) spots[static_cast<size_t>(i)]->placeable = false;
    manager->PlaceSpots();
    ASSERT_EQ(manager->ChoosenSpots().size(), 1u);
    EXPECT_EQ(manager->ChoosenSpots()[0].get(), spots[0]);
}

TEST_F(SpotsTest, InactiveSpotsAreNeverViewTestedNorChosen) {
    std::vector<CountingSpot*> spots;
    ProbeManager* manager = Manager(3, spots, {3});
    // The spot keeps its default of being placeable, so only its inactive object can keep it out
    // of the choice.
    spots[1]->gameObject()->SetActive(false);
    manager->PlaceSpots();
    EXPECT_EQ(spots[1]->viewTests, 0);
    // An active spot is tested exactly once per placing.
    EXPECT_EQ(spots[0]->viewTests, 1);
    // A count of 3 meets two candidates and takes both.
    EXPECT_EQ(Distinct(manager->ChoosenSpots()), (std::set<Spot*>{spots[0], spots[2]}));
}

TEST_F(SpotsTest, ChooseCountsThatAreEmptyReadAsOneWhileChoosingAndAFirstZeroBecomesOneInTheFirstPlayFrame) {
    std::vector<CountingSpot*> spots;
    // With an empty list there is no count to draw, yet one spot has to be chosen; no frame has
    // been played at this point, so it is the choice itself that copes with it.
    ProbeManager* empty = Manager(3, spots, {});
    empty->PlaceSpots();
    EXPECT_EQ(empty->ChoosenSpots().size(), 1u);

    ProbeManager* zero = Manager(3, spots, {0, 2});
    // Still as authored: creating the manager does not touch the counts, the first played frame
    // does.
    EXPECT_EQ(zero->ChooseCounts(), (std::vector<int>{0, 2}));
    TestSupport::Driver::StepFrames(1);
    // The list is replaced as a whole, so the 2 behind the leading zero goes as well.
    EXPECT_EQ(zero->ChooseCounts(), (std::vector<int>{1}));
    EXPECT_EQ(empty->ChooseCounts(), (std::vector<int>{1}));
}

TEST_F(SpotsTest, DestroySpotsRemovesEverySpotButKeepsThePropsOfTheChosenOnes) {
    std::vector<CountingSpot*> spots;
    ProbeManager* manager = Manager(3, spots, {1});
    manager->PlaceSpots();
    ASSERT_EQ(manager->ChoosenSpots().size(), 1u);
    Spot* chosen = manager->ChoosenSpots()[0].get();
    // Held as Ref because such a reference turns false once its object is destroyed, which is how
    // the loops below recognise removal. It also has to be taken now, while the spot can still be
    // searched for its child.
    Engine::Ref<Engine::GameObject> keptProps = chosen->transform()->Find("Props")->gameObject();
    std::vector<Engine::Ref<Engine::GameObject>> otherProps, spotObjects;
    for (CountingSpot* spot : spots) {
        spotObjects.emplace_back(spot->gameObject());
        if (spot != chosen) otherProps.emplace_back(spot->transform()->Find("Props")->gameObject());
    }
    manager->DestroySpots();
    EXPECT_TRUE(manager->Spots().empty());
    // The manager's list is empty straight away, but the objects are checked one frame later, when
    // their destruction has taken effect.
    TestSupport::Driver::StepFrames(1);
    for (const auto& spot : spotObjects) EXPECT_FALSE(spot);
    for (const auto& props : otherProps) EXPECT_FALSE(props);
    ASSERT_TRUE(keptProps);
    // The kept child has been moved to the top of the scene; left under its spot it would have
    // been destroyed along with it.
    EXPECT_EQ(keptProps->transform()->parent(), nullptr);
}

TEST_F(SpotsTest, TargetSpotsInViewStandTheirTargetOnTheGroundBelowAndOutOfViewTheyHideAndAreNotChosen) {
    // The player stands at the origin facing +z with the aim camera's default limits.
    DescribeMission(nlohmann::json::object());
    // The view tests need a player and an aim camera, so the mission is loaded before any spot is
    // asked.
    ASSERT_NE(LoadMission(), nullptr);
    // One unit thick and centred at y = -0.5, so its upper face lies at y = 0, where the targets
    // are expected to stand.
    const nlohmann::json ground = {{"type", "Engine.BoxCollider"}, {"fields", {{"size", {10, 1, 10}}}}};
    const nlohmann::json target = {{"type", "Person.Person"}};
    const nlohmann::json spot = {{"type", "RandomMission.TargetSpot"}};
    // One spot for each outcome: 10 units above ground, 60 units above ground and so beyond the
    // downward reach, and behind the player's back.
    nlohmann::json spots = nlohmann::json::array({
        Object("OverGround", {spot}, At(0, 10, 40)),
        Object("HighAbove", {spot}, At(0, 60, 200)),
        Object("Behind", {spot}, At(0, 0, -20)),
    });
    nlohmann::json scene = {{"objects", nlohmann::json::array({
        Object("NearGround", {ground}, At(0, -0.5f, 40)),
        Object("FarGround", {ground}, At(0, -0.5f, 200)),
        Object("TargetTemplate", {target}, {{"active", false}}),
        Object("Targets",
               {{{"type", "RandomMission.TargetSpotManager"},
                 {"fields", {{"_autoPlaceSpot", false}, {"_chooseCounts", {3}},
                             {"_spots", {"#OverGround:RandomMission.TargetSpot", "#HighAbove:RandomMission.TargetSpot",
                                         "#Behind:RandomMission.TargetSpot"}},
                             {"_personList", {"#TargetTemplate:Person.Person"}}}}}},
               {{"children", spots}}),
    })}};
    source->Set("scenes/TargetSpots.json", scene.dump());
    // Loaded additively so that the player of the mission stays in place for the view tests.
    ASSERT_TRUE(Engine::SceneManager::LoadScene("TargetSpots", Engine::LoadSceneMode::Additive));
    auto* manager = Engine::GameObject::Find("Targets")->GetComponent<RandomMission::TargetSpotManager>();
    ASSERT_NE(manager, nullptr);
    // Looked up before placing, since the spot is hidden afterwards and a search by name would no
    // longer find it.
    auto* behind = Engine::GameObject::Find("Targets/Behind")->GetComponent<RandomMission::TargetSpot>();
    auto* over = Engine::GameObject::Find("Targets/OverGround")->GetComponent<RandomMission::TargetSpot>();
    EXPECT_NEAR(over->SpawnPosition().y, 0.0f, 1e-4f) << "ten units down to the ground";

    manager->PlaceSpots();
    // Failing the view test switches the spot's object off as well as dropping it from the choice.
    EXPECT_FALSE(behind->gameObject()->activeSelf());
    EXPECT_FALSE(behind->InPlayerSight());
    EXPECT_TRUE(over->InPlayerSight());
    // The count asks for three, but only two spots are in view.
    ASSERT_EQ(manager->ChoosenSpots().size(), 2u);
    for (const auto& chosen : manager->ChoosenSpots()) EXPECT_NE(chosen.get(), behind);

    std::vector<Engine::Vector3> placed;
    for (Person::Person* person : Engine::FindObjectsOfType<Person::Person>(true))
        if (person->gameObject()->name() == "TargetTemplate(Clone)") placed.push_back(person->transform()->position());
    ASSERT_EQ(placed.size(), 2u);
    // Ordered by distance along z, which puts the target over the near ground first however the
    // search returned them.
    std::sort(placed.begin(), placed.end(), [](auto a, auto b) { return a.z < b.z; });
    EXPECT_NEAR(placed[0].y, 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(placed[0].z, 40.0f);
    EXPECT_FLOAT_EQ(placed[1].y, 60.0f) << "no ground within 50 units: the target stands at its spot";
}

TEST_F(SpotsTest, PersonSpotsPlaceADrawnTemplateAndHideWhileVolumeSpotsPlaceOnTheirDiagonalAndStay) {
    DescribeMission(nlohmann::json::object());
    ASSERT_NE(LoadMission(), nullptr);
    const nlohmann::json hitable = {{"type", "Hitable"}};
    nlohmann::json scene = {{"objects", nlohmann::json::array({
        Object("Zone", {{{"type", "Volume"}, {"fields", {{"_center", {1, 2, 3}}, {"_size", {2, 4, 6}}}}}}),
        Object("Barrel", {hitable}, {{"active", false}}),
        Object("Barrels",
               {{{"type", "RandomMission.HitableSpotManager"},
                 {"fields", {{"_autoPlaceSpot", false}, {"_chooseCounts", {3}},
                             {"_spots", {"#InFront:RandomMission.PersonSpot", "#InZone:RandomMission.PersonVolumeSpot",
                                         "#WrongKind:RandomMission.TargetSpot"}},
                             {"_hitableList", {"#Barrel:Hitable"}}}}}},
               {{"children", nlohmann::json::array({
                   Object("InFront", {{{"type", "RandomMission.PersonSpot"}}}, At(3, 0, 30)),
                   Object("InZone", {{{"type", "RandomMission.PersonVolumeSpot"}, {"fields", {{"_volume", "#Zone:Volume"}}}}},
                          At(0, 0, -30)),
                   Object("WrongKind", {{{"type", "RandomMission.TargetSpot"}}}, At(0, 0, 30)),
               })}}),
    })}};
    source->Set("scenes/BarrelSpots.json", scene.dump());
    ASSERT_TRUE(Engine::SceneManager::LoadScene("BarrelSpots", Engine::LoadSceneMode::Additive));
    auto* manager = Engine::GameObject::Find("Barrels")->GetComponent<RandomMission::HitableSpotManager>();
    auto* inFront = Engine::GameObject::Find("Barrels/InFront")->GetComponent<RandomMission::PersonSpot>();
    auto* inZone = Engine::GameObject::Find("Barrels/InZone")->GetComponent<RandomMission::PersonVolumeSpot>();
    // The error has to be announced before placing, since that is when it is logged.
    TestSupport::ExpectError("WrongKind is not a person spot");
    manager->PlaceSpots();
    ASSERT_EQ(manager->ChoosenSpots().size(), 3u) << "the volume spot needs no view, the target spot stood in view";

    // A person spot hides after it has been used and stops counting as in sight, although it was
    // in view when chosen.
    EXPECT_FALSE(inFront->gameObject()->activeSelf());
    EXPECT_FALSE(inFront->InPlayerSight());
    // The volume spot is treated differently and stays active after its use.
    EXPECT_TRUE(inZone->gameObject()->activeSelf());
    std::vector<Engine::Vector3> placed;
    for (Hitable* barrel : Engine::FindObjectsOfType<Hitable>(true))
        if (barrel->gameObject()->name() == "Barrel(Clone)") placed.push_back(barrel->transform()->position());
    ASSERT_EQ(placed.size(), 2u) << "the target spot placed nothing";
    // The person spot's barrel is at x = 3 and the volume reaches no further than x = 2, so
    // descending x always puts the person spot's barrel first.
    std::sort(placed.begin(), placed.end(), [](auto a, auto b) { return a.x > b.x; });
    EXPECT_EQ(placed[0], (Engine::Vector3{3, 0, 30}));
    // The volume's box runs from (0, 0, 0) to (2, 4, 6): its points have the form (2t, 4t, 6t).
    const Engine::Vector3 p = placed[1];
    // One fraction is used for all axes, so y is twice x and z three times x: t = 0.5 gives (1, 2,
    // 3), the centre of the box.
    EXPECT_NEAR(p.y, 2.0f * p.x, 1e-4f);
    EXPECT_NEAR(p.z, 3.0f * p.x, 1e-4f);
    EXPECT_GE(p.x, 0.0f);
    EXPECT_LE(p.x, 2.0f);
}

TEST_F(SpotsTest, PlacedPersonsWearTheControllersAttachmentAndPlacedTargetsTheirManagersOwn) {
    // The name must be registered before the description that uses it is loaded, or the component
    // could not be created from it.
    Engine::RegisterType<CountingAttachment>("Tests.CountingAttachment");
    const nlohmann::json person = {{"type", "Person.Person"}};
    // Both managers clone the same Walker template, so names cannot tell a bystander from a
    // target; the attachment that dressed the clone does. The target manager has no choose counts
    // and so places one.
    nlohmann::json objects = nlohmann::json::array({
        Object("Walker", person, {{"active", false}}),
        Object("People",
               {{{"type", "RandomMission.PersonSpotManager"},
                 {"fields", {{"_autoPlaceSpot", false}, {"_chooseCounts", {2}}, {"_applyRandomAttach", true},
                             {"_spots", {"#Bench:RandomMission.PersonSpot", "#Kiosk:RandomMission.PersonSpot"}},
                             {"_personList", {"#Walker:Person.Person"}}}}}},
               {{"children", nlohmann::json::array({Object("Bench", {{"type", "RandomMission.PersonSpot"}}, At(-2, 0, 20)),
                                                    Object("Kiosk", {{"type", "RandomMission.PersonSpot"}}, At(2, 0, 20))})}}),
        Object("Marks",
               {{{"type", "RandomMission.TargetSpotManager"},
                 {"fields", {{"_autoPlaceSpot", false}, {"_applyAttachment", true},
                             {"_spots", {"#Corner:RandomMission.TargetSpot"}}, {"_personList", {"#Walker:Person.Person"}}}}},
                {{"type", "Tests.CountingAttachment"}}},
               {{"children", nlohmann::json::array({Object("Corner", {{"type", "RandomMission.TargetSpot"}}, At(0, 0, 30))})}}),
    });
    DescribeRandomMission({{"_personSpotManager", "#People:RandomMission.PersonSpotManager"},
                           {"_targetSpotManager", "#Marks:RandomMission.TargetSpotManager"}},
                          objects, "RandomTestMission", {{{"type", "Tests.CountingAttachment"}}});
    RandomMission::RandomLevelController* controller = LoadRandomMission();
    ASSERT_NE(controller, nullptr);
    // The last argument of the description puts this attachment on the controller's object, while
    // the target manager carries its own on Marks.
    auto* crowd = controller->GetComponent<CountingAttachment>();
    auto* marks = Engine::GameObject::Find("Marks")->GetComponent<CountingAttachment>();
    ASSERT_EQ(crowd->dressed.size(), 2u);
    ASSERT_EQ(marks->dressed.size(), 1u);
    for (const auto& dressed : crowd->dressed) {
        // The clone must still exist: dressing a person that is then thrown away would not do.
        ASSERT_TRUE(dressed);
        EXPECT_EQ(dressed->gameObject()->name(), "Walker(Clone)");
        // The two groups must not overlap; a target dressed by the controller's attachment as well
        // would show up here.
        EXPECT_NE(dressed.get(), marks->dressed[0].get());
    }
}
