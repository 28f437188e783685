// The VIP: its HUD bar filled and shown at the mission start, continuous attackers counted once each and
// taking the curve's rate, the bar following the health only while sniping, the blink's colours, an
// authored damage call without an attacker's component, and a death list that runs once.
#include <gtest/gtest.h>

#include "engine/ui/image.hpp"
#include "game/mission/action.hpp"
#include "game/mission/level_controller.hpp"
#include "game/npc/vip/vip.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "tests/game/npc/movement_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

// `atOnce` chooses between one blow of `damage` and a continuous attack. The continuous attackers
// here are given a damage of 0, because their loss per second comes from the VIP's curve.
nlohmann::json Attacker(const std::string& name, float damage, bool atOnce) {
    return {{"id", name}, {"name", name},
            {"components", {{{"type", "VIPDamager"}, {"fields", {{"_damage", damage}, {"_atOnce", atOnce}}}}}}};
}

}  // namespace

// `LoadVip` leaves the VIP uninitialised so that a test can change the scene before
// `StartMission`. Damage is fed by calling `TakeDamage` directly, so no attacker has to move or
// aim.
class VIPTest : public MovementTests::MovementTest {
protected:
    // A VIP whose curve gives 2.5 per second for one attacker and 5 for two, with a death list that throws
    // Custom ["VipDied"]; three attackers (two continuous, one of 150 at once) and a bystander.
    VIP* LoadVip(nlohmann::json fields = nlohmann::json::object()) {
        // Key values and tangents form a straight line of slope 2.5, so the rate is 2.5 at one
        // attacker and 5 at two, with no bend in between.
        nlohmann::json vip = {
            {"_damagePerPersonmultiplier", {{"keys", {{{"time", 1}, {"value", 2.5}, {"inTangent", 2.5}, {"outTangent", 2.5}},
                                                      {{"time", 2}, {"value", 5}, {"inTangent", 2.5}, {"outTangent", 2.5}}}}}},
            {"_OnKilled", {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {"VipDied"}}}}}}}}},
            {"_blinkBarColor", {1, 0, 0, 1}}};
        // The caller's fields are merged last and win over the defaults. The merge replaces whole
        // top-level fields, so passing a new curve replaces all of its keys.
        vip.update(fields);
        Load({{{"id", "Vip"}, {"name", "Vip"}, {"components", {{{"type", "VIP"}, {"fields", vip}}}}},
              Attacker("First", 0, false), Attacker("Second", 0, false), Attacker("Heavy", 150, true),
              {{"id", "Bystander"}, {"name", "Bystander"}}});
        RecordBus();
        return Find<VIP>("Vip");
    }
    static Kestrova::UI::Game::GameScreen::UIHUD* Hud() { return LevelController::Instance()->HUD(); }
    static VIPDamager* Damager(const std::string& name) { return Find<VIPDamager>(name); }
    int Deaths() const {
        int count = 0;
        for (const auto& ev : busEvents) count += ev.parameters == std::vector<std::string>{"VipDied"} ? 1 : 0;
        return count;
    }
    // `Init` must come before the event: a VIP without a bus to listen to at `Init` misses the
    // mission start, as the test without an event bus shows.
    static void StartMission(VIP* vip) {
        vip->Init();
        ThrowMissionStart();
    }
};

TEST_F(VIPTest, AtTheMissionStartTheBarIsFullAndShownAndTwoContinuousAttackersTakeFivePerSecond) {
    VIP* vip = LoadVip();
    ASSERT_NE(Hud(), nullptr);
    Engine::UI::Image* bar = Hud()->VIPHealth();
    ASSERT_NE(bar, nullptr);
    // The bar is set to a wrong value first, so the full bar seen later must have been written by
    // the mission start.
    bar->set_fillAmount(0.25f);
    ASSERT_FALSE(Hud()->VIPHealthGroup()->activeSelf());
    StartMission(vip);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_TRUE(Hud()->VIPHealthGroup()->activeSelf());

    // Four calls come from two attackers. Counting calls instead of attackers would read the curve
    // at 4 and take health at another rate.
    for (const char* name : {"First", "First", "Second", "First"}) vip->TakeDamage(Damager(name));
    EXPECT_EQ(vip->ContinuousDamagers(), 2) << "the same attacker counts once";
    StepFor(1.0f);
    // The rate for two attackers is 5 per second, so 100 falls to 95 after one second and to 90
    // after the next. Health drops in both seconds, while the bar moves only in the second one.
    EXPECT_NEAR(vip->Health(), 95.0f, 0.05f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f) << "the bar stands still outside Sniping";
    LevelController::Instance()->SetState(LevelController::LevelState::Sniping);
    StepFor(1.0f);
    EXPECT_NEAR(vip->Health(), 90.0f, 0.05f);
    EXPECT_LT(bar->fillAmount(), 1.0f);
    // Health is at 90 by now, yet the fill is still above 0.9: the bar moves toward the health
    // gradually and trails it.
    EXPECT_GT(bar->fillAmount(), 0.9f);
    EXPECT_EQ(Deaths(), 0);
}

TEST_F(VIPTest, WithoutAnEventBusAtInitTheBarIsNeverShown) {
    VIP* vip = LoadVip();
    // The bus is destroyed before `Init`, so there is nothing to subscribe to. The later throw and
    // the `Init` call must both get through without it.
    Engine::DestroyImmediate(EventManager::Instance()->gameObject());
    vip->Init();
    EventManager::ThrowEvent(EventManager::EventType::MissionStart);
    EXPECT_FALSE(Hud()->VIPHealthGroup()->activeSelf());
}

TEST_F(VIPTest, AnAuthoredDamageCallFindsTheAttackersComponentAndOneWithoutItIsAnErrorWithoutDamage) {
    VIP* vip = LoadVip();
    StartMission(vip);
    // This builds the call the way mission data does, passing a game object and not a
    // `VIPDamager`. The VIP has to look up the component itself, which is the path under test.
    auto call = [&](const std::string& attacker) {
        Mission::Action action;
        Mission::ActionElement element;
        element.Type = Mission::ActionElement::ActionType::CallMethod;
        element.Target = vip->gameObject();
        element.componentName = "VIP";
        element.messageName = "TakeDamage";
        element.paramType = Mission::ActionElement::ParamType::GenericObject;
        element.genericObjectParam = Engine::GameObject::Find(attacker);
        action.actions.push_back(element);
        action.PerformAction(nullptr);
    };
    call("First");
    EXPECT_EQ(vip->ContinuousDamagers(), 1);
    TestSupport::ExpectError("Try to damage a vip without the VIPDamager component");
    call("Bystander");
    vip->TakeDamage(nullptr);
    EXPECT_EQ(vip->ContinuousDamagers(), 1);
    EXPECT_FLOAT_EQ(vip->Health(), 100.0f);
    // One error comes from the bystander, who lacks the component, and one from the null attacker.
    // Both calls return without touching health or the count of attackers.
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 2);
}

// Health is not held at 0: 100 - 150 gives -50. Since it stays at or below 0 from then on, a latch
// and not the health value has to keep the death list from running again.
TEST_F(VIPTest, AnInstantHitOf150RunsTheDeathListAtOnceAndOnlyOnce) {
    VIP* vip = LoadVip();
    StartMission(vip);
    vip->TakeDamage(Damager("Heavy"));
    EXPECT_FLOAT_EQ(vip->Health(), -50.0f);
    EXPECT_EQ(Deaths(), 1);
    // The calls from here on try the ways back to the death check in turn: a continuous attacker
    // over time, a direct check and another instant hit.
    vip->TakeDamage(Damager("First"));
    StepFor(1.0f);
    vip->CheckDead();
    vip->DoInstantDamage(10.0f);
    EXPECT_EQ(Deaths(), 1) << "the death list is latched at the first health of 0 or less";
    EXPECT_TRUE(vip->Killed());
}

// One blink lasts 3 steps of 0.1 s and the cooldown adds 0.5 s, so `IsBlinking()` stays true until
// 0.3 + 0.5 = 0.8 s after the hit.
TEST_F(VIPTest, ABlinkOfThreeStepsShowsStartBlinkStartColoursThenWaitsItsCooldown) {
    VIP* vip = LoadVip({{"_blinkInterval", 0.1}, {"_totalblinks", 3}, {"_cooldownBlinkPeriod", 0.5}});
    Engine::UI::Image* bar = Hud()->VIPHealth();
    StartMission(vip);
    const Engine::Color original = bar->color();
    const Engine::Color blink(1, 0, 0, 1);
    // With equal colours the change log below could not show a blink at all.
    ASSERT_NE(original, blink);
    vip->DoInstantDamage(1.0f);
    ASSERT_TRUE(vip->IsBlinking());
    // The log starts with the colour right after the hit, which is still the original, so the
    // first of the three steps is covered before time moves.
    std::vector<Engine::Color> seen{bar->color()};
    for (int i = 0; i < 20; ++i) {
        Steps(1);
        // Only changes are written down, so the expected list does not depend on how many frames
        // each colour lasts.
        if (bar->color() != seen.back()) seen.push_back(bar->color());
    }
    EXPECT_EQ(seen, (std::vector<Engine::Color>{original, blink, original}));
    vip->DoInstantDamage(1.0f);
    EXPECT_EQ(bar->color(), original) << "a blink asked for during one ends at once";
    StepFor(0.3f);
    EXPECT_TRUE(vip->IsBlinking()) << "the cooldown (until 0.8 s) holds the next blink off";
    StepFor(0.2f);
    EXPECT_FALSE(vip->IsBlinking());
}
