/*
 * Drives the time gate widget frame by frame against a fake UTC clock and a substitute profile,
 * checking when the gated object shows, what the countdown reads and when the widget switches
 * itself off. The first fixture builds the objects in code and calls Setup directly; the second
 * writes a similar menu as JSON into a memory source and instantiates it. Both register the widget
 * type and install the profile before the widget exists. Each test then moves the clock or the
 * played time and steps frames, because the widget reacts in its per-frame update.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "game/state/timed/profile_times.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"
#include "ui/menus/ui_time_gate_display.hpp"

using Kestrova::UI::Menus::UITimeGateDisplay;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;
using TestSupport::Driver;

namespace {

// Both answers are plain fields, so a test can change what the widget measures by assigning them
// even after the profile is installed: the fixture's shared pointer and the current profile are
// the same object.
struct StandInProfile : IProfileTimes {
    TimeSpan played;
    DateTime created;
    TimeSpan TotalPlayingTime() const override { return played; }
    DateTime CreationDateTime() const override { return created; }
};

const DateTime kCreated(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc);

// A menu with an offer that is shown only during the profile's first two hours, its countdown element
// and label beside it, and the widget on an object of its own.
class TimeGateDisplayTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Kestrova::UI::Menus::RegisterTimeGateDisplayType();
        profile = std::make_shared<StandInProfile>();
        profile->created = kCreated;
        ProfileTimes::SetCurrent(profile);
        // Half an hour into a two-hour window leaves the 01:30:00 that the tests expect until they
        // move the clock.
        SetPassed(TimeSpan::FromMinutes(30));

        Engine::GameObject* menu = Engine::GameObject::Create("Menu", true);
        offer = Engine::GameObject::Create("Offer", true);
        offer->transform()->SetParent(menu->transform(), false);
        // Offer and timer start hidden, so finding them active after a frame shows that the widget
        // switched them on.
        offer->SetActive(false);
        timer = Engine::GameObject::Create("Timer", true);
        timer->transform()->SetParent(menu->transform(), false);
        timer->SetActive(false);
        label = timer->AddComponent<Engine::UI::Text>();
        widget = Engine::GameObject::Create("Gate", true);
        widget->transform()->SetParent(menu->transform(), false);
        display = widget->AddComponent<UITimeGateDisplay>();
        // The braces spell two hours, with the hours in second place, as the TimeSpan() check
        // below confirms. The false makes the widget measure from the creation date instead of
        // from played time.
        display->Setup(offer, {0, 2, 0, 0, 0}, false, timer, label);
    }
    // The clock is set relative to kCreated, so the argument equals PassedTime() only while the
    // current profile has that creation date.
    void SetPassed(TimeSpan passed) { clock.clock().SetUtcNowTicks((kCreated + passed).Ticks()); }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<StandInProfile> profile;
    Engine::GameObject* offer = nullptr;
    Engine::GameObject* timer = nullptr;
    Engine::GameObject* widget = nullptr;
    Engine::UI::Text* label = nullptr;
    UITimeGateDisplay* display = nullptr;
};

TEST_F(TimeGateDisplayTest, AnOpenWindowShowsItsElementsAndCountsDownTheTimeLeft) {
    Driver::StepFrames(1);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_TRUE(timer->activeSelf());
    EXPECT_EQ(label->text(), "01:30:00") << "exactly 90 minutes left";
    EXPECT_EQ(display->TimeSpan(), TimeSpan::FromHours(2));
    EXPECT_EQ(display->PassedTime(), TimeSpan::FromMinutes(30));
    EXPECT_TRUE(display->IsVaild());

    struct Case {
        TimeSpan passed;
        const char* text;
    };
    // The label rounds the time left up to a whole second. With 1800.25 s passed, 5399.75 s remain
    // and still read 01:30:00; 1801 s leave exactly 5399 s, 01:29:59; the last half second reads
    // 00:00:01, so an open window does not show zero.
    const Case cases[] = {
        {TimeSpan::FromSeconds(30 * 60 + 0.25), "01:30:00"},
        {TimeSpan::FromSeconds(30 * 60 + 1), "01:29:59"},
        {TimeSpan::FromSeconds(2 * 3600 - 0.5), "00:00:01"},
    };
    for (const Case& c : cases) {
        SetPassed(c.passed);
        Driver::StepFrames(1);
        EXPECT_EQ(label->text(), c.text) << c.passed.ToString();
        EXPECT_TRUE(widget->activeSelf());
    }
}

TEST_F(TimeGateDisplayTest, TheWidgetHidesWhenTheWindowClosesAndShowsAgainWhenItReopens) {
    Driver::StepFrames(1);
    ASSERT_TRUE(offer->activeSelf());
    // Exactly two hours is the boundary: nothing is left, so the window already counts as closed.
    SetPassed(TimeSpan::FromHours(2));
    Driver::StepFrames(1);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_FALSE(widget->activeSelf()) << "the widget stops its own updates";
    EXPECT_FALSE(display->IsVaild());

    // Activated again while the window is still closed: it hides again at its next frame.
    offer->SetActive(true);
    // The offer was switched on by hand as well, so the checks after the frame prove that the
    // widget hides both and not just itself.
    widget->SetActive(true);
    Driver::StepFrames(1);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_FALSE(widget->activeSelf());

    // A new profile reopens the window; once something activates the widget it shows the offer again.
    auto fresh = std::make_shared<StandInProfile>();
    // Created at the very moment the clock now shows, so no time has passed for this profile and
    // the label later reads the full 02:00:00.
    fresh->created = kCreated + TimeSpan::FromHours(2);
    ProfileTimes::SetCurrent(fresh);
    Driver::StepFrames(2);
    EXPECT_FALSE(offer->activeSelf()) << "nothing updates an inactive widget";
    widget->SetActive(true);
    Driver::StepFrames(1);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(label->text(), "02:00:00");
}

TEST_F(TimeGateDisplayTest, WithoutTheOptionalElementsOnlyTheMainOneIsShown) {
    // A second Setup before the first frame replaces the fixture's wiring; leaving out the last
    // two arguments leaves the widget without a countdown.
    display->Setup(offer, {0, 2, 0, 0, 0}, false);
    // A text that no countdown produces, so an unchanged label proves nothing was written to it.
    label->set_text("untouched");
    Driver::StepFrames(1);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_FALSE(timer->activeSelf());
    EXPECT_EQ(label->text(), "untouched");
}

TEST_F(TimeGateDisplayTest, AWidgetWithoutItsElementSaysSoOnceAndStillHidesItself) {
    display->Setup(nullptr, {0, 2, 0, 0, 0}, false, timer, label);
    TestSupport::ExpectError("UITimeGateDisplay Gate: no _containObject to show");
    // Two frames, so that an error repeated on each update would be counted twice.
    Driver::StepFrames(2);
    EXPECT_EQ(TestSupport::LogCapture::Get().Count(Engine::LogType::Error), 1);
    EXPECT_EQ(label->text(), "01:30:00");
    SetPassed(TimeSpan::FromHours(3));
    Driver::StepFrames(1);
    EXPECT_FALSE(widget->activeSelf());
}

// The widget as a menu description authors it, measuring play time.
class TimeGateDisplayDescriptionTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Kestrova::UI::Menus::RegisterTimeGateDisplayType();
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        profile = std::make_shared<StandInProfile>();
        profile->created = kCreated;
        ProfileTimes::SetCurrent(profile);
    }
    Engine::GameObject* Build(const std::string& name, const std::string& gateFields) {
        // The name is spliced into the path that LoadTemplate looks up, so it is passed without
        // folder or extension, and gateFields must be a complete JSON object. Gate has to stay the
        // third child: the malformed-length test expects children[2] in its message.
        source->Set("resources/" + name + ".json", R"({"object": {"id": "menu", "name": "Menu", "rect": true, "children": [
            {"name": "Offer", "rect": true, "active": false},
            {"name": "Timer", "rect": true, "active": false, "components": [{"type": "Engine.UI.Text"}]},
            {"name": "Gate", "rect": true, "components": [{"type": "Kestrova.UI.Menus.UITimeGateDisplay", "fields": )" +
                                                        gateFields + "}]}]}}");
        return Engine::Instantiate(Engine::Resources::LoadTemplate(name));
    }
    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Engine::MemorySource> source;
    std::shared_ptr<StandInProfile> profile;
};

TEST_F(TimeGateDisplayDescriptionTest, TheAuthoredFieldsMeasurePlayTime) {
    clock.clock().SetUtcNowTicks((kCreated + TimeSpan::FromDays(10)).Ticks());
    profile->played = TimeSpan::FromHours(1);
    // A window of 1 h 30 min less one hour played leaves 00:30:00. Measured from creation, ten
    // days would have closed it long ago.
    Engine::GameObject* menu = Build("PlayGate", R"({"_containObject": "#menu/Offer",
        "_timeSpan": {"_hours": 1, "_minutes": 30}, "_usePlayingTime": true,
        "_remainingTimeObject": "#menu/Timer", "_remainingTimeLabel": "#menu/Timer:Engine.UI.Text"})");
    ASSERT_NE(menu, nullptr);
    Driver::StepFrames(1);
    EXPECT_EQ(Text(menu->name() + "/Timer"), "00:30:00") << "ten days since creation do not count";
    EXPECT_TRUE(Visible(menu->name() + "/Offer"));

    // Played time now equals the whole length, which closes the window just as it does when
    // measuring from creation.
    profile->played = TimeSpan::FromMinutes(90);
    Driver::StepFrames(1);
    EXPECT_FALSE(Visible(menu->name() + "/Offer"));
    EXPECT_FALSE(menu->transform()->Find("Gate")->gameObject()->activeSelf());
}

TEST_F(TimeGateDisplayDescriptionTest, AMalformedLengthIsOneErrorAndKeepsAnEmptyWindow) {
    // The error is announced before Build, since it is raised while the menu is loaded and brought
    // to life. The menu is still created; only the length stays empty, so the gate closes on its
    // first frame.
    TestSupport::ExpectError(
        R"(resources/BadGate.json: object "Menu" #menu.children[2] "Gate".components[0] )"
        R"(Kestrova.UI.Menus.UITimeGateDisplay.fields._timeSpan: _hours: "two" is not a whole number within 32 bits)");
    Engine::GameObject* menu =
        Build("BadGate", R"({"_containObject": "#menu/Offer", "_timeSpan": {"_hours": "two"}})");
    ASSERT_NE(menu, nullptr);
    Driver::StepFrames(1);
    EXPECT_FALSE(Visible(menu->name() + "/Offer")) << "an empty window is closed";
    EXPECT_FALSE(menu->transform()->Find("Gate")->gameObject()->activeSelf());
}

}  // namespace
