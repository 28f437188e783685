// The scope reticle: the step between marks, the distance and wind marks for the weapon and the zoom,
// the readouts with their rounding, the shot offset, the highlights and the aim helper.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/screen.hpp"
#include "engine/scene/transform.hpp"
#include "game/player/hud/ui_aim_helper.hpp"
#include "game/player/hud/ui_sight_control.hpp"
#include "game/player/hud/ui_sight_grad_element.hpp"
#include "tests/game/player/player_fixture.hpp"
#include "tests/support/log_capture.hpp"

using namespace PlayerTests;
using Kestrova::UI::Game::CrossHair::UISightControl;
using Kestrova::UI::Game::CrossHair::UISightGradElement;

namespace {

// Builds a reticle out of JSON, loads it into a player mission and checks what UISightControl
// makes of a lent weapon, a zoom level and a wind. The builder functions feed Reticle, LoadReticle
// puts the result in a scene and rebuilds the sight, and Labels, Positions, Object and TextOf read
// the marks and readouts back for comparison. Two tests of the static step and rounding functions
// need no scene. The others depend on the order inside LoadReticle: mission, weapon, then
// UpdateSight, because the marks and steps they check come from that rebuild.
constexpr float kRadius = 300.0f;
constexpr float kViewOffset = 0.002f;

// Makes a mark template with its label as a child. The `_text` field points at that child through
// its id, so the child's id and the reference must both stay `id` + "Text". In a field, "#id"
// refers to an object and "#id:Type" to a component on it.
nlohmann::json Grad(const std::string& id, const std::string& unit, bool plus) {
    return {{"id", id}, {"name", id}, {"rect", true},
            {"components", {{{"type", "Kestrova.UI.Game.CrossHair.UISightGradElement"},
                             {"fields", {{"_unit", unit}, {"_usePlus", plus}, {"_text", "#" + id + "Text:Engine.UI.Text"}}}}}},
            {"children", {{{"id", id + "Text"}, {"name", "Text"}, {"rect", true}, {"components", {{{"type", "Engine.UI.Text"}}}}}}}};
}
// The name equals the id, which lets Object find these parts by the same string the fields refer
// to. Parts that a test expects to be switched on are created inactive, so a later active state
// can only come from the code under test.
nlohmann::json Plain(const std::string& id, bool active = true) {
    return {{"id", id}, {"name", id}, {"rect", true}, {"active", active}};
}
nlohmann::json WithText(const std::string& id, bool active = true) {
    nlohmann::json n = Plain(id, active);
    n["components"] = {{{"type", "Engine.UI.Text"}}};
    return n;
}

// A reticle beside the mission's objects, with its readouts, templates, highlights and aim helper.
nlohmann::json Reticle() {
    // The groups have names that differ from their ids in the first letter: fields refer to
    // "#windLeft", while Object needs "WindLeft". The limits of 5 marks and the radius of 300 set
    // here are what the expected steps and positions in the tests are worked out from.
    return {{"id", "sight"}, {"name", "Sight"}, {"rect", true},
            {"components", {{{"type", "Kestrova.UI.Game.CrossHair.UISightControl"},
                             {"fields", {{"_distance", "#distanceText:Engine.UI.Text"}, {"_distanceGroup", "#distanceGroup"},
                                         {"_windRight", "#windRightText:Engine.UI.Text"}, {"_windLeft", "#windLeftText:Engine.UI.Text"},
                                         {"_windGroupRight", "#windRight"}, {"_windGroupLeft", "#windLeft"},
                                         {"_indicatorHighlights", {"#highlight0", "#highlight1"}},
                                         {"_redHits", {"#red"}}, {"_greenHits", {"#green"}},
                                         {"_vGrad", "#VGrad"}, {"_hGrad", "#HGrad"}, {"_vGradHalf", "#VHalf"}, {"_hGradHalf", "#HHalf"},
                                         {"_sightRadius", kRadius}, {"_vMaxCount", 5}, {"_hMaxCount", 5}, {"_viewOffset", kViewOffset},
                                         {"_aimHelper", "#helper:Kestrova.UI.Game.CrossHair.UIAimHelper"}}}}}},
            {"children",
             {{{"id", "distanceGroup"}, {"name", "DistanceGroup"}, {"rect", true}, {"children", {WithText("distanceText")}}},
              {{"id", "windRight"}, {"name", "WindRight"}, {"rect", true}, {"children", {WithText("windRightText")}}},
              {{"id", "windLeft"}, {"name", "WindLeft"}, {"rect", true}, {"children", {WithText("windLeftText")}}},
              Grad("VGrad", "ft", false), Grad("HGrad", "", true), Plain("VHalf"), Plain("HHalf"),
              Plain("highlight0", false), Plain("highlight1", false), Plain("red", false), Plain("green", false),
              {{"id", "helper"}, {"name", "Helper"}, {"rect", true},
               {"components", {{{"type", "Kestrova.UI.Game.CrossHair.UIAimHelper"},
                                {"fields", {{"_redDot", "#redDot"}, {"_greedDot", "#greenDot"}, {"_aimHint", "#aimHint"}, {"_shootHint", "#shootHint"}}}}}},
               {"children", {Plain("redDot"), Plain("greenDot", false), Plain("aimHint"), Plain("shootHint", false)}}}}}};
}

// Reads the numeric values of the marks in list order, skipping null and inactive entries, so
// marks that are kept but switched off do not count as laid out. The search for the component
// includes inactive children.
std::vector<float> Labels(const std::vector<Engine::Ref<Engine::GameObject>>& marks) {
    std::vector<float> values;
    for (const auto& mark : marks)
        if (mark && mark->activeSelf()) values.push_back(mark->GetComponentInChildren<UISightGradElement>(true)->Value());
    return values;
}
// Applies the same filter as Labels, so entry i of both results belongs to the same mark.
// Positions are local: distance marks are read along y and wind marks along x.
std::vector<float> Positions(const std::vector<Engine::Ref<Engine::GameObject>>& marks, bool vertical) {
    std::vector<float> values;
    for (const auto& mark : marks)
        if (mark && mark->activeSelf()) {
            const Engine::Vector3 p = mark->transform()->localPosition();
            values.push_back(vertical ? p.y : p.x);
        }
    return values;
}
// A size mismatch ends only this helper, before the loop could index past the shorter list. The
// calling test carries on, so one wrong list does not hide the results for the next.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " " << i;
}

class UISightControlTest : public PlayerTest {
protected:
    // A mission whose lent weapon spans `base` (distance) at magnification 1: maximum zoom 2 with one
    // level, so the first zoom level is 2 and any slider above 0.05 magnifies exactly 2.
    UISightControl* LoadReticle(const nlohmann::json& controllerFields, float range = 250.0f) {
        if (!LoadPlayerMission(controllerFields, nlohmann::json::object(), nlohmann::json::array({Reticle()}))) return nullptr;
        // The weapon has to be lent before UpdateSight runs, since the base distance and the steps
        // are taken from it. With the default range of 250 and a distance scale of 1 the base is
        // 165.
        Level()->LendWeapon(Weapon({{"_range", range}, {"_maxZoom", 2}, {"_zoomLevels", 1}}));
        UISightControl* sight = Engine::FindObjectOfType<UISightControl>();
        sight->UpdateSight();
        return sight;
    }
    // The reticle's part named `name`, at any depth.
    static Engine::GameObject* Object(const char* name) {
        // Walks the tree with an explicit stack and includes an inactive reticle. The scene must
        // hold a UISightControl, because the result of the search is used at once.
        Engine::Transform* root = Engine::FindObjectOfType<UISightControl>(true)->transform();
        std::vector<Engine::Transform*> open{root};
        while (!open.empty()) {
            Engine::Transform* t = open.back();
            open.pop_back();
            if (t->gameObject()->name() == name) return t->gameObject();
            for (Engine::Transform* child : t->children()) open.push_back(child);
        }
        // An unknown name is recorded as a failure, and the root is returned instead of null so
        // that chained calls such as Object(...)->activeSelf() still have an object to work on.
        ADD_FAILURE() << "no part " << name;
        return root->gameObject();
    }
    static std::string TextOf(const char* name) { return Object(name)->GetComponent<Engine::UI::Text>()->text(); }
};

}  // namespace

// For 165 and a count of 5, steps of 10 and 20 would give 16.5 and 8.25 marks, and 40 gives 4.125,
// the first below 5. The comparison is strict: 100 / 20 is exactly 5, so the step goes on to 40.
// The pair 42 and 39 shows the change of decade: 10 is enough for 42, while 39 gets 8, which is 1
// doubled three times. A step of 0 stands for no marks.
TEST(UISightControlStepTest, TheStepIsADecadeDoubledUntilFewerMarksThanTheCountFit) {
    struct Case {
        float base;
        int count;
        float step;
    } cases[] = {{165, 5, 40}, {100, 5, 40}, {0.5f, 5, 0.2f}, {42, 6, 10}, {39, 6, 8}, {82.5f, 5, 20},
                 {165, 10001, 0}, {0, 5, 0}, {165, 0, 0}};
    for (const Case& c : cases) {
        // Of the three rows that give 0, only the one with a count below 1 is paired with an error
        // message, and the expectation is set up before the call.
        if (c.count < 1) {
            TestSupport::ExpectError("lays out no marks");
        }
        EXPECT_FLOAT_EQ(UISightControl::GetGradStepValue(c.base, c.count), c.step) << c.base << " / " << c.count;
    }
}

// DiscretizeTop rounds up to a multiple of half the step: 163.2 with a step of 20 is 16.32 halves
// of 10, so 17 of them make 170. A value already on a multiple, such as 160, stays. DiscretizeNear
// gives 20 for both 15 and 25, where the top value is 20 and 30.
TEST(UISightControlStepTest, ReadoutsRoundUpToHalfTheStepAndAZeroStepLeavesTheValue) {
    struct Case {
        float value;
        float step;
        float top;
        float near;
    } cases[] = {{163.2f, 20, 170, 160}, {160, 20, 160, 160}, {3.1f, 4, 4, 4}, {15, 20, 20, 20}, {25, 20, 30, 20}, {163.2f, 0, 163.2f, 163.2f}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UISightControl::DiscretizeTop(c.value, c.step), c.top) << c.value << " / " << c.step;
        EXPECT_FLOAT_EQ(UISightControl::DiscretizeNear(c.value, c.step), c.near) << c.value << " / " << c.step;
    }
}

TEST_F(UISightControlTest, DistanceMarksFollowTheWeaponAndHalveInTheFrameTheZoomDoubles) {
    UISightControl* sight = LoadReticle({{"_useBallistics", true}, {"_distanceScale", 1}});
    ASSERT_NE(sight, nullptr);
    EXPECT_NEAR(sight->BaseDistanceValue(), 165.0f, 1e-3f);
    EXPECT_FLOAT_EQ(sight->CurrentVStep(), 40.0f);
    ExpectNear(Labels(sight->VGrads()), {40, 80, 120, 160}, "marks");
    // The radius stands for the whole base distance, so one step of 40 out of 165 is 300 x 40 /
    // 165, about 72.7 units. Marks run downwards from the centre, hence the negative y values.
    const float u = kRadius * 40.0f / sight->BaseDistanceValue();
    ExpectNear(Positions(sight->VGrads(), true), {-u, -2 * u, -3 * u, -4 * u}, "mark places");
    ExpectNear(Positions(sight->VHalfGrads(), true), {-0.5f * u, -1.5f * u, -2.5f * u, -3.5f * u}, "half marks at 20 to 140");
    // Copies are numbered from 1, and the list starts with the first copy rather than with the
    // template.
    EXPECT_EQ(sight->VGrads()[0]->name(), "VGrad_1");

    Play();
    // Play has to come first, as it is the running camera that hands the magnification to the
    // sight. One frame is all the test allows: the base falls from 165 to 82.5 and the marks must
    // already be relaid at 20, where 82.5 / 20 is 4.125.
    Hud()->SetCurrentZoom(0.5f);
    TestSupport::Driver::StepFrames(1);
    ASSERT_FLOAT_EQ(sight->ZoomFactor(), 2.0f) << "the camera pushed the magnification";
    EXPECT_NEAR(sight->BaseDistanceValue(), 82.5f, 1e-3f);
    EXPECT_FLOAT_EQ(sight->CurrentVStep(), 20.0f);
    ExpectNear(Labels(sight->VGrads()), {20, 40, 60, 80}, "marks after the zoom");
}

// The base wind here is 50, so with a limit of 5 a step of 10 gives exactly 5 marks and is
// refused, and 20 is taken. That leaves 20 and 40 on each side. The half marks fall at 10, 30 and
// 50, the last one right on the radius.
TEST_F(UISightControlTest, WindMarksRunBothSidesWithoutAMarkAtZeroAndNoneWithoutAWindScale) {
    struct Case {
        float windScale;
        std::vector<float> marks;
        std::vector<float> halves;
    } cases[] = {{0.1f, {-40, -20, 20, 40}, {-2.5f, -1.5f, -0.5f, 0.5f, 1.5f, 2.5f}}, {0.0f, {}, {}}};
    for (const Case& c : cases) {
        UISightControl* sight = LoadReticle({{"_wind", 2}, {"_windScale", c.windScale}});
        ASSERT_NE(sight, nullptr);
        ExpectNear(Labels(sight->HGrads()), c.marks, "wind marks");
        std::vector<float> halves;
        // Dividing by the width of one step, 300 x 20 / 50 = 120 units, turns positions into
        // steps, so an x of 60 reads as 0.5.
        for (float x : Positions(sight->HHalfGrads(), false)) halves.push_back(x / (kRadius * 20.0f / 50.0f));
        ExpectNear(halves, c.halves, "half wind marks, in steps");
        if (c.windScale == 0.0f) {
            EXPECT_EQ(sight->GetShootOffset().x, 0.0f) << "no wind part without a wind scale";
        }
        Unload();
    }
}

// Readouts round with the steps of the maximum zoom even while the sight is at magnification 1.
// The distance marks are 40 apart there, and half of that would turn 163.2 into 180; the step of
// 20 at zoom 2 gives 170.
TEST_F(UISightControlTest, TheReadoutsRoundToTheWidestStepsAndTheWindShowsOnItsSide) {
    UISightControl* sight = LoadReticle({{"_useBallistics", true}, {"_distanceScale", 1}, {"_wind", 1}, {"_windScale", 0.06}});
    ASSERT_NE(sight, nullptr);
    ASSERT_FLOAT_EQ(sight->MaxZoomVStep(), 20.0f);
    ASSERT_FLOAT_EQ(sight->MaxZoomHStep(), 4.0f);
    sight->SetCurrentDistance(163.2f);
    EXPECT_FLOAT_EQ(sight->CurrentDistance(), 170.0f);
    EXPECT_EQ(TextOf("distanceText"), "170ft");
    // A negative distance means that nothing was hit. Only the text changes to a dash; the stored
    // distance stays, and with it the value that GetShootOffset works from.
    sight->SetCurrentDistance(-1.0f);
    EXPECT_EQ(TextOf("distanceText"), "-");
    EXPECT_FLOAT_EQ(sight->CurrentDistance(), 170.0f) << "nothing under the centre keeps the distance";

    // Wind is rounded by its size and then gets its sign back: 3.1 with a step of 4 goes up to 4,
    // so the result is -4. Rounding the signed value up would give -2. Both texts are written, and
    // the sign decides which group is visible.
    sight->SetWind(-3.1f);
    EXPECT_FLOAT_EQ(sight->Wind(), -4.0f);
    EXPECT_EQ(TextOf("windRightText"), "<b>-</b>4");
    EXPECT_EQ(TextOf("windLeftText"), "<b>-</b>4");
    EXPECT_TRUE(Object("WindLeft")->activeSelf());
    EXPECT_FALSE(Object("WindRight")->activeSelf());
    sight->SetWind(2.5f);
    EXPECT_EQ(TextOf("windRightText"), "<b>+</b>4");
    EXPECT_TRUE(Object("WindRight")->activeSelf());
    EXPECT_FALSE(Object("WindLeft")->activeSelf());
}

// The flash depends on the rounded distance, not on the raw one: 163.2 and 161 both read 170,
// while 175 reads 180 and flashes again. The first flash must run out before the second report, or
// a highlight still lit could not be told from a new one.
TEST_F(UISightControlTest, TheSameWholeDistanceTwiceHighlightsOnce) {
    UISightControl* sight = LoadReticle({{"_useBallistics", true}, {"_distanceScale", 1}});
    ASSERT_NE(sight, nullptr);
    Engine::GameObject* highlight = Object("highlight0");
    sight->SetCurrentDistance(163.2f);
    EXPECT_TRUE(highlight->activeSelf());
    TestSupport::Driver::StepSeconds(1.1f);
    EXPECT_FALSE(highlight->activeSelf()) << "a second of flash";
    sight->SetCurrentDistance(161.0f);
    EXPECT_FALSE(highlight->activeSelf()) << "still 170";
    sight->SetCurrentDistance(175.0f);
    EXPECT_TRUE(highlight->activeSelf());
}

// The four rows switch the distance and wind parts independently, so each part is seen both alone
// and together with the other. With ballistics the distance part is 170 x 300 / 165, about 309
// reticle units downwards, which is then scaled by the screen height times the view offset.
TEST_F(UISightControlTest, TheShotOffsetLaysTheShownDistanceAndWindMarksAndIsZeroWithoutThem) {
    struct Case {
        bool ballistics;
        float wind;
    } cases[] = {{true, 2}, {false, 2}, {true, 0}, {false, 0}};
    for (const Case& c : cases) {
        UISightControl* sight = LoadReticle({{"_useBallistics", c.ballistics}, {"_distanceScale", 1}, {"_wind", c.wind}, {"_windScale", 0.1}});
        ASSERT_NE(sight, nullptr);
        sight->SetCurrentDistance(163.2f);
        const float pixels = static_cast<float>(Engine::Screen::height()) * kViewOffset;
        const Engine::Vector2 offset = sight->GetShootOffset();
        // The distance mark reading 170 and the wind mark reading the shown wind, in reticle units.
        const float down = c.ballistics ? sight->CurrentDistance() * kRadius / sight->BaseDistanceValue() : 0.0f;
        const float side = c.wind != 0.0f ? sight->Wind() * kRadius / sight->BaseWindValue() : 0.0f;
        EXPECT_NEAR(offset.y, -down * pixels, 1e-3f) << "ballistics " << c.ballistics << " wind " << c.wind;
        EXPECT_NEAR(offset.x, side * pixels, 1e-3f) << "ballistics " << c.ballistics << " wind " << c.wind;
        // The tolerance above would accept a tiny remainder, so a part that is switched off is
        // also compared with exactly 0.
        if (!c.ballistics) {
            EXPECT_EQ(offset.y, 0.0f);
        }
        if (c.wind == 0.0f) {
            EXPECT_EQ(offset.x, 0.0f);
        }
        // Each row loads a mission of its own, so this one is taken down before the next is
        // loaded.
        Unload();
    }
}

TEST_F(UISightControlTest, BeforeItsFirstRebuildTheReticleGivesPlainReadoutsAndNoOffset) {
    nlohmann::json reticle = Reticle();
    // An inactive reticle that never gets an UpdateSight call keeps its steps at 0. This is why
    // the test loads the mission directly instead of through LoadReticle, and why the search below
    // has to include inactive objects.
    reticle["active"] = false;
    ASSERT_NE(LoadPlayerMission({{"_useBallistics", true}, {"_distanceScale", 1}, {"_wind", 3}}, nlohmann::json::object(),
                                nlohmann::json::array({reticle})),
              nullptr);
    UISightControl* sight = Engine::FindObjectOfType<UISightControl>(true);
    ASSERT_EQ(sight->CurrentVStep(), 0.0f);
    sight->SetCurrentDistance(163.2f);
    EXPECT_FLOAT_EQ(sight->CurrentDistance(), 163.2f) << "a step of 0 leaves the value";
    sight->SetWind(3.0f);
    EXPECT_FLOAT_EQ(sight->Wind(), 3.0f);
    // Distance and wind are both set by now, 163.2 and 3, so a zero offset comes from the missing
    // steps and not from missing input.
    const Engine::Vector2 offset = sight->GetShootOffset();
    EXPECT_EQ(offset, Engine::Vector2::zero()) << "no part of the offset without a step";
}

TEST_F(UISightControlTest, TheAimHelperHidesOnAFrameItStartsOutsideTheSightAndSwitchesItsDotsWithTheAimState) {
    UISightControl* sight = LoadReticle({{"_useBallistics", true}, {"_distanceScale", 1}});
    ASSERT_NE(sight, nullptr);
    sight->SetShowHelper(true);
    Engine::GameObject* helper = Object("Helper");
    EXPECT_TRUE(helper->activeSelf());
    EXPECT_TRUE(Object("red")->activeSelf()) << "showing the helper shows the red marks";
    // 1.2 radii is 360 units, beyond the limit of 330. The helper is hidden according to where it
    // starts the frame, even though it is moved inwards during that same frame.
    helper->transform()->set_localPosition({kRadius * 1.2f, 0.0f, 0.0f});
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(helper->activeSelf()) << "it started the frame outside 1.1 radii";
    EXPECT_LT(helper->transform()->localPosition().x, kRadius * 1.2f) << "while it moves back";
    // The hidden helper goes on being moved, and it is shown again once a frame starts with it
    // inside the limit.
    TestSupport::Driver::StepFrames(30);
    EXPECT_TRUE(helper->activeSelf());

    // The aim state the helper shows (the shooter's aim probe passes it on a change).
    helper->GetComponent<Kestrova::UI::Game::CrossHair::UIAimHelper>()->SetTargetInAim(true);
    EXPECT_TRUE(Object("greenDot")->activeSelf());
    EXPECT_FALSE(Object("redDot")->activeSelf());
    EXPECT_TRUE(Object("shootHint")->activeSelf());
    EXPECT_FALSE(Object("aimHint")->activeSelf());
}
