// A person's creation, damage, death and freezing in described mission scenes.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/user/inventory.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/npc/person_fixture.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using PersonTests::PersonTest;

namespace {

// Counts over the whole list it is given, so a number read later in a test includes the noises of
// earlier hits.
int CountShotNoise(const std::vector<EventManager::Event>& events) {
    return static_cast<int>(std::count_if(events.begin(), events.end(), [](const EventManager::Event& ev) {
        return ev.eventType == EventManager::EventType::ShotNoise;
    }));
}

// A freeze controller that counts its shatters.
class CountingFreezeController final : public Engine::Behaviour, public Person::IFreezeController {
public:
    // The person is not told about this component. ShatterFrozen has to reach it through the game
    // object it was added to.
    void ShatterExplosion() override { ++shatters; }
    int shatters = 0;
};

}  // namespace

TEST_F(PersonTest, HealthIsHalfTheLevelsEffectiveDamageAndThePersonRegistersWithTheController) {
    SelectLevel();
    auto* controller = LoadPersons({PersonObject("Man", {}), PersonObject("Woman", {{"_prefabsPaths", {"Persons/Woman_A"}}})});
    ASSERT_NE(controller, nullptr);
    Person::Person* man = Find("Man");
    Person::Person* woman = Find("Woman");
    ASSERT_TRUE(man && woman);
    // Neither description gives a health, so 50 comes from the level: half of an effective damage
    // of 100. The hits in the tests below are sized against this 50.
    EXPECT_DOUBLE_EQ(man->BaseHealth(), 50.0);
    EXPECT_DOUBLE_EQ(man->CurrentHealth(), 50.0);
    EXPECT_TRUE(man->IsMan());
    EXPECT_FALSE(woman->IsMan());
    const auto& persons = controller->PersonList();
    EXPECT_TRUE(std::any_of(persons.begin(), persons.end(), [&](const auto& p) { return p.get() == man; }));
    EXPECT_TRUE(std::any_of(persons.begin(), persons.end(), [&](const auto& p) { return p.get() == woman; }));
}

TEST_F(PersonTest, ARepetitionLevelPlacesNoHeadAttachmentButStillDressesBodyAndHands) {
    struct Case {
        bool repetition;
        bool head;
    };
    for (Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.repetition ? "repetition" : "normal");
        SelectLevel(c.repetition);
        nlohmann::json own = {{"_attachToHeadResourcePath", "Tests/OwnHelmet"}};
        // The scene is loaded twice in one test, so the names differ per case and Find cannot pick
        // up a person of the earlier load.
        const std::string suffix = c.repetition ? "R" : "N";
        LoadPersons({PersonObject("Own" + suffix, {{"_attachments", own}}),
                     PersonObject("Her" + suffix, {{"_prefabsPaths", {"Persons/Woman_A"}}})});
        Person::Person* own_ = Find("Own" + suffix);
        Person::Person* her = Find("Her" + suffix);
        ASSERT_TRUE(own_ && her);
        // Compares presence with the expectation, so the same line demands a head in the normal
        // case and its absence in the repetition case.
        EXPECT_EQ(own_->HeadAttachmentInstance() != nullptr, c.head);
        // In the repetition case there is no instance to ask for a name.
        if (c.head) {
            EXPECT_EQ(own_->HeadAttachmentInstance()->name(), "OwnHelmet(Clone)");
        }
        EXPECT_EQ(her->HeadAttachmentInstance() != nullptr, c.head);
        ASSERT_NE(her->BodyAttachmentInstance(), nullptr);
        EXPECT_EQ(her->BodyAttachmentInstance()->name(), "RegionCoat(Clone)");
        ASSERT_NE(her->LeftHandAttachmentInstance(), nullptr);
        // The parent shows that the piece hangs on the model's hand and was not just created
        // somewhere in the scene.
        EXPECT_EQ(her->LeftHandAttachmentInstance()->transform()->parent(), her->Model()->LeftHand());
        ASSERT_NE(her->RightHandAttachmentInstance(), nullptr);
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        // Gives the unload a few frames to finish before the next case loads the scene again.
        TestSupport::Driver::StepFrames(3);
    }
}

TEST_F(PersonTest, ARegionHeadChanceOfZeroNeverPlacesARandomHeadWhileOtherPlacesStillAre) {
    // The region is described before the level is selected and the persons are loaded, as their
    // dressing depends on it.
    DescribeRegion(0.0f);
    SelectLevel();
    std::vector<nlohmann::json> persons;
    // Eight persons make a wrongly drawn head hard to miss: with an even chance, all eight would
    // stay bare in one run out of 256.
    for (int i = 0; i < 8; ++i) persons.push_back(PersonObject("Bare" + std::to_string(i), {}));
    LoadPersons(persons);
    for (int i = 0; i < 8; ++i) {
        Person::Person* person = Find("Bare" + std::to_string(i));
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->HeadAttachmentInstance(), nullptr);
        ASSERT_NE(person->BodyAttachmentInstance(), nullptr);
        EXPECT_EQ(person->BodyAttachmentInstance()->name(), "RegionVest(Clone)");
    }
}

TEST_F(PersonTest, DamageAppliesTheMultiplierThrowsNoiseAndTellsTheObject) {
    SelectLevel();
    // The multiplier of 3 decides the second half of the test: a headshot of 20 becomes 60 and
    // kills at 50 health, where a plain 20 would leave 30.
    LoadPersons({PersonObject("Walker", {}), PersonObject("Marked", {{"_headShotDamageMultiplier", 3}})});
    // Recording begins once the persons are loaded, ahead of the hits whose noise is counted.
    RecordBus();

    Person::Person* body = Find("Walker");
    std::vector<std::pair<double, bool>> shots;
    Engine::Connection shot = body->OnShot.Subscribe([&](double d, bool h) { shots.emplace_back(d, h); });
    EXPECT_FALSE(body->TakeDamages(30.0, false, false));
    // 50 - 30 = 20, so the person survives and TakeDamages answers false.
    EXPECT_DOUBLE_EQ(body->CurrentHealth(), 20.0);
    EXPECT_EQ(CountShotNoise(busEvents), 1);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0], std::make_pair(30.0, false));
    EXPECT_EQ(Recorder(body)->Messages(), std::vector<std::string>{"DamageTaken"});
    EXPECT_TRUE(body->IsAlive());

    Person::Person* head = Find("Marked");
    std::vector<std::string> order;
    Engine::Connection killed = head->Killed.Subscribe([&] { order.push_back("Killed"); });
    Engine::Connection headshot = head->OnHeadshot.Subscribe([&] { order.push_back("OnHeadshot"); });
    EXPECT_TRUE(head->TakeDamages(20.0, true, false));
    // The order is part of the contract: a headshot listener is called when the kill has already
    // been announced.
    EXPECT_EQ(order, (std::vector<std::string>{"Killed", "OnHeadshot"}));
    EXPECT_FALSE(head->IsAlive());
    // Death and the end of the fall are separate: IsAlive turns false at once, while Dying stays
    // true because nothing has ended the fall yet.
    EXPECT_TRUE(head->Dying());
    // The kill message reaches components on the children, which is where this recorder sits.
    EXPECT_EQ(ChildRecorder(head)->Messages(), std::vector<std::string>{"OnKill"});
    // Death switches off the recorder on the person's own object, but the person itself has to
    // stay enabled, as the next check shows.
    EXPECT_FALSE(Recorder(head)->enabled());
    EXPECT_TRUE(head->enabled());
    EXPECT_TRUE(head->Rigidbody()->enabled()) << "the body stays in the physics world";
    auto constraints = head->Rigidbody()->constraints();
    // The dead body may no longer sink, rise or turn. The two horizontal position locks are not
    // asked for here.
    for (auto lock : {Engine::RigidbodyConstraints::FreezePositionY, Engine::RigidbodyConstraints::FreezeRotationX,
                      Engine::RigidbodyConstraints::FreezeRotationY, Engine::RigidbodyConstraints::FreezeRotationZ})
        EXPECT_TRUE(Engine::HasFlag(constraints, lock));

    // A dead person answers true again and reports the shot again, killing nothing more.
    order.clear();
    // A fresh list, so that the lethal headshot before it does not mix with the one entry expected
    // here.
    std::vector<std::pair<double, bool>> deadShots;
    Engine::Connection deadShot = head->OnShot.Subscribe([&](double d, bool h) { deadShots.emplace_back(d, h); });
    EXPECT_TRUE(head->TakeDamages(5.0, false, false));
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(deadShots, (std::vector<std::pair<double, bool>>{{5.0, false}}));
}

TEST_F(PersonTest, ASilencedPlayerWeaponLeavesDamageQuietWhileAnExplosionOtherwiseMakesNoiseToo) {
    SelectLevel();
    auto* rifle = dynamic_cast<WeaponDatas::WeaponData*>(App::User()->Inventory().FindUniqueId("weapon_hunter"));
    ASSERT_NE(rifle, nullptr);
    // The weapon is given an amount and selected before the scene is loaded; the loaded controller
    // then has a player weapon to return.
    rifle->SetAmount(1);
    App::User()->Regions().At(0)->NormalLevels()->At(0)->SetIsCompleted(true);
    App::User()->SetSelectedWeapon(rifle);
    auto* controller = LoadPersons({PersonObject("Quiet", {})});
    Person::Person* person = Find("Quiet");
    ASSERT_NE(person, nullptr);
    RecordBus();
    person->TakeDamages(1.0, false, true);
    EXPECT_EQ(CountShotNoise(busEvents), 1) << "an explosion's damage makes noise as well";
    WeaponDatas::WeaponData* weapon = controller->PlayerWeapon();
    ASSERT_NE(weapon, nullptr);
    // The weapon's computed parameters as a silencer upgrade leaves them.
    const_cast<WeaponDatas::Params&>(weapon->UpgradeParams()).SetSilenced(true);
    person->TakeDamages(1.0, false, false);
    // Health goes 50, 49, 48 and then to death, so the silencer is tried on a hit that wounds and
    // on a headshot that kills.
    person->TakeDamages(100.0, true, false);
    // Still 1 because the count runs over all recorded events: it is the explosion's noise from
    // before, and the two silenced hits added none.
    EXPECT_EQ(CountShotNoise(busEvents), 1);
    // The flag was written straight into the weapon's own parameters, so it is put back by hand.
    const_cast<WeaponDatas::Params&>(weapon->UpgradeParams()).SetSilenced(false);
}

TEST_F(PersonTest, HealthReachingExactlyZeroKills) {
    SelectLevel();
    LoadPersons({PersonObject("Exact", {})});
    Person::Person* person = Find("Exact");
    ASSERT_NE(person, nullptr);
    // 50 - 50 = 0: the person dies on reaching zero and does not need to go below it.
    EXPECT_TRUE(person->TakeDamages(50.0, false, false));
    EXPECT_FALSE(person->IsAlive());
}

TEST_F(PersonTest, ALethalHitFreezesUnderASucceedingFreezeModButAnExplosionStillKills) {
    SelectLevel();
    LoadPersons({PersonObject("Ice", {}), PersonObject("Blast", {})});
    App* hub = App::Instance();
    // Destroyed immediately, so that the scripted manager added below is the one in place when the
    // persons are hit.
    if (auto* current = dynamic_cast<Engine::Component*>(App::ModManager())) Engine::DestroyImmediate(current);
    // Lives on this function's stack while the manager keeps a plain pointer to it, so the manager
    // has to be destroyed before the function returns.
    PersonTests::ScriptedFreezeMod mod;
    hub->gameObject()->AddComponent<PersonTests::FreezeModManager>()->mod = &mod;

    Person::Person* ice = Find("Ice");
    ASSERT_NE(ice, nullptr);
    std::vector<std::string> order;
    Engine::Connection frozen = ice->Frozen.Subscribe([&] { order.push_back("Frozen"); });
    Engine::Connection onFreeze = ice->OnFreeze.Subscribe([&] { order.push_back("OnFreeze"); });
    Engine::Connection killed = ice->Killed.Subscribe([&] { order.push_back("Killed"); });
    // 60 against 50 health is lethal. The answer is true although the person is frozen and still
    // counts as alive, so true does not by itself mean dead.
    EXPECT_TRUE(ice->TakeDamages(60.0, false, false));
    // Killed is subscribed to the same list, so its absence shows that freezing takes the place of
    // the kill.
    EXPECT_EQ(order, (std::vector<std::string>{"Frozen", "OnFreeze"}));
    EXPECT_TRUE(ice->IsFrozen());
    EXPECT_TRUE(ice->IsAlive());
    // 50 - 60 would be -10; the health reads 0 instead.
    EXPECT_DOUBLE_EQ(ice->CurrentHealth(), 0.0);
    // Tags are compared as text, so this spelling has to match the one the person sets, letter for
    // letter.
    EXPECT_EQ(ice->gameObject()->tag(), "ExplosionImmue");

    auto* freezer = ice->gameObject()->AddComponent<CountingFreezeController>();
    int shattered = 0;
    Engine::Connection shatter = ice->OnFreezeShatter.Subscribe([&] { ++shattered; });
    ice->ShatterFrozen();
    // The death put off by the freeze happens here, when the ice breaks.
    EXPECT_FALSE(ice->IsAlive());
    EXPECT_EQ(freezer->shatters, 1);
    EXPECT_EQ(shattered, 1);

    Person::Person* blast = Find("Blast");
    ASSERT_NE(blast, nullptr);
    // The same 60 points as before, with the explosion flag as the one difference. The mod would
    // have let the freeze succeed, yet the person dies.
    EXPECT_TRUE(blast->TakeDamages(60.0, false, true));
    EXPECT_FALSE(blast->IsAlive());
    EXPECT_FALSE(blast->IsFrozen());
    // The single roll is the one made for Ice.
    EXPECT_EQ(mod.rolls, 1) << "an explosion never asks the mod";
    Engine::DestroyImmediate(hub->GetComponent<PersonTests::FreezeModManager>());
    // The hub outlives this test, so a mod manager is put back for whatever uses it next.
    hub->gameObject()->AddComponent<Hub::StandInModManager>();
}

TEST_F(PersonTest, ShatteringAPersonThatIsNotFrozenDoesNothing) {
    SelectLevel();
    LoadPersons({PersonObject("Warm", {})});
    Person::Person* person = Find("Warm");
    ASSERT_NE(person, nullptr);
    person->ShatterFrozen();
    EXPECT_TRUE(person->IsAlive());
}

TEST_F(PersonTest, ABusShotNamingThePersonKillsItAndRunsItsFeedbackList) {
    SelectLevel();
    // The list holds one action, which throws an event carrying "Shown"; finding that event on the
    // bus proves that the list ran.
    nlohmann::json feedback = {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {"Shown"}}}}}}}};
    LoadPersons({PersonObject("Shot", {{"_OnKilledFeedBack", feedback}})});
    RecordBus();
    Person::Person* person = Find("Shot");
    ASSERT_NE(person, nullptr);
    // The shot is matched by its sender. The first is thrown in the name of the player and must
    // leave the person untouched.
    EventManager::ThrowEvent(EventManager::EventType::IsShot, Engine::GameObject::Find("Player"));
    EXPECT_TRUE(person->IsAlive()) << "another sender is not this person";
    EXPECT_FALSE(person->PersionAnimtor()->GetBool("KillBody"));
    EventManager::ThrowEvent(EventManager::EventType::IsShot, person->gameObject());
    EXPECT_FALSE(person->IsAlive());
    // DoFeedBack is not called in this test, so nothing but the bus shot can have set the flag.
    EXPECT_TRUE(person->PersionAnimtor()->GetBool("KillBody")) << "the bus shot plays the body kill itself";
    auto shown = std::find_if(busEvents.begin(), busEvents.end(), [](const EventManager::Event& ev) {
        return ev.eventType == EventManager::EventType::Custom && ev.parameters == std::vector<std::string>{"Shown"};
    });
    EXPECT_NE(shown, busEvents.end());
}

TEST_F(PersonTest, TheTargetZeroCheckAsksForGo3WithoutTargetsAndGoPlusTheNameWhenItIsNoTarget) {
    SelectLevel();
    auto* controller = LoadPersons({PersonObject("Bystander", {})});
    RecordBus();
    Person::Person* person = Find("Bystander");
    ASSERT_NE(person, nullptr);
    person->CheckTargetZero();
    // Now a target exists and it is another object, so the person asks for "Go" plus its own name.
    controller->RegisterTarget(Engine::GameObject::Find("Sun"));
    person->CheckTargetZero();
    // Once the person is a target itself, the third check throws nothing: three calls give two
    // events.
    controller->RegisterTarget(person->gameObject());
    person->CheckTargetZero();
    std::vector<std::vector<std::string>> customs;
    for (const auto& ev : busEvents)
        if (ev.eventType == EventManager::EventType::Custom) customs.push_back(ev.parameters);
    EXPECT_EQ(customs, (std::vector<std::vector<std::string>>{{"Go3"}, {"GoBystander"}}));
}

TEST_F(PersonTest, AModelListWhereNothingLoadsEndsWithoutAModelAndOneError) {
    SelectLevel();
    TestSupport::LogCapture& log = TestSupport::LogCapture::Get();
    // The error is announced before the load that raises it. The text names the last path of the
    // list, the point at which no candidate is left.
    log.Expect(Engine::LogType::Error, "Persons/Missing_B");
    LoadPersons({PersonObject("Ghost", {{"_prefabsPaths", {"Persons/Missing_A", "Persons/Missing_B"}}, {"_health", 7}})});
    Person::Person* person = Find("Ghost");
    ASSERT_NE(person, nullptr);
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->Model(), nullptr);
    // The rigidbody comes with the model, so code that handles a person has to allow for both
    // being null.
    EXPECT_EQ(person->Rigidbody(), nullptr);
    EXPECT_DOUBLE_EQ(person->BaseHealth(), 7.0) << "no model: the authored health stays";
    // Two paths fail but one error is logged, and the next check finds the person's name in it.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Ghost"));
}
