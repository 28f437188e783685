// A mission target's awareness on described missions: the player's missed shot heard near the head,
// caution and spotting with the HUD's warning list, braking and turning, alarms of every source, and the
// target's life as the level sees it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/time.hpp"
#include "game/npc/awareness/hearing.hpp"
#include "game/npc/awareness/person_target.hpp"
#include "game/npc/movement/movement.hpp"
#include "game/player/hud/hud_warnings.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace {

using Driver = TestSupport::Driver;
using WarningType = HUDWarnings::WarningType;
using State = Person::PersonTarget::AwarenessState;

// A movement behaviour that counts the stops it is asked for.
class CountingMovement final : public Person::Movement {
public:
    // Runs the real stop first and then counts, so the behaviour still acts as a Movement while a
    // test can tell one stop from two.
    void Disable() override {
        Movement::Disable();
        ++disables;
    }
    int disables = 0;
    // Passes straight on to Movement, so scene data can set the same fields; the counter is not
    // among them.
    static void Reflect(auto& t) { Movement::Reflect(t); }
};

// Builds a feedback with a single action that puts a bus event carrying `name` on the bus. Thrown
// below counts these events as Custom ones by their first parameter, so giving each feedback its
// own name tells them apart.
nlohmann::json Throw(const std::string& name) {
    return {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {name}}}}}}}};
}
// The same event shape as inside Throw, but bare, because a trigger compares against an event
// instead of running an action.
nlohmann::json CustomPattern(const std::string& name) { return {{"eventType", 8}, {"parameters", {name}}}; }

class AwarenessTest : public ShooterTests::ShooterTest {
protected:
    void SetUp() override {
        ShooterTest::SetUp();
        Engine::RegisterType<CountingMovement>("Tests.CountingMovement");
    }

    // A target at `position` facing +z: a free body without gravity, a person, an animator with the
    // "Caution" bool, the awareness with its fields, hearing, and a counting movement behaviour.
    static nlohmann::json Target(const std::string& name, Engine::Vector3 position, nlohmann::json fields = nlohmann::json::object(),
                                 float soundRadius = 4.0f) {
        // emplace adds a key only when it is absent, so a test that passes its own caution or
        // spotted feedback keeps it. The default names, such as "MarkCaution" for "Mark", are what
        // Thrown is asked for.
        fields.emplace("_onEnteredInCaution", Throw(name + "Caution"));
        fields.emplace("_onEnterdInSpotted", Throw(name + "Spotted"));
        nlohmann::json table = {{"parameters", {{{"name", "Caution"}, {"type", "bool"}}}},
                                {"defaultState", "Idle"},
                                {"states", {{{"name", "Idle"}, {"length", 1}, {"loop", true}}}}};
        // The body is not kinematic, so a test can give it a velocity and watch the braking, and
        // gravity is off so that it does not fall meanwhile.
        return {{"id", name},
                {"name", name},
                {"position", {position.x, position.y, position.z}},
                {"components",
                 {{{"type", "Engine.Rigidbody"}, {"fields", {{"isKinematic", false}, {"useGravity", false}}}},
                  {{"type", "Person.Person"}, {"fields", {{"_prefabsPaths", {"Persons/Man_A"}}}}},
                  {{"type", "Engine.Animator"}, {"fields", {{"table", table}}}},
                  {{"type", "Person.PersonTarget"}, {"fields", fields}},
                  {{"type", "Person.Hearing"}, {"fields", {{"_soundRadius", soundRadius}}}},
                  {{"type", "Tests.CountingMovement"}}}}};
    }

    static Person::PersonTarget* TargetOf(const std::string& name) {
        return Engine::GameObject::Find(name)->GetComponent<Person::PersonTarget>();
    }
    static int IdOf(const std::string& name) { return Engine::GameObject::Find(name)->GetInstanceID(); }
    static HUDWarnings* Warnings() { return LevelController::Instance()->HUD()->Warnings(); }
    // Warnings are matched by the instance id of the object, not by its name. The result is a
    // copy, so call this again after a change.
    static std::vector<HUDWarnings::Warning> WarningsOf(const std::string& name) {
        std::vector<HUDWarnings::Warning> out;
        for (const auto& w : Warnings()->Warnings())
            if (w.Id == IdOf(name)) out.push_back(w);
        return out;
    }
    // The emptiness check has to stand before the access to the first parameter, as bus events may
    // carry none.
    std::size_t Thrown(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& ev : busEvents)
            if (ev.eventType == EventManager::EventType::Custom && !ev.parameters.empty() && ev.parameters[0] == name) ++n;
        return n;
    }
};

TEST_F(AwarenessTest, TheHealthComesFromTheLevelsRequirementWithAFloorOfOne) {
    // The level asks Damage 200: an effective damage of 100.
    ASSERT_NE(Play({Target("Strong", {-10, 0, 40}, {{"_healthMultiplier", 2.5}}),
                    Target("Weak", {10, 0, 40}, {{"_healthMultiplier", 0.001}})}),
              nullptr);
    // 100 x 2.5 = 250, while the weak target's 100 x 0.001 = 0.1 is raised to the floor of 1.
    EXPECT_DOUBLE_EQ(Find("Strong")->BaseHealth(), 250.0);
    EXPECT_DOUBLE_EQ(Find("Weak")->BaseHealth(), 1.0);
}

TEST_F(AwarenessTest, AMissNearTheHeadGivesCautionTheTargetBrakesTurnsFromTwoSecondsAndIsSpottedAtFour) {
    // The height of -1.65 brings the heads to about the height of the shot line. Mark then stands
    // 3 m to the side of the point where the shot meets the wall, and Far 6 m, one inside and one
    // outside the default radius of 4 m.
    ASSERT_NE(Play({Wall("Wall", 30), Target("Mark", {3, -1.65f, 29.9f}), Target("Far", {-6, -1.65f, 29.9f})}), nullptr);
    RecordBus();
    Person::PersonTarget* target = TargetOf("Mark");
    Engine::Rigidbody* body = Engine::GameObject::Find("Mark")->GetComponent<Engine::Rigidbody>();
    const float headToMiss = Engine::Vector3::Distance(Find("Mark")->HeadHitCollider()->transform()->position(), {0, 0, 29.9f});
    ASSERT_NEAR(headToMiss, 3.0f, 0.05f);

    // Sets the baseline: with no alarm yet, a frame leaves the speed at 2. Without it, the slowing
    // measured later could come from ordinary drag.
    body->set_velocity({2, 0, 0});
    Driver::StepFrames(1, 0.02f);
    ASSERT_NEAR(body->velocity().x, 2.0f, 1e-4f) << "an unaware target is not braked";

    FireZoomed();
    ASSERT_EQ(missPoints.size(), 1u);
    EXPECT_EQ(target->State(), State::Caution);
    EXPECT_EQ(TargetOf("Far")->State(), State::None) << "6 m from the miss is beyond the 4 m radius";
    EXPECT_EQ(WarningsOf("Mark").size(), 1u);
    EXPECT_EQ(WarningsOf("Mark")[0].Type, WarningType::CautionMissed);
    EXPECT_EQ(Engine::GameObject::Find("Mark")->GetComponent<CountingMovement>()->disables, 1);
    EXPECT_TRUE(Engine::GameObject::Find("Mark")->GetComponent<Engine::Animator>()->GetBool("Caution"));
    EXPECT_EQ(Thrown("MarkCaution"), 1u);

    // The velocity is set anew so that exactly one braked frame is measured: 2 x (1 - 5 x 0.02) =
    // 1.8.
    body->set_velocity({2, 0, 0});
    Driver::StepFrames(1, 0.02f);
    EXPECT_NEAR(body->velocity().x, 2.0f * (1.0f - 5.0f * 0.02f), 1e-3f) << "braked at rate 5";

    // Taken after one frame in caution. The next 1.8 s bring the time to 1.82 s, still short of
    // the two seconds at which turning starts, so the rotation must not have changed.
    const Engine::Quaternion start = Engine::GameObject::Find("Mark")->transform()->rotation();
    Driver::StepSeconds(1.8f, 0.02f);  // 1.82 s in caution
    EXPECT_LT(Engine::Quaternion::Angle(start, Engine::GameObject::Find("Mark")->transform()->rotation()), 0.01f);
    // Now 2.22 s in caution, which leaves about 0.22 s of turning.
    Driver::StepSeconds(0.4f, 0.02f);
    const Engine::Vector3 forward = Engine::GameObject::Find("Mark")->transform()->forward();
    // The vector runs from Mark at (3, 29.9) to the player at the origin, on the ground plane.
    // Mark began facing +z, almost the opposite way.
    EXPECT_LT(Engine::Vector3::Angle(forward, Engine::Vector3{-3, 0, -29.9f}), 30.0f) << "most of the way round toward the player (it began 174 degrees off)";
    EXPECT_EQ(target->State(), State::Caution);

    Driver::StepSeconds(1.7f, 0.02f);  // 3.92 s
    EXPECT_EQ(target->State(), State::Caution);
    EXPECT_EQ(Thrown("MarkSpotted"), 0u);
    // Brings the time to 4.02 s. The two checks around this step pin the change to the span
    // between 3.92 and 4.02 s, so a different frame time would need new step lengths.
    Driver::StepSeconds(0.1f, 0.02f);
    EXPECT_EQ(target->State(), State::Spotted);
    ASSERT_EQ(WarningsOf("Mark").size(), 1u);
    EXPECT_EQ(WarningsOf("Mark")[0].Type, WarningType::Spotted) << "the same entry, retyped";
    EXPECT_EQ(Thrown("MarkSpotted"), 1u);
    EXPECT_FALSE(Engine::GameObject::Find("Mark")->GetComponent<Engine::Animator>()->GetBool("Caution"));
    // A timer of -1 means that no countdown is running; the running caution test below relies on
    // the same value.
    EXPECT_EQ(target->SpottedTimer(), -1.0f);
}

TEST_F(AwarenessTest, AMissExactlyAtTheRadiusIsHeardAndOneJustBeyondIsNot) {
    ASSERT_NE(Play({Target("Edge", {0, 0, 40}), Target("Beyond", {10, 0, 40})}), nullptr);
    for (const char* name : {"Edge", "Beyond"}) {
        // The point is measured from the head collider, not from the feet, because hearing
        // compares against the head. Calling the handler directly avoids a real shot, whose hit
        // point could not be placed to a centimetre.
        const Engine::Vector3 head = Find(name)->HeadHitCollider()->transform()->position();
        const float offset = std::string(name) == "Edge" ? 4.0f : 4.01f;
        Engine::GameObject::Find(name)->GetComponent<Person::Hearing>()->HandleShotMiss(head + Engine::Vector3{offset, 0, 0});
    }
    EXPECT_EQ(TargetOf("Edge")->State(), State::Caution);
    EXPECT_EQ(TargetOf("Beyond")->State(), State::None);
}

TEST_F(AwarenessTest, AlarmsFromEverySourceEscalateAsTheirKindsSay) {
    struct Case {
        const char* name;
        std::function<void(Person::PersonTarget&)> alarm;
        State state;
        WarningType warning;
        int disables;  // each change of state stops the behaviours again
    };
    // A first alarm leads from None to Caution and a second from Caution to Spotted, so two alarms
    // give Spotted and two stops. Fleeing is the exception: it enters Caution without stopping the
    // movement, hence 0.
    const Case cases[] = {
        {"two alarms in one frame", [](Person::PersonTarget& t) { t.HearSound(); t.FindBody(); }, State::Spotted, WarningType::Spotted, 2},
        {"a running caution keeps the behaviours", [](Person::PersonTarget& t) { t.StartFlee(); }, State::Caution, WarningType::CautionRunning, 0},
        {"damage", [](Person::PersonTarget&) { Find("T")->TakeDamage(1.0); }, State::Caution, WarningType::CautionDamage, 1},
        {"the message of a witness", [](Person::PersonTarget& t) { t.gameObject()->SendMessage("WitnessDeath"); }, State::Caution, WarningType::CautionKill, 1},
        {"two matching bus triggers", [](Person::PersonTarget&) { EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {"Alarm"}); }, State::Spotted, WarningType::Spotted, 2},
        {"one matching bus trigger", [](Person::PersonTarget&) { EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {"Bell"}); }, State::Caution, WarningType::CautionBody, 1},
        {"a bus event no trigger matches", [](Person::PersonTarget&) { EventManager::ThrowEvent(EventManager::EventType::Custom, nullptr, {"Other"}); }, State::None, WarningType::None, 0},
    };
    // "Alarm" stands in two entries, so one such event counts as two alarms and leads straight to
    // Spotted. "Bell" stands in one and leads to Caution with the warning type of that entry, and
    // "Other" matches nothing.
    const nlohmann::json triggers = {{{"TriggerEvent", CustomPattern("Alarm")}, {"WarningType", 2}},
                                     {{"TriggerEvent", CustomPattern("Bell")}, {"WarningType", 3}},
                                     {{"TriggerEvent", CustomPattern("Alarm")}, {"WarningType", 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Play({Target("T", {0, 0, 40}, {{"_increaseAwarenessTriggers", triggers}})}), nullptr);
        Person::PersonTarget* target = TargetOf("T");
        // Runs before any frame is stepped, so both alarms of a double case fall into the same
        // frame.
        c.alarm(*target);
        Driver::StepFrames(1, 0.02f);
        EXPECT_EQ(target->State(), c.state);
        const auto warnings = WarningsOf("T");
        if (c.warning == WarningType::None) {
            EXPECT_TRUE(warnings.empty());
        } else {
            // One entry even after two alarms: the second alarm retypes the existing warning
            // instead of adding another.
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].Type, c.warning);
        }
        EXPECT_EQ(Engine::GameObject::Find("T")->GetComponent<CountingMovement>()->disables, c.disables);
        // Every case loads the same mission with a target of the same name. The frames after the
        // unload let the old scene go before the next case looks up "T".
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        Driver::StepFrames(2);
    }
}

TEST_F(AwarenessTest, ARunningCautionNeitherBrakesNorCountsUntilAnotherAlarmSpotsIt) {
    ASSERT_NE(Play({Target("Runner", {0, 0, 40})}), nullptr);
    Person::PersonTarget* target = TargetOf("Runner");
    Engine::Rigidbody* body = Engine::GameObject::Find("Runner")->GetComponent<Engine::Rigidbody>();
    target->StartFlee();
    body->set_velocity({0, 0, 3});
    // Five seconds is longer than the four after which an ordinary caution becomes spotted, so
    // staying in Caution shows that fleeing starts no countdown.
    Driver::StepSeconds(5.0f, 0.02f);
    EXPECT_EQ(target->State(), State::Caution) << "no spotting timer runs";
    EXPECT_EQ(target->SpottedTimer(), -1.0f);
    EXPECT_NEAR(body->velocity().z, 3.0f, 1e-3f) << "a running target is not braked";
    // The second alarm takes effect at once, without a frame. The remembered type becomes that of
    // the damage, although the state is already Spotted.
    Find("Runner")->TakeDamage(1.0);
    EXPECT_EQ(target->State(), State::Spotted);
    EXPECT_EQ(target->CautionType(), WarningType::CautionDamage);
}

TEST_F(AwarenessTest, AnIgnoringTargetStaysUnawareButRemembersTheLatestAlarm) {
    ASSERT_NE(Play({Target("Calm", {0, 0, 40}, {{"_ignoreAwarenessLevel", true}})}), nullptr);
    Person::PersonTarget* target = TargetOf("Calm");
    // Three alarms would more than suffice to spot an ordinary target. Here they change only the
    // remembered type, and the last call, FindBody, wins.
    target->HearSound();
    target->DamageTaken();
    target->FindBody();
    EXPECT_EQ(target->State(), State::None);
    EXPECT_EQ(target->CautionType(), WarningType::CautionBody);
    EXPECT_TRUE(WarningsOf("Calm").empty());
    // Unlike the alarms, this message reaches the HUD even for an ignoring target, so the warning
    // and the state differ on purpose.
    target->gameObject()->SendMessage("SetCautionToMax");
    EXPECT_EQ(target->CautionType(), WarningType::Spotted);
    ASSERT_EQ(WarningsOf("Calm").size(), 1u) << "the HUD shows it spotted, the state stays";
    EXPECT_EQ(WarningsOf("Calm")[0].Type, WarningType::Spotted);
    EXPECT_EQ(target->State(), State::None);
}

TEST_F(AwarenessTest, AKillEliminatesTheTargetAndADestroyedLiveTargetIsRemoved) {
    ASSERT_NE(Play({Target("Killed", {-5, 0, 40}), Target("Gone", {5, 0, 40}), Target("KilledThenGone", {0, 0, 50})}), nullptr);
    std::vector<std::string> eliminated, removed;
    // The connections stay in local variables so that the subscriptions last through the kills and
    // the frame after them.
    Engine::Connection e = controller->TargetEliminated.Subscribe([&](Engine::GameObject* t, int) { eliminated.push_back(t->name()); });
    Engine::Connection r = controller->TargetRemoved.Subscribe([&](Engine::GameObject* t, int) { removed.push_back(t->name()); });
    ASSERT_EQ(controller->TargetList().size(), 3u) << "each registered on its first frame";
    // Gives the target a warning first; otherwise the empty list after the kill would prove
    // nothing.
    TargetOf("Killed")->HearSound();
    ASSERT_EQ(WarningsOf("Killed").size(), 1u);
    Find("Killed")->Kill();
    EXPECT_TRUE(WarningsOf("Killed").empty());
    EXPECT_TRUE(TargetOf("Killed")->Completed());
    // Killed and destroyed before the next frame, this target must be reported as eliminated and
    // not a second time as removed.
    Find("KilledThenGone")->Kill();
    Engine::Destroy(Engine::GameObject::Find("KilledThenGone"));
    Engine::Destroy(Engine::GameObject::Find("Gone"));
    // Destruction takes effect with the frame, so the removal of "Gone" can be checked only after
    // it.
    Driver::StepFrames(1);
    EXPECT_EQ(eliminated, (std::vector<std::string>{"Killed", "KilledThenGone"}));
    EXPECT_EQ(removed, (std::vector<std::string>{"Gone"}));
}

}  // namespace
