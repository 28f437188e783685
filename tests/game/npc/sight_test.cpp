// A target's sight of the dead and the level's notice of lost sight, on described missions: distance,
// field of view and the sight ray; the watched persons counted once; the lost-sight timer with its
// required events, before the mission starts.
#include <gtest/gtest.h>

#include "game/npc/awareness/person_target.hpp"
#include "game/npc/awareness/view.hpp"
#include "game/npc/awareness/visibility.hpp"
#include "tests/game/npc/attack_fixture.hpp"

namespace {

using WarningType = HUDWarnings::WarningType;
using State = Person::PersonTarget::AwarenessState;
using EventType = EventManager::EventType;

// The name travels as the event's first parameter, which is the part `HearCustoms` keeps and
// `Thrown` counts.
nlohmann::json Throw(const std::string& name) {
    return {{"actions", {{{"Type", 0}, {"Event", {{"eventType", 8}, {"parameters", {name}}}}}}}};
}

class SightTest : public AttackTests::AttackTest {
protected:
    // A watcher at the origin facing +z: a target with a view of the given persons, the sight ray on
    // every layer.
    static nlohmann::json Watcher(std::vector<std::string> watched, nlohmann::json viewFields = nlohmann::json::object()) {
        // Names are written as references in the order given and repeats are kept. An empty list
        // is meaningful too: the view then watches the other active targets.
        nlohmann::json list = nlohmann::json::array();
        for (const auto& name : watched) list.push_back("#" + name);
        // `emplace` leaves a key alone if the caller already set it. That is how a case passes its
        // own `_onEnteredInSight`; plain assignment here would overwrite it.
        viewFields.emplace("_viewList", list);
        viewFields.emplace("_viewRaymask", -1);
        viewFields.emplace("_onEnteredInSight", Throw("InSight"));
        viewFields.emplace("_onSawVantrelation", Throw("SawDead"));
        return Victim("Watcher", {0, 0, 0}, {{{"type", "Person.PersonTarget"}}, {{"type", "Person.View"}, {"fields", viewFields}}});
    }
    static Person::PersonTarget* WatcherTarget() { return Find<Person::PersonTarget>("Watcher"); }
    std::size_t Thrown(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& h : customs)
            if (h == name) ++n;
        return n;
    }
    // Call this after `LoadScene`, since it subscribes to the bus that `Instance()` returns at
    // that moment. Clearing the list first lets a test that loads several scenes count from 0 in
    // each.
    void HearCustoms() {
        customs.clear();
        customConnection = EventManager::Instance()->NotifyEvent.Subscribe([this](const EventManager::Event& ev) {
            // The check for an empty list guards the access to `parameters[0]`, as a custom event
            // may come without parameters.
            if (ev.eventType == EventType::Custom && !ev.parameters.empty()) customs.push_back(ev.parameters[0]);
        });
    }
    std::vector<std::string> customs;
    // The subscription is held in the fixture so that it lasts beyond `HearCustoms`; the lambda
    // captures `this`, so it must not outlive the test object.
    Engine::Connection customConnection;
};

// Each case sees the victim alive first and dead afterwards, in a freshly loaded scene. The living
// part shows that sight by itself raises no alarm; the dead part tells a person still falling
// (`CautionKill`) from one lying down (`CautionBody`).
TEST_F(SightTest, AWatcherRaisesItsAwarenessOnceForEachDeadPersonItSees) {
    struct Case {
        const char* name;
        Engine::Vector3 victim;
        bool wall, lying;
        WarningType alarm;  // None: nothing seen
        bool sightAction = true;
    };
    // The two field of view cases differ by 3 degrees: (18, 19) lies atan(18/19), about 43.5
    // degrees, off the facing and (20, 19) about 46.5, so the half angle must fall between. Both
    // are under 28 m away, so range plays no part. The cases at 79.5 and 80.5 m bracket the range
    // in the same way, straight ahead.
    const Case cases[] = {
        {"killed and still falling", {0, 0, 20}, false, false, WarningType::CautionKill},
        {"lying dead", {0, 0, 20}, false, true, WarningType::CautionBody},
        {"just inside the range", {0, 0, 79.5f}, false, false, WarningType::CautionKill},
        {"beyond 80 m", {0, 0, 80.5f}, false, false, WarningType::None},
        {"inside half the field of view", {18, 0, 19}, false, false, WarningType::CautionKill},
        {"outside half the field of view", {20, 0, 19}, false, false, WarningType::None},
        {"behind a wall", {0, 0, 20}, true, false, WarningType::None},
        // Without an action on sight, a living person in view changes nothing, but a dead one is still
        // found only where the ray reaches.
        {"no sight action, lying dead", {0, 0, 20}, false, true, WarningType::CautionBody, false},
        {"no sight action, falling", {0, 0, 20}, false, false, WarningType::CautionKill, false},
        {"no sight action, behind a wall", {0, 0, 20}, true, true, WarningType::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nlohmann::json viewFields = nlohmann::json::object();
        // An empty action list stands for no sight action. It survives `Watcher` because that
        // function does not replace fields already present.
        if (!c.sightAction) viewFields["_onEnteredInSight"] = {{"actions", nlohmann::json::array()}};
        std::vector<nlohmann::json> objects = {Watcher({"Victim"}, viewFields), Victim("Victim", c.victim)};
        // The wall stands halfway between watcher and victim, so it cuts the ray while distance
        // and angle stay as in the visible case.
        if (c.wall) objects.push_back(Wall("Wall", {0, 1.5f, 10}, {4, 4, 0.2f}));
        LoadScene(objects);
        HearCustoms();
        Person::Person* victim = Find<Person::Person>("Victim");
        Steps(2);
        // Two steps give two runs of the sight action, so the living are reported again each
        // frame, in contrast to the single report for the dead below.
        EXPECT_EQ(Thrown("InSight"), c.alarm == WarningType::None || !c.sightAction ? 0u : 2u) << "a living person in sight runs the sight action each frame";
        EXPECT_EQ(WatcherTarget()->State(), State::None) << "the living do not alarm";
        victim->Kill();
        // `Kill` alone leaves the person in its fall, with `Dying()` true. `FallEnded` finishes
        // the fall at once, before the watcher gets a step to see it.
        if (c.lying) victim->FallEnded();
        ASSERT_EQ(victim->Dying(), !c.lying);
        // The victim stays in view for five steps, so a watcher that forgot whom it had counted
        // would throw `SawDead` more than once.
        Steps(5);
        if (c.alarm == WarningType::None) {
            EXPECT_EQ(WatcherTarget()->State(), State::None);
            EXPECT_EQ(Thrown("SawDead"), 0u);
        } else {
            EXPECT_EQ(WatcherTarget()->State(), State::Caution) << "counted once, so no second alarm";
            EXPECT_EQ(WatcherTarget()->CautionType(), c.alarm);
            EXPECT_EQ(Thrown("SawDead"), 1u);
        }
        // Every case uses the same object names, so the old scene has to be gone before the next
        // load or `Find` could return its persons. Unloading is asynchronous, hence the frames
        // stepped after it.
        Engine::SceneManager::UnloadSceneAsync("TestMission");
        TestSupport::Driver::StepFrames(2);
    }
}

// The victim lies 20 m ahead with nothing in between, so the watcher's own sight would succeed.
// The cover at z = -15 stands behind the watcher, on the line to the player at z = -30, and blocks
// only the player's view of it.
TEST_F(SightTest, AWatcherThePlayerCannotSeeChecksNothing) {
    const nlohmann::json only = {{"_excuteOnlyWhenVisibleByPlayer", true}, {"_visibilityMask", -1}};
    LoadScene({Watcher({"Victim"}, only), Victim("Victim", {0, 0, 20}), Wall("Cover", {0, 1, -15}, {4, 4, 0.2f})});
    HearCustoms();
    PlacePlayer({0, 0, -30});
    Find<Person::Person>("Victim")->Kill();
    Steps(3);
    EXPECT_EQ(Thrown("InSight"), 0u);
    EXPECT_EQ(WatcherTarget()->State(), State::None) << "the cover hides the watcher's head from the player";
    // Nothing else changes, and a single step is then enough for the alarm. This shows that the
    // earlier silence came from the cover and that the dead person was not marked as counted while
    // the check was held off.
    Engine::GameObject::Find("Cover")->SetActive(false);
    Steps(1);
    EXPECT_EQ(WatcherTarget()->CautionType(), WarningType::CautionKill);
}

// The two persons rule each other out as an explanation. `Dropped`, about 20.1 m away, is still
// inside the shortened range and stays unseen only because it was removed; `Near`, at 30 m, is
// still listed and is too far.
TEST_F(SightTest, SightShrinksByNameAndADroppedEntryIsNoLongerWatched) {
    LoadScene({Watcher({"Near", "Dropped", "Near"}), Victim("Near", {0, 0, 30}), Victim("Dropped", {2, 0, 20})});
    HearCustoms();
    Person::View* view = Find<Person::View>("Watcher");
    Engine::GameObject* dropped = Engine::GameObject::Find("Dropped");
    view->gameObject()->SendMessage("RemoveFromViewList", Engine::MessageArg{dropped});
    // Three entries minus the dropped one leave two, so the repeated `Near` is kept twice and not
    // merged.
    ASSERT_EQ(view->ViewList().size(), 2u);
    view->gameObject()->SendMessage("ReduceSightBy", Engine::MessageArg{55.0f});
    // The reduction is subtracted from the range of 80 m: 80 - 55 = 25.
    EXPECT_FLOAT_EQ(view->ViewMaxDistance(), 25.0f);
    Find<Person::Person>("Dropped")->Kill();
    Find<Person::Person>("Near")->Kill();
    Steps(5);
    EXPECT_EQ(WatcherTarget()->State(), State::None) << "the one dropped is not watched, the other is now out of range";
}

// `Plain` is left out because it has no `PersonTarget`, and the watcher is left out although it
// has one. The exact comparison would also catch a repeated entry.
TEST_F(SightTest, WithoutAListTheWatcherWatchesEveryOtherActiveTarget) {
    LoadScene({Watcher({}), Victim("Mark", {0, 0, 10}, {{{"type", "Person.PersonTarget"}}}), Victim("Plain", {1, 0, 10})});
    std::vector<std::string> names;
    for (const auto& entry : Find<Person::View>("Watcher")->ViewList()) names.push_back(entry->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Mark"}));
}

// The timer needs both the required event and an unbroken stretch out of sight. Coming into sight
// sets it back to 0 and allows the next report, and the mission start ends the whole check. The
// steps below depend on one another, so their order matters.
TEST_F(SightTest, LostSightRunsOnceAfterTheTimeAndAgainOnlyAfterBeingSeenBeforeTheMissionStarts) {
    nlohmann::json fields = {{"_visilityRayMask", -1}, {"_lostSightTime", 2}, {"_onLostSight", Throw("Lost")},
                             {"_requiredEvents", {{{"eventType", 8}, {"parameters", {"Ready"}}}}}};
    // The head on the aim camera's line, 20 m ahead; a wall in between that can be switched.
    LoadScene({Victim("Runner", {0, -1.65f, 20}, {{{"type", "Person.Visibility"}, {"fields", fields}}}),
               Wall("Cover", {0, 0, 10}, {4, 4, 0.2f})});
    HearCustoms();
    Engine::GameObject* cover = Engine::GameObject::Find("Cover");
    // Three seconds are longer than the limit of 2, so the missing event is the one thing holding
    // the report back.
    StepFor(3.0f);
    EXPECT_EQ(Thrown("Lost"), 0u) << "the required event has not come";

    ThrowCustom("Ready");
    // Nothing at 1.9 s and a report at 2.1 s show that the time counts from the event. Had the 3 s
    // before it counted, the report would have come at once.
    StepFor(1.9f);
    EXPECT_EQ(Thrown("Lost"), 0u);
    StepFor(0.2f);
    EXPECT_EQ(Thrown("Lost"), 1u) << "over 2 s unseen";
    StepFor(3.0f);
    EXPECT_EQ(Thrown("Lost"), 1u) << "once, until seen again";

    cover->SetActive(false);
    // One step in sight is enough to reset the timer. Without it the next 2.2 s would bring no
    // report, since the first loss was already reported.
    Steps(1);
    EXPECT_EQ(Find<Person::Visibility>("Runner")->TimerLostSight(), 0.0f) << "seen again";
    cover->SetActive(true);
    StepFor(2.2f);
    EXPECT_EQ(Thrown("Lost"), 2u);

    // Being seen once more makes a third report possible, so its absence after the next 3 s is due
    // to the mission start.
    cover->SetActive(false);
    Steps(1);
    cover->SetActive(true);
    ThrowMissionStart();
    StepFor(3.0f);
    EXPECT_EQ(Thrown("Lost"), 2u) << "the mission start ends the check";
}

}  // namespace
