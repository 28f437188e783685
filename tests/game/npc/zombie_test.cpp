// Zombies on described missions: their health from the level, spotting at the first strike, the
// player's death hiding the bars and stopping the automatic flight, the weaponless kill of the player,
// and the attack animation event.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.hpp"
#include "engine/core/type_info.hpp"
#include "engine/ui/selectable.hpp"
#include "game/npc/movement/flee_auto.hpp"
#include "game/npc/zombies/zombie_animation_event.hpp"
#include "game/npc/zombies/zombie_kill.hpp"
#include "game/npc/zombies/zombie_target.hpp"
#include "game/player/hud/ui_hud.hpp"
#include "tests/game/npc/attack_fixture.hpp"

namespace {

using WarningType = HUDWarnings::WarningType;
using State = Person::ZombieTarget::AwarenessState;
using EventType = EventManager::EventType;

class ZombieTest : public AttackTests::AttackTest {
protected:
    void SetUp() override {
        AttackTest::SetUp();
    }

    // A zombie at `position` facing +z: a kinematic person with the zombie target (its health bar on a
    // child), an automatic flight, more components, and a child "Model" with the animation events.
    static nlohmann::json Zombie(const std::string& name, Engine::Vector3 position, nlohmann::json more = nlohmann::json::array(),
                                 nlohmann::json targetFields = nlohmann::json::object()) {
        // emplace keeps a _bloodSlider the caller already passed; otherwise the bar below is wired
        // in through its id.
        targetFields.emplace("_bloodSlider", "#" + name + "Bar:Engine.UI.Slider");
        nlohmann::json components = {{{"type", "Person.ZombieTarget"}, {"fields", targetFields}}, {{"type", "Person.FleeAuto"}}};
        for (const auto& c : more) components.push_back(c);
        nlohmann::json zombie = Victim(name, position, components);
        // This assignment replaces whatever children Victim may have set. The bar's id carries the
        // zombie's name while its object name is plain Bar, so several zombies in one scene each
        // refer to their own bar and BarOf can still look for a single name.
        zombie["children"] = {{{"id", name + "Bar"}, {"name", "Bar"}, {"active", false}, {"rect", true}, {"position", {0, 2.2, 0}},
                               {"components", {{{"type", "Engine.UI.Slider"}}}}},
                              {{"name", "Model"}, {"components", {{{"type", "Person.ZombieAnimationEvent"}}}}}};
        return zombie;
    }
    static Person::ZombieTarget* TargetOf(const std::string& name) { return Find<Person::ZombieTarget>(name); }
    // Searches below the named zombie, since Bar is not unique in a scene. The lookup works while
    // the bar is inactive, which is how it starts.
    static Engine::GameObject* BarOf(const std::string& name) { return Engine::GameObject::Find(name)->transform()->Find("Bar")->gameObject(); }
    static std::vector<HUDWarnings::Warning> WarningsOf(const std::string& name) {
        std::vector<HUDWarnings::Warning> out;
        // The HUD keeps the warnings of different zombies in one list, so they are matched by the
        // instance id of the zombie's object.
        for (const auto& w : LevelController::Instance()->HUD()->Warnings()->Warnings())
            if (w.Id == Engine::GameObject::Find(name)->GetInstanceID()) out.push_back(w);
        return out;
    }
};

TEST_F(ZombieTest, AZombieHasFiveTimesTheEffectiveDamageAsHealthAndItsBarShowsTheRatio) {
    LoadScene({Zombie("Z", {0, 0, 20})});
    // The level asks Damage 200: an effective damage of 100.
    Person::Person* person = Find<Person::Person>("Z");
    EXPECT_DOUBLE_EQ(person->BaseHealth(), 500.0);
    EXPECT_FALSE(BarOf("Z")->activeSelf()) << "the bar shows only on demand";
    Engine::GameObject::Find("Z")->SendMessage("ShowBlood");
    EXPECT_TRUE(BarOf("Z")->activeSelf());
    // 125 of 500 leaves 375, a ratio of 0.75. The frame that follows lets the bar pick up the new
    // value before the slider is read.
    person->TakeDamage(125.0);
    Steps(1);
    EXPECT_FLOAT_EQ(BarOf("Z")->GetComponent<Engine::UI::Slider>()->value(), 0.75f);
    const Engine::Quaternion camera = LevelController::Instance()->Player()->AimCamera()->transform()->rotation();
    EXPECT_LT(Engine::Quaternion::Angle(BarOf("Z")->transform()->rotation(), camera), 0.01f) << "the bar faces the camera";
}

TEST_F(ZombieTest, AStrikeAtThePlayerSpotsAnUnawareZombieAtOnceAndBusTriggersAreIgnored) {
    // Only Deaf has a trigger that matches Alarm, so its unchanged state shows that the trigger
    // was skipped, not that nothing matched.
    const nlohmann::json triggers = {{{"TriggerEvent", Pattern(EventType::Custom, {"Alarm"})}, {"WarningType", 2}}};
    LoadScene({Zombie("Striker", {0, 0, 20}), Zombie("Deaf", {5, 0, 20}, nlohmann::json::array(), {{"_increaseAwarenessTriggers", triggers}})});
    ThrowCustom("Alarm");
    EXPECT_EQ(TargetOf("Deaf")->State(), State::None) << "a zombie never evaluates awareness triggers";
    Engine::GameObject::Find("Striker")->SendMessage("ShootPlayer");
    EXPECT_EQ(TargetOf("Striker")->State(), State::Spotted);
    ASSERT_EQ(WarningsOf("Striker").size(), 1u);
    EXPECT_EQ(WarningsOf("Striker")[0].Type, WarningType::Spotted);
}

TEST_F(ZombieTest, ThePlayersDeathHidesEveryZombiesBarAndStopsItsAutomaticFlight) {
    const nlohmann::json marker = {{"name", "Marker"}, {"position", {0, 0, 40}}, {"components", {{{"type", "RunawayPoint"}}}}};
    LoadScene({Zombie("A", {-3, 0, 20}), Zombie("B", {3, 0, 20}), marker});
    for (const char* name : {"A", "B"}) {
        Engine::GameObject::Find(name)->SendMessage("ShowBlood");
        auto* flee = Engine::GameObject::Find(name)->GetComponent<Person::FleeAuto>();
        ASSERT_NE(flee, nullptr);
        flee->Enable();
        // Proves the flight was under way; without this, the later check that it stopped would
        // pass even if it had never started.
        ASSERT_TRUE(flee->Running()) << name;
    }
    // Thrown once for the whole scene, not once per zombie. The results are checked without a
    // step, so both zombies have to react within the event.
    EventManager::ThrowEvent(EventType::Killed);
    for (const char* name : {"A", "B"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(BarOf(name)->activeSelf());
        EXPECT_FALSE(Engine::GameObject::Find(name)->GetComponent<Person::FleeAuto>()->Running());
    }
}

TEST_F(ZombieTest, ItsKillActionKillsThePlayerHalfASecondAfterFirstSightWithoutAWeaponOrTheBloodOverlay) {
    const nlohmann::json killer = {{"_killActions", {Action({ShootPlayerTarget()}, {{"_triggerTime", 1}})}}};
    LoadScene({Zombie("Biter", {0, 0, 20}, {{{"type", "Person.ZombieKill"}, {"fields", killer}}})});
    PlacePlayer({0, 0, 0});
    ThrowMissionStart();
    ASSERT_TRUE(StepUntil([&] { return !Heards(EventType::Killed).empty(); }, 3.0f));
    const auto killed = Heards(EventType::Killed);
    // Time is counted from the first event the fixture recorded, so an event recorded before the
    // mission start would shift the result. The 0.05 s leaves room for a couple of frames.
    EXPECT_NEAR(killed[0].time - heard.front().time, 1.5f, 0.05f) << "trigger time 1, then 0.5 s";
    EXPECT_EQ(killed[0].sender, BodyHitObject("Biter"));
    EXPECT_EQ(TargetOf("Biter")->State(), State::Spotted) << "its strike told its own awareness";
    Engine::GameObject* blood = LevelController::Instance()->HUD()->Blood();
    EXPECT_TRUE(!blood || !blood->activeSelf()) << "no blood overlay for claws";
    EXPECT_EQ(Find<Person::ZombieKill>("Biter")->CurrentWeapon(), nullptr);
}

TEST_F(ZombieTest, TheAttackEventComesOnlyFromAZombieThatCanKill) {
    LoadScene({Zombie("Biter", {0, 0, 20}, {{{"type", "Person.ZombieKill"}}}), Zombie("Walker", {4, 0, 20})});
    std::vector<Engine::Transform*> attacks;
    int moves = 0;
    // The events are static and shared by the zombies, so the transform argument is what tells who
    // attacked. The handlers capture the locals above by reference, so they must not be called
    // after the test body ends.
    Engine::Connection a = Person::ZombieAnimationEvent::AttackEvent.Subscribe([&](Engine::Transform* t) { attacks.push_back(t); });
    Engine::Connection m = Person::ZombieAnimationEvent::MoveEvent.Subscribe([&] { ++moves; });
    for (const char* name : {"Biter", "Walker"}) {
        // This component sits on the Model child and the kill component on the zombie's root, so
        // Attack depends on something above it in the hierarchy. Walker has no Person.ZombieKill
        // and its attack is dropped; Move has no such condition.
        auto* events = Engine::GameObject::Find(name)->transform()->Find("Model")->GetComponent<Person::ZombieAnimationEvent>();
        events->Attack();
        events->Move();
    }
    ASSERT_EQ(attacks.size(), 1u);
    // The event carries the transform of Model, not that of the zombie's root, so a listener that
    // wants the zombie has to go up from it.
    EXPECT_EQ(attacks[0], Engine::GameObject::Find("Biter")->transform()->Find("Model"));
    EXPECT_EQ(moves, 2);
}

TEST_F(ZombieTest, ItsSoundsSpawnHurtAttackAndDieAsTheSourceAllows) {
    const nlohmann::json sounds = {{"_auPlay", "#Noisy:Engine.AudioSource"}, {"_spawnClip", "@Audio/Caution"},
                                   {"_hurtClip", "@Audio/PlayerHit"}, {"_attackClip", "@Audio/ZombieAttack"},
                                   {"_dieClip", "@Audio/PlayerDeath"}};
    // The list of plays is global and the spawn sound is added as the scene starts, so it is
    // cleared before loading; clearing it afterwards would lose that entry.
    Engine::Audio::ClearPlays();
    LoadScene({Zombie("Noisy", {0, 0, 20},
                      {{{"type", "Engine.AudioSource"}}, {{"type", "Person.ZombieSoundController"}, {"fields", sounds}}},
                      {{"_zombieSoundAu", "#Noisy:Person.ZombieSoundController"}})});
    // Reads the list afresh on each call and keeps its order, so an index stands for the order of
    // play: 0 spawn, 1 and 2 hurt, 3 attack, 4 death.
    auto clips = [] {
        std::vector<std::string> out;
        for (const auto& play : Engine::Audio::Plays())
            if (play.source == "Noisy") out.push_back(play.clip);
        return out;
    };
    ASSERT_EQ(clips().size(), 1u) << "the spawn sound on the first frame";
    const std::string spawn = clips()[0];
    auto* controller = Find<Person::ZombieSoundController>("Noisy");
    controller->PlayAttackSound();
    EXPECT_EQ(clips().size(), 1u) << "no attack sound while the spawn sound plays";
    // ShowBlood also plays the hurt sound. These two come while the spawn sound runs, so a hurt
    // sound does not wait for a silent source as the attack sound does.
    Engine::GameObject::Find("Noisy")->SendMessage("ShowBlood");
    Engine::GameObject::Find("Noisy")->SendMessage("ShowBlood");
    EXPECT_EQ(clips().size(), 3u) << "two hurt sounds in one frame both play";
    StepFor(1.0f);
    controller->PlayAttackSound();
    EXPECT_EQ(clips().size(), 4u) << "the source is silent again";
    Find<Person::Person>("Noisy")->Kill();
    EXPECT_EQ(clips().size(), 5u) << "the death sound plays over the attack";
    EXPECT_NE(clips()[4], spawn);
}

}  // namespace
