/*
 * Plays out mods that react to events in a mission: the explosion after a kill, the freeze, the
 * kill streak's pay, the fast reload and slow motion. A test gives the player a copy of a mod,
 * starts a level with chosen people, and then raises the shooter's or controller's events itself.
 * Chance is scripted through the inherited draws queue, from which each roll takes one value, so
 * its remaining size shows whether a roll took place. Effects that come later are reached by
 * stepping frames, which makes the order of event, state change and step part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderer.hpp"
#include "framework/time/game_time.hpp"
#include "game/npc/attack/tournament_target_face.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/feedback/explosion.hpp"
#include "tests/mods/kinds_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ModTests {
namespace {

using namespace Player::Mod;
using LevelState = LevelController::LevelState;
using HitInfo = Player::Weapon::HitInfo;

class KindsEventsTest : public KindsMissionTest {
protected:
    static ::Person::Person* Person(const std::string& name) { return PersonTests::PersonTest::Find(name); }
    // The first hit of a shot on the person; killed when the hit killed it.
    static std::vector<HitInfo> HitOn(::Person::Person* person, bool killed) {
        // Person and killed flag are the two fields set here; the rest of the hit keeps its
        // defaults.
        HitInfo hit;
        hit.Person = person;
        hit.Killed = killed;
        return {hit};
    }
    void Kill(::Person::Person* person) {
        // The damage comes before the event, so a mod hearing of the hit finds the person already
        // dead. Swapping the two would announce a kill that has not happened yet.
        person->TakeDamages(1000.0, false, false);
        shooter->ShotHit.Invoke(HitOn(person, true));
    }
    // Blast templates that kill nothing (radius 0); every blast made from them counts.
    Engine::GameObject* BlastTemplate(const std::string& name) {
        Engine::GameObject* blast = Engine::GameObject::Create(name);
        blast->AddComponent<::Person::Explosion>();
        return blast;
    }
    static int Blasts(const std::string& name) {
        int count = 0;
        for (auto* explosion : Engine::FindObjectsOfType<::Person::Explosion>())
            if (explosion->gameObject()->name().rfind(name, 0) == 0) ++count;
        // The template is found by the search too: a template and two blasts count as 3 and give
        // 2. Without a template of that name the answer would be -1.
        return count - 1;  // the template itself
    }
};

TEST_F(KindsEventsTest, ABodyBlowNeverExplodesABomberOrANonTournamentPersonAndAWoundKeepsAPendingExplosion) {
    BodyBlowMod body;
    Own(body, 1);
    auto* controller = PlayLevel({Target("Bomber", 0, true), PersonObject("Civilian", {}), Target("Rifleman"), Target("Other")});
    ASSERT_NE(controller, nullptr);
    // A draw of 0 wins the roll, so a kill that did roll would set the explosion and also shorten
    // the queue. The two values leave both signs visible.
    draws = {0.0f, 0.0f};
    Kill(Person("Bomber"));
    EXPECT_FALSE(body.MustExplode());
    Kill(Person("Civilian"));
    EXPECT_FALSE(body.MustExplode());
    EXPECT_EQ(draws.size(), 2u) << "neither kill rolled";

    // This is the first kill here that may roll; it takes one of the two zeros and wins.
    Kill(Person("Rifleman"));
    EXPECT_TRUE(body.MustExplode());
    shooter->ShotHit.Invoke(HitOn(Person("Other"), false));
    EXPECT_TRUE(body.MustExplode()) << "a wound leaves the pending explosion in place";
    // A hit on nobody is treated differently from a wound: it clears the pending explosion,
    // although no other kill has taken place.
    shooter->ShotHit.Invoke(HitOn(nullptr, false));
    EXPECT_FALSE(body.MustExplode()) << "a first hit without a person drops it";
}

TEST_F(KindsEventsTest, ABodyBlowKillThatStartsTheKillCameraExplodesNextFrameAndPushesAfterTheKillCameraEnds) {
    BodyBlowMod body;
    body._explosionGroundPrefab = BlastTemplate("GroundBlast");
    body._explosionAirPrefab = BlastTemplate("AirBlast");
    Own(body, 1);
    auto* controller = PlayLevel({Target("Flyer", static_cast<int>(TournamentTargetType::JetpackMan))});
    ASSERT_NE(controller, nullptr);
    FeedbackLog feedback(body);
    // A draw equal to the chance still wins here, unlike for slow motion, where it fails.
    draws = {0.2f};  // equal to the level-1 chance
    Kill(Person("Flyer"));
    // The state changes in the same frame as the kill, so the kill camera is already running when
    // the explosion comes up on the next frame.
    controller->SetState(LevelState::KillCam);
    EXPECT_EQ(Blasts("AirBlast"), 0);
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(Blasts("AirBlast"), 1) << "a flying target gets the air blast";
    EXPECT_EQ(Blasts("GroundBlast"), 0);
    // Three more frames without feedback show that the push is not simply delayed by some frames
    // but held back until the event below.
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(feedback.lines.empty()) << "the push waits for the kill camera";
    EventManager::ThrowEvent(EventManager::EventType::KillCamEnded);
    // No frame is stepped after the event, so the feedback has to be given while the event is
    // being handled.
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"show true"}));
    EXPECT_FALSE(body.MustExplode());
}

TEST_F(KindsEventsTest, ABodyBlowWhoseTargetIsGoneStopsWithItsError) {
    BodyBlowMod body;
    body._explosionGroundPrefab = BlastTemplate("GroundBlast");
    Own(body, 1);
    ASSERT_NE(PlayLevel({Target("Rifleman")}), nullptr);
    draws = {0.0f};
    Kill(Person("Rifleman"));
    // The target is destroyed at once, after the roll was won but before the next frame in which
    // the explosion would run.
    Engine::DestroyImmediate(Person("Rifleman")->gameObject());
    // The expected error is announced before the frames are stepped, because it is logged during
    // them.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "BodyBlowMod : Tried to explode but _targetHit is null !");
    TestSupport::Driver::StepFrames(2);
    EXPECT_EQ(Blasts("GroundBlast"), 0);
}

TEST_F(KindsEventsTest, NoFreezeIsRolledDuringTheKillCameraAndTheNextHitKillsAFrozenPersonWithoutARoll) {
    FreezeShotMod freeze;
    Own(freeze, 1);
    auto* controller = PlayLevel({Target("Ice"), Target("Late")});
    ASSERT_NE(controller, nullptr);
    ::Person::Person* ice = Person("Ice");
    // The first draw decides the first hit. The 0 behind it would win any further roll, so it
    // stays in the queue as proof that none was made.
    draws = {0.3f, 0.0f};
    ice->TakeDamages(1000.0, false, false);
    EXPECT_TRUE(ice->IsFrozen());
    ASSERT_EQ(draws.size(), 1u);
    // One point of damage is enough here: a frozen person dies from the next hit whatever its
    // strength, and the freeze chance is not asked again.
    ice->TakeDamages(1.0, false, false);
    EXPECT_FALSE(ice->IsAlive());
    EXPECT_EQ(draws.size(), 1u) << "the second hit did not roll";

    // The kill camera has to be on before the second person is hit. The winning 0 is still
    // waiting, so an unwanted roll would freeze him.
    controller->SetState(LevelState::KillCam);
    ::Person::Person* late = Person("Late");
    late->TakeDamages(1000.0, false, false);
    EXPECT_FALSE(late->IsFrozen());
    EXPECT_EQ(draws.size(), 1u);
}

TEST_F(KindsEventsTest, AFrozenTargetStiffensAndTakesTheTintFrameByFrame) {
    Engine::LayerMask::SetLayerName(9, "People");
    FreezeShotMod freeze;
    freeze._freezeTiming = 0.5f;
    freeze._freezeTintColor = {0, 0, 1, 1};
    freeze._freezeShader = "Ice";
    Own(freeze, 20);
    ASSERT_NE(PlayLevel({Target("Ice")}), nullptr);
    ::Person::Person* ice = Person("Ice");
    Engine::GameObject* skin = Engine::GameObject::Create("Skin");
    skin->transform()->SetParent(ice->transform(), false);
    skin->set_layer(9);
    auto* renderer = skin->AddComponent<Engine::SkinnedMeshRenderer>();
    auto material = std::make_shared<Engine::Material>();
    material->SetColor("_Color", {1, 1, 1, 1});
    renderer->materials.push_back(material);
    // An animator the person already has is preferred, and one is added just when there is none,
    // so the speed is read from the animator that a search below the person finds.
    Engine::Animator* animator = ice->gameObject()->GetComponentInChildren<Engine::Animator>();
    if (!animator) animator = skin->AddComponent<Engine::Animator>();
    animator->set_speed(1.0f);

    draws = {0.0f};
    ice->TakeDamages(1000.0, false, false);
    ASSERT_TRUE(ice->IsFrozen());
    TestSupport::Driver::StepFrames(1);  // the freeze applies a frame later
    EXPECT_EQ(material->shader(), "Ice");
    ASSERT_TRUE(freeze.FrozenTargets() && freeze.FrozenTargets()->size() == 1u);

    // The starting values are read after the freeze has been applied, so the loop does not depend
    // on what that first frame did to them.
    float speed = animator->speed();
    Engine::Color color = material->GetColor("_Color");
    float elapsed = freeze.FrozenTargets()->front().second.CurTime;
    for (int frame = 0; frame < 4; ++frame) {
        TestSupport::Driver::StepFrames(1);
        // The share of time is taken before this frame's time is added, and the changes build on
        // the previous frame's result. With 0.1 s elapsed of 0.5 s, t is 0.2: the speed is
        // multiplied by 0.8 and the colour moves 0.4 of the remaining way to the tint.
        const float t = elapsed / 0.5f;
        speed *= 1.0f - t;
        color = Engine::Color::Lerp(color, {0, 0, 1, 1}, 2.0f * t);
        // The time is added last; adding it before t is computed would put the expected values one
        // frame ahead of the mod.
        elapsed += TestSupport::Driver::kFrame;
        EXPECT_NEAR(animator->speed(), speed, 1e-4f) << "frame " << frame;
        EXPECT_NEAR(material->GetColor("_Color").b, color.b, 1e-4f);
        EXPECT_NEAR(material->GetColor("_Color").r, color.r, 1e-4f) << "frame " << frame;
    }
    EXPECT_LT(material->GetColor("_Color").r, 1.0f);
    // Together with the frames already stepped, 0.6 s is well past the freeze time of 0.5 s.
    TestSupport::Driver::StepSeconds(0.6f);
    EXPECT_TRUE(freeze.FrozenTargets()->empty()) << "the entry leaves once its time has run out";
}

TEST_F(KindsEventsTest, AFreezeWhoseTargetIsDestroyedBeforeItAppliesSkipsIt) {
    FreezeShotMod freeze;
    Own(freeze, 1);
    ASSERT_NE(PlayLevel({Target("Ice")}), nullptr);
    ::Person::Person* ice = Person("Ice");
    draws = {0.0f};
    ice->TakeDamages(1000.0, false, false);
    // The freeze has been won but is applied a frame later, so the person disappears exactly in
    // between.
    Engine::DestroyImmediate(ice->gameObject());
    TestSupport::Driver::StepFrames(2);
    // The table must exist even though nothing was frozen; what is skipped is the entry, not the
    // table.
    ASSERT_TRUE(freeze.FrozenTargets());
    EXPECT_TRUE(freeze.FrozenTargets()->empty());
}

TEST_F(KindsEventsTest, AFreezeWonBeforeTheFreezeTaskMadeItsTableRegistersInATableMadeThenWhichTheTaskKeeps) {
    FreezeShotMod freeze;
    Own(freeze, 1);
    // The last argument holds play back, so the freeze task has not run yet when the freeze is
    // won. StartPlay starts it further down.
    ASSERT_NE(PlayLevel({Target("Early")}, true, false), nullptr);
    ::Person::Person* early = Person("Early");
    draws = {0.0f};
    // The roll is called directly instead of through damage, and its answer tells that the freeze
    // was won.
    ASSERT_TRUE(freeze.RollFreezeChance(*early));
    TestSupport::Driver::StepFrames(1);
    ASSERT_TRUE(freeze.FrozenTargets());
    ASSERT_EQ(freeze.FrozenTargets()->size(), 1u);
    StartPlay();
    TestSupport::Driver::StepFrames(2);
    ASSERT_TRUE(freeze.FrozenTargets());
    // If the starting task replaced the table with a new one, the entry registered earlier would
    // be lost and the size would be 0.
    EXPECT_EQ(freeze.FrozenTargets()->size(), 1u);
    EXPECT_EQ(freeze.FrozenTargets()->front().first.get(), early);
}

TEST_F(KindsEventsTest, FrenzyPaysItsStreakUpToTheCapAndAMissRestartsIt) {
    FrenzyMod frenzy;
    ModItem& item = Own(frenzy, 1);
    ASSERT_NE(PlayLevel({Target("A")}), nullptr);
    ::Person::Person* target = Person("A");
    auto paid = [&](int kills) {
        std::vector<int> out;
        for (int i = 0; i < kills; ++i) {
            const size_t before = run.scores.size();
            shooter->ShotHit.Invoke(HitOn(target, true));
            // The score of a kill is read from the entry it added; a kill that added no entry
            // counts as 0.
            out.push_back(run.scores.size() > before ? run.scores.back().score : 0);
        }
        return out;
    };
    // The first kill starts the streak and pays nothing. At level 1 the pay then stops at 1,
    // however long the streak gets.
    EXPECT_EQ(paid(4), (std::vector<int>{0, 1, 1, 1}));
    shooter->ShotMiss.Invoke({0, 0, 0});
    EXPECT_EQ(frenzy.FrenzyCount(), 0);
    // The level is raised in the middle of the mission and counts from the next kill on. At level
    // 3 the cap is 3, so five kills pay 0, 1, 2, 3 and 3.
    item.SetCurrentLevel(3);
    EXPECT_EQ(paid(5), (std::vector<int>{0, 1, 2, 3, 3}));
    shooter->ShotHit.Invoke(HitOn(target, false));
    // Five kills leave the counter at 3, so the counter itself is capped and not just the pay.
    EXPECT_EQ(frenzy.FrenzyCount(), 3) << "a hit that does not kill changes nothing";
    shooter->ShotMiss.Invoke({0, 0, 0});
    EXPECT_EQ(paid(2), (std::vector<int>{0, 1}));
    EXPECT_FLOAT_EQ(run.scores.back().delay, 0.75f);
}

TEST_F(KindsEventsTest, AnInstantReloadRollsAtEveryReloadStartAndALuckyReloadLastsItsTime) {
    InstantReloadMod reload;
    reload._instaReloadTime = 0.1f;
    Own(reload, 1);
    ASSERT_NE(PlayLevel(), nullptr);
    float started = 0.0f;
    std::vector<float> lasted;
    Engine::Connection start = shooter->StartReloading.Subscribe([&] { started = Engine::Time::time(); });
    Engine::Connection end = shooter->EndReloading.Subscribe([&] { lasted.push_back(Engine::Time::time() - started); });
    // The first reload draws 0 and is lucky, the second draws 0.31 and is not. An empty queue at
    // the end shows one roll for each.
    draws = {0.0f, 0.31f};
    for (int i = 0; i < 2; ++i) {
        shooter->SetCurrentAmmo(1);  // a full clip is not reloaded
        shooter->OnHUDReloadPressed();
        // The next round has to wait for the end of this reload, since the luck and the measured
        // time both belong to it.
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return lasted.size() == static_cast<size_t>(i + 1); }, 600));
        EXPECT_FALSE(reload.MustInstaReload()) << "the luck ends with its reload";
    }
    EXPECT_TRUE(draws.empty()) << "each reload start rolled";
    ASSERT_EQ(lasted.size(), 2u);
    // The lucky reload is set to 0.1 s; the limit of 0.3 s leaves room for whole frames and still
    // separates it from the weapon's own time.
    EXPECT_LT(lasted[0], 0.3f);
    EXPECT_GT(lasted[1], 0.3f) << "an unlucky reload takes the weapon's time";
}

TEST_F(KindsEventsTest, SlowMotionIsWonStrictlyBelowItsChanceRestartsOnANewHeadshotAndEndsWhenTheScopeIsLetGo) {
    SlowMotionMod slow;
    slow._slowMotionTimeScale = 0.2f;
    slow._slowDownTransSpeed = 20.0f;
    ModItem& item = Own(slow, 1);
    auto* controller = PlayLevel();
    ASSERT_NE(controller, nullptr);
    FeedbackLog feedback(slow);
    draws = {0.3f};
    controller->HeadshotScored.Invoke();
    EXPECT_FALSE(slow.MustSlowDown()) << "a draw equal to the chance fails";
    draws = {0.0f};
    controller->HeadshotScored.Invoke();
    EXPECT_TRUE(slow.MustSlowDown());

    // Winning the roll is not enough to slow time; the slowdown starts once the player looks
    // through the scope.
    Zoom(2.0f);
    // The time scale moves towards 0.2 step by step, so the test waits until it has clearly left 1
    // instead of expecting the final value.
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return GameTime::TimeScale() <= 0.9f; }, 120));
    TestSupport::Driver::StepFrames(1);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"show true"}));
    TestSupport::Driver::StepFrames(10);
    const float before = slow.TimeElapsed();
    EXPECT_GT(before, 0.0f);
    // A draw of 0.1 lies below the chance of 0.3, so this headshot wins again while the first slow
    // motion is still running.
    draws = {0.1f};
    controller->HeadshotScored.Invoke();
    // No frame is stepped after the headshot, so the elapsed time must go back to 0 within the
    // event itself.
    EXPECT_FLOAT_EQ(slow.TimeElapsed(), 0.0f) << "a new headshot restarts the slow time";

    // Letting go of the scope ends the slow motion early: within two frames the time scale is 1
    // again and the feedback is dismissed.
    Zoom(1.0f);
    TestSupport::Driver::StepFrames(2);
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), 1.0f);
    EXPECT_EQ(feedback.lines, (std::vector<std::string>{"show true", "dismiss false"}));

    // Stopping the mod in the middle of a slow motion leaves the time scale to the kill camera.
    draws = {0.0f};
    controller->HeadshotScored.Invoke();
    Zoom(2.0f);
    ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return GameTime::TimeScale() <= 0.9f; }, 120));
    // The scale is taken just before the stop and compared without stepping a frame, so any change
    // the stop made to it would show.
    const float slowed = GameTime::TimeScale();
    item.Stop();
    EXPECT_FALSE(slow.MustSlowDown());
    EXPECT_FLOAT_EQ(GameTime::TimeScale(), slowed);
}

}  // namespace
}  // namespace ModTests
