// How a person shows its hits: the hit reaction, the kill feedback (own or injected), the kill camera,
// the per-frame animator drive and the wall blood at the end of the fall.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/transform.hpp"
#include "framework/pool/simple_game_object_pool.hpp"
#include "game/mission/level_controller.hpp"
#include "game/state/parental/parental.hpp"
#include "game/state/quality/quality.hpp"
#include "tests/game/npc/person_fixture.hpp"
#include "tests/support/engine_driver.hpp"

using PersonTests::PersonTest;

namespace {

using PersonTests::RecordingFeedBack;

// DoFeedBack tells a head hit from a body hit by the node it is given, so the tests pass the hit
// colliders' own transforms.
Engine::Transform* BodyNode(Person::Person* person) { return person->BodyHitCollider()->transform(); }
Engine::Transform* HeadNode(Person::Person* person) { return person->HeadHitCollider()->transform(); }

// The tolerance is an absolute distance of a thousandth, used alike for positions, unit directions
// and velocities.
bool Near(Engine::Vector3 a, Engine::Vector3 b) { return Engine::Vector3::Distance(a, b) < 1e-3f; }

// Replaces every quality level's wall-effect and kill-hit limits while it lives, then puts them back.
class QualityLimits {
public:
    QualityLimits(int32_t wallFx, int32_t killHits) : quality_(App::Quality()), kept_(quality_->_levels) {
        std::vector<Quality::Level> levels = quality_->Levels();
        // Every level is changed, so the limits hold whichever level is the active one.
        for (Quality::Level& level : levels) {
            level._maxWallFX = wallFx;
            level._maxKillHits = killHits;
        }
        quality_->_levels = levels;
        // Writing the levels is not enough; ApplyLevel puts the new limits into force, and the
        // destructor needs it for the same reason.
        quality_->ApplyLevel();
    }
    ~QualityLimits() {
        quality_->_levels = kept_;
        quality_->ApplyLevel();
    }
    // A copy would put the kept limits back when it is destroyed, while the first object still
    // expects its own to hold.
    QualityLimits(const QualityLimits&) = delete;
    QualityLimits& operator=(const QualityLimits&) = delete;

private:
    // Has to stay declared before kept_: members are initialised in the order of declaration, and
    // kept_ is read through this pointer.
    Quality* quality_;
    std::vector<Quality::Level> kept_;
};

}  // namespace

class PersonFeedbackTest : public PersonTest {
protected:
    // One person "Hans" of the man model holding a thrown-off piece in each hand.
    Person::Person* LoadHans(nlohmann::json fields = nlohmann::json::object()) {
        nlohmann::json hands = {{"_attachToLeftHandResourcePath", "Persons/Phone"},
                                {"_attachToRightHandResourcePath", "Persons/Phone"}};
        // Replaces any "_attachments" the caller passed in; the other fields are kept.
        fields["_attachments"] = hands;
        controller = LoadPersons({PersonObject("Hans", fields)});
        // The pools get fixed sizes here, after loading, so these tests do not hang on the quality
        // level. One kill effect fits, and four wall effects leave room for the blood decal and
        // the wall blood.
        controller->KillHitPool()->set_MaxObjects(1);
        controller->WallFXPool()->set_MaxObjects(4);
        return Find("Hans");
    }
    // Set by LoadHans, or by the test itself when it loads other persons; null before that.
    MissionTests::RecordingLevelController* controller = nullptr;
};

TEST_F(PersonFeedbackTest, AHitReactionPlaysTheTriggerBleedsAndFlinchesForTheReactionTime) {
    SelectLevel();
    Person::Person* hans = LoadHans();
    ASSERT_NE(hans, nullptr);
    // Damage and its display are separate calls, damage first. 50 - 10 = 40 leaves Hans alive, so
    // DoFeedBack plays a hit and not a kill.
    ASSERT_FALSE(hans->TakeDamages(10.0, false, false));
    // Drops the message sent by TakeDamages, so that the list below holds the reaction's two
    // messages alone.
    Recorder(hans)->heard.clear();
    const Engine::Vector3 point{0.1f, 1.2f, 0.05f}, direction{0, 0, -1};
    hans->DoFeedBack(point, direction, BodyNode(hans));
    EXPECT_TRUE(hans->PersionAnimtor()->GetBool("HitBody"));
    Engine::GameObject* blood = Engine::GameObject::Find("BloodHit(Clone)");
    ASSERT_NE(blood, nullptr);
    // The blood becomes a sibling of the hit node, not its child, so it moves with the body part
    // but does not take on the collider node's own scale.
    EXPECT_EQ(blood->transform()->parent(), BodyNode(hans)->parent());
    EXPECT_TRUE(Near(blood->transform()->position(), point));
    EXPECT_TRUE(Near(blood->transform()->forward(), direction));

    // Steps past the reaction time of 1 s, so that its end is heard too.
    TestSupport::Driver::StepSeconds(1.5f);
    const auto& heard = Recorder(hans)->heard;
    ASSERT_EQ(Recorder(hans)->Messages(), (std::vector<std::string>{"DamageHit", "DamageHitEnded"}));
    // The end is noticed on a frame, so it may come up to one frame off the full second.
    EXPECT_NEAR(heard[1].time - heard[0].time, 1.0f, TestSupport::Driver::kFrame + 1e-4f);

    // No new damage is dealt: the node alone turns the same call into a head hit.
    hans->DoFeedBack(point, direction, HeadNode(hans));
    EXPECT_TRUE(hans->PersionAnimtor()->GetBool("HitHead"));
}

TEST_F(PersonFeedbackTest, WithABodyMultiplierOtherThanOneOnlyHeadHitsBleed) {
    SelectLevel();
    // The hit of 10 is not lethal with or without the 0.5, so both calls below show hits on a
    // living person.
    Person::Person* hans = LoadHans({{"_bodyShotDamageMultiplier", 0.5}});
    ASSERT_FALSE(hans->TakeDamages(10.0, false, false));
    hans->DoFeedBack({}, {0, 0, 1}, BodyNode(hans));
    EXPECT_TRUE(hans->PersionAnimtor()->GetBool("HitBody"));
    EXPECT_EQ(Engine::GameObject::Find("BloodHit(Clone)"), nullptr);
    hans->DoFeedBack({}, {0, 0, 1}, HeadNode(hans));
    // Nothing was found after the body hit, so this blood can only come from the head hit.
    EXPECT_NE(Engine::GameObject::Find("BloodHit(Clone)"), nullptr);
}

TEST_F(PersonFeedbackTest, TheKillFeedbackRunsOnceThrowsTheHandsOffPlacesTheEffectsAndTurnsCollidersToTriggers) {
    SelectLevel();
    nlohmann::json shown = {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {"Shown"}}}}}}}};
    Person::Person* hans = LoadHans({{"_OnKilledFeedBack", shown}, {"_attachmentLeaveSpeed", 4}});
    ASSERT_NE(hans, nullptr);
    Engine::GameObject* left = hans->LeftHandAttachmentInstance();
    Engine::GameObject* right = hans->RightHandAttachmentInstance();
    ASSERT_TRUE(left && right);
    // A Ref turns false once its object is destroyed, which a plain pointer cannot tell. The plain
    // pointers below are used while the objects still exist, the Refs after the delay.
    Engine::Ref<Engine::GameObject> leftRef = left, rightRef = right;
    Engine::Ref<Engine::GameObject> thrownRef = left->transform()->GetChild(0)->gameObject();
    // Taken before the kill, because the throw detaches the piece and GetChild(0) would no longer
    // lead to it.
    Engine::GameObject* thrown = left->transform()->GetChild(0)->gameObject();
    Engine::GameObject* rightThrown = right->transform()->GetChild(0)->gameObject();

    RecordBus();
    std::vector<std::string> order;
    Engine::Connection killedFeedback = hans->FeedbackKilled.Subscribe([&] {
        order.push_back("FeedbackKilled");
        // Looks at the bus from inside the callback: an event already there would add a second
        // entry to order and fail the comparison below.
        for (const auto& ev : busEvents)
            if (ev.eventType == EventManager::EventType::Custom) order.push_back("list ran too early");
    });
    ASSERT_TRUE(hans->TakeDamages(100.0, false, false));
    hans->DoFeedBack({0, 1, 0}, {0, 0, -1}, BodyNode(hans));
    // The second call must change nothing. A repeat would show as a second "FeedbackKilled", a
    // second "Shown" event or a second wall effect.
    hans->DoFeedBack({0, 1, 0}, {0, 0, -1}, BodyNode(hans));

    Engine::Animator* animator = hans->PersionAnimtor();
    EXPECT_TRUE(animator->GetBool("Texting"));
    EXPECT_TRUE(animator->GetBool("KillBody"));
    EXPECT_FALSE(animator->GetBool("Aim"));
    EXPECT_EQ(order, std::vector<std::string>{"FeedbackKilled"}) << "once, before its list";
    int shownCount = 0;
    // Adds a comparison's result, 1 or 0, and so counts the custom events.
    for (const auto& ev : busEvents) shownCount += ev.eventType == EventManager::EventType::Custom;
    EXPECT_EQ(shownCount, 1);

    EXPECT_EQ(thrown->transform()->parent(), nullptr);
    Engine::Rigidbody* body = thrown->GetComponent<Engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    // Read in the same frame as the throw, so the authored leave speed of 4 should still be almost
    // whole.
    EXPECT_GT(body->velocity().magnitude(), 3.9f);
    // The throw may go sideways or up, but not into the ground.
    EXPECT_GE(body->velocity().y, 0.0f);
    EXPECT_EQ(rightThrown->transform()->parent(), nullptr) << "the right hand's piece too";
    EXPECT_NE(rightThrown->GetComponent<Engine::Rigidbody>(), nullptr);

    for (Engine::Collider* collider : hans->gameObject()->GetComponentsInChildren<Engine::Collider>(true))
        EXPECT_TRUE(collider->isTrigger()) << collider->gameObject()->name();
    EXPECT_EQ(controller->KillHitPool()->count(), 1);
    // The pool has room for four, so a count of 1 also shows that the second call placed no decal.
    EXPECT_EQ(controller->WallFXPool()->count(), 1) << "the blood decal";

    // The two waits enclose the delay: the pieces are still there at 4.5 s and gone at 5.5 s.
    TestSupport::Driver::StepSeconds(4.5f);
    EXPECT_TRUE(leftRef && rightRef);
    TestSupport::Driver::StepSeconds(1.0f);
    EXPECT_FALSE(leftRef || rightRef) << "destroyed five seconds after the throw";
    // The piece has no parent any more, so it does not go through the hierarchy; it has to be
    // destroyed along with the attachment explicitly.
    EXPECT_FALSE(thrownRef) << "the thrown piece goes with its attachment";
}

TEST_F(PersonFeedbackTest, KeepingTheMainColliderActiveMakesOnlyItATrigger) {
    SelectLevel();
    Person::Person* hans = LoadHans({{"_keepColliderActiveAfterDeath", true}});
    ASSERT_TRUE(hans->TakeDamages(100.0, false, false));
    hans->DoFeedBack({}, {0, 0, 1}, BodyNode(hans));
    EXPECT_TRUE(hans->MainCollider()->isTrigger());
    // Without the field the kill turns all the colliders into triggers; with it the body's hit
    // collider stays solid.
    EXPECT_FALSE(hans->BodyHitCollider()->isTrigger());
}

TEST_F(PersonFeedbackTest, AnInjectedFeedbackTakesTheDeathInsteadOfTheAnimatorYetTheRestHappens) {
    SelectLevel();
    Person::Person* hans = LoadHans();
    // Lives on the stack while the person holds a pointer to it, hence the UninjectFeedback at the
    // end of the test.
    RecordingFeedBack ragdoll;
    hans->InjectFeedback(&ragdoll);
    // Initialised on injection, long before there is a death to show.
    EXPECT_EQ(ragdoll.initialized, 1);
    Engine::GameObject* left = hans->LeftHandAttachmentInstance();
    Engine::GameObject* thrown = left->transform()->GetChild(0)->gameObject();
    ASSERT_TRUE(hans->TakeDamages(100.0, true, false));
    hans->DoFeedBack({0, 1.6f, 0}, {1, 0, 0}, HeadNode(hans));
    // The kill reaches the injected feedback once, with direction, point and hit node handed on
    // unchanged.
    ASSERT_EQ(ragdoll.kills.size(), 1u);
    EXPECT_TRUE(Near(ragdoll.kills[0].direction, {1, 0, 0}));
    EXPECT_TRUE(Near(ragdoll.kills[0].point, {0, 1.6f, 0}));
    EXPECT_EQ(ragdoll.kills[0].node, HeadNode(hans));
    EXPECT_FALSE(hans->PersionAnimtor()->GetBool("KillHead"));
    // Set in the animator's own death, so a false here shows that the whole animator branch was
    // left out and not just the kill flag.
    EXPECT_FALSE(hans->PersionAnimtor()->GetBool("Texting"));
    EXPECT_EQ(thrown->transform()->parent(), nullptr);
    EXPECT_EQ(controller->KillHitPool()->count(), 1);
    hans->UninjectFeedback(&ragdoll);
}

TEST_F(PersonFeedbackTest, AFeedbackRefusedByThePersonIsNeitherKeptNorInitialised) {
    SelectLevel();
    Person::Person* hans = LoadHans({{"_canUseCustomFeedback", false}});
    RecordingFeedBack ragdoll;
    hans->InjectFeedback(&ragdoll);
    // The person refuses at injection, so there is nothing to remove later and the kill takes the
    // usual animator path.
    EXPECT_EQ(ragdoll.initialized, 0);
    ASSERT_TRUE(hans->TakeDamages(100.0, false, false));
    hans->DoFeedBack({}, {0, 0, 1}, BodyNode(hans));
    EXPECT_TRUE(ragdoll.kills.empty());
    EXPECT_TRUE(hans->PersionAnimtor()->GetBool("KillBody"));
}

TEST_F(PersonFeedbackTest, OnTheKillCameraTheKillUsesItsEffectRestoresSpeedAndTheKeptVelocityForThreeFrames) {
    SelectLevel();
    Person::Person* hans = LoadHans();
    Engine::Rigidbody* body = hans->Rigidbody();
    const Engine::Vector3 running{2, 0, 0};
    // The velocity has to be set before the kill camera starts, since that is the speed the person
    // keeps and later restores.
    body->set_velocity(running);
    hans->SetIsOnKillCam(true);
    TestSupport::Driver::StepFrames(1);
    EXPECT_FLOAT_EQ(hans->PersionAnimtor()->speed(), 0.5f);
    // From rest, one frame toward the kept speed with the kill camera's smoothing of 10.
    EXPECT_NEAR(hans->PersionAnimtor()->GetFloat("Speed"), running.magnitude() * 10.0f * TestSupport::Driver::kFrame,
                1e-3f);
    EXPECT_TRUE(Near(body->velocity(), {})) << "held still until the kill feedback";

    ASSERT_TRUE(hans->TakeDamages(100.0, false, false));
    hans->DoFeedBack({}, {0, 0, 1}, BodyNode(hans));
    // The feedback ends the half speed of the kill camera; the damage before it is not what is
    // checked here.
    EXPECT_FLOAT_EQ(hans->PersionAnimtor()->speed(), 1.0f);
    EXPECT_NE(Engine::GameObject::Find("KillCamHit(Clone)"), nullptr);
    // The restore's first setting comes at once, before the feedback puts the body to sleep; the next
    // two frames set it again.
    for (int frame = 0; frame < 2; ++frame) {
        // Cleared before the step, so that a velocity found afterwards can only have been set
        // again during that frame.
        body->set_velocity({});
        TestSupport::Driver::StepFrames(1);
        EXPECT_TRUE(Near(body->velocity(), running)) << "frame " << frame + 1;
    }
    body->set_velocity({});
    TestSupport::Driver::StepFrames(1);
    // The setting inside DoFeedBack and the two frames above make three, so this cleared velocity
    // stays at zero.
    EXPECT_TRUE(Near(body->velocity(), {})) << "three frames, then the restore ends";
}

TEST_F(PersonFeedbackTest, TheAnimatorSpeedFollowsTheBodyAndIdlesNeedANonZeroMinimum) {
    SelectLevel();
    controller = LoadPersons({PersonObject("Still", {{"_enabledIdles", {"Idle1"}}}),
                              PersonObject("Fidget", {{"_enabledIdles", {"Idle1"}}, {"_idleChangeMinTime", 0.5},
                                                      {"_idleChangeMaxTime", 0.5}}),
                              PersonObject("Walker", {{"_animationSpeed", 0.5}})});
    Person::Person* still = Find("Still");
    Person::Person* fidget = Find("Fidget");
    ASSERT_TRUE(still && fidget);
    for (Person::Person* p : {still, fidget}) {
        // A kinematic body is not moved by forces, so both persons stand still and are free to
        // idle.
        p->Rigidbody()->set_isKinematic(true);
        p->PersionAnimtor()->set_recording(true);
    }
    TestSupport::Driver::StepSeconds(4.0f);
    auto entered = [](Person::Person* p) {
        int n = 0;
        for (const auto& line : p->PersionAnimtor()->recorded()) n += line == "enter Idle1";
        return n;
    };
    EXPECT_EQ(entered(still), 0) << "a minimum of 0 switches idle variations off";
    // 4 s hold eight waits of 0.5 s; two entries are enough, as the idle itself also takes time.
    EXPECT_GE(entered(fidget), 2);

    Person::Person* walker = Find("Walker");
    Briefing()->OnStartMission();
    TestSupport::Driver::StepFrames(1);
    walker->Rigidbody()->set_velocity({0.8f, 0, 0});
    // One frame exactly, because the expected value is a single smoothing step from rest. The goal
    // is 0.8 * 0.5 = 0.4, and a second frame would already bring it closer.
    TestSupport::Driver::StepFrames(1);
    float speed = walker->PersionAnimtor()->GetFloat("Speed");
    EXPECT_NEAR(speed, 0.4f * 20.0f * TestSupport::Driver::kFrame, 1e-3f)
        << "smoothed with factor 20 toward the body's speed times the animation speed";
}

TEST_F(PersonFeedbackTest, ColliderScalesOfZeroLeaveTheHitCollidersAsAuthored) {
    SelectLevel();
    Person::Person* hans = LoadHans();
    Engine::Vector3 authored = HeadNode(hans)->localScale();
    hans->UpdateColliders();
    EXPECT_TRUE(Near(HeadNode(hans)->localScale(), authored));
    // Persons already loaded take the new scale from the controller at once; no UpdateColliders
    // call is needed here.
    controller->SetScalePersonHeadCollider(2.0f);
    EXPECT_TRUE(Near(HeadNode(hans)->localScale(), {2, 2, 2}));
}

TEST_F(PersonFeedbackTest, TheEndOfTheFallClearsDyingAndMarksTheWallATenthOfASecondLater) {
    SelectLevel();
    // A quality without wall effects would suppress the blood this test waits for, so the
    // condition is checked first.
    ASSERT_GE(App::Quality()->MaxWallFx(), 1);
    Person::Person* hans = LoadHans();
    ASSERT_TRUE(hans->TakeDamages(100.0, false, false));
    hans->DoFeedBack({0, 1, 0}, {0, 0, -1}, BodyNode(hans));
    Engine::GameObject* kill = Engine::GameObject::Find("BloodHit(Clone)");
    ASSERT_NE(kill, nullptr);
    EXPECT_TRUE(hans->Dying());
    // Called by hand in place of the animation reaching its end. It clears Dying at once but
    // leaves the wall blood for later.
    hans->Model()->OnFallEnded();
    EXPECT_FALSE(hans->Dying());
    EXPECT_EQ(Engine::GameObject::Find("WallBlood(Clone)"), nullptr);
    // Twice the delay of a tenth of a second, so the mark is there whichever frame it falls on.
    TestSupport::Driver::StepSeconds(0.2f);
    Engine::GameObject* wall = Engine::GameObject::Find("WallBlood(Clone)");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(Near(wall->transform()->position(), kill->transform()->position()));
    // The quarter turn is multiplied on the right, so it is about the kill effect's own x axis,
    // not the world's.
    Engine::Quaternion expected = kill->transform()->rotation() * Engine::Quaternion::Euler(90, 0, 0);
    // Compared by angle, since a quaternion and its negative describe the same rotation.
    EXPECT_LT(Engine::Quaternion::Angle(wall->transform()->rotation(), expected), 0.1f);
}

TEST_F(PersonFeedbackTest, KillEffectsBeyondTheQualitysLimitDestroyTheOldest) {
    SelectLevel();
    QualityLimits limits(4, 2);
    // Loaded without LoadHans, which would set the kill pool to 1 and hide the quality's limit of
    // 2.
    controller = LoadPersons({PersonObject("First", {}), PersonObject("Second", {}), PersonObject("Third", {})});
    std::vector<Engine::Ref<Engine::GameObject>> effects;
    for (const char* name : {"First", "Second", "Third"}) {
        Person::Person* person = Find(name);
        ASSERT_NE(person, nullptr) << name;
        ASSERT_TRUE(person->TakeDamages(100.0, false, false));
        person->DoFeedBack({0, 1, 0}, {0, 0, -1}, BodyNode(person));
        // Searched under this person's own body part: the effects share one name, and a search of
        // the whole scene could return another person's.
        Engine::Transform* placed = BodyNode(person)->parent()->Find("BloodHit(Clone)");
        ASSERT_NE(placed, nullptr) << name;
        effects.emplace_back(placed->gameObject());
    }
    // Lets the destruction of the surplus effect take effect before the Refs are read.
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(controller->KillHitPool()->count(), 2);
    EXPECT_FALSE(effects[0]) << "the oldest goes";
    EXPECT_TRUE(effects[1] && effects[2]);
}

TEST_F(PersonFeedbackTest, NoWallBloodWhenTheQualityAllowsNoneOrTheLevelDisablesIt) {
    struct Case {
        const char* name;
        int32_t maxWallFx;
        bool disableWallBlood;
    };
    // Each case closes one way and leaves the other open, so each check is shown to be enough on
    // its own.
    for (Case c : {Case{"level disables it", 4, true}, Case{"no wall effects", 0, false}}) {
        SCOPED_TRACE(c.name);
        SelectLevel();
        // Made anew per case; the limits are put back at the end of the loop body, before the next
        // case keeps them again.
        QualityLimits limits(c.maxWallFx, 2);
        const std::string name = std::string("Fallen") + (c.disableWallBlood ? "D" : "Q");
        controller = LoadPersons({PersonObject(name, {})}, {{"_disableWallBlood", c.disableWallBlood}});
        // Room in the pool, so that only the person's own check can keep the wall clean.
        controller->WallFXPool()->set_MaxObjects(4);
        Person::Person* person = Find(name);
        ASSERT_NE(person, nullptr);
        ASSERT_TRUE(person->TakeDamages(100.0, false, false));
        person->DoFeedBack({0, 1, 0}, {0, 0, -1}, BodyNode(person));
        person->Model()->OnFallEnded();
        EXPECT_FALSE(person->Dying()) << "the fall still ends";
        // Well past the tenth of a second after which the mark would otherwise appear.
        TestSupport::Driver::StepSeconds(0.5f);
        EXPECT_EQ(Engine::GameObject::Find("WallBlood(Clone)"), nullptr);
        // The decal placed by the kill itself is still there in both cases; the two settings hold
        // back the mark at the end of the fall.
        EXPECT_EQ(controller->WallFXPool()->count(), 1) << "the blood decal alone";
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(3);
    }
}
