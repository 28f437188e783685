/*
 * Pins down the tween behaviour that menus and loaded content rely on: ease values, windows that
 * show and hide, loop modes, tweens built in code, tweens set up through fields, and bad field
 * values. Most tests build an object with a tween, step whole frames and then read the value from
 * the component it drives. Frame counts assume 60 steps to a second, so 15 frames are 0.25 s, and
 * a tween given no duration runs for one second. Completion counts matter as much as values, since
 * callers act on them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

using namespace Engine;
using TestSupport::Driver;

namespace {

using TweenContractTest = TestSupport::EngineTest;

// A plain TEST, because Evaluate is a pure function that needs no running engine.
TEST(TweenEaseTable, EveryEaseAtItsCheckpoints) {
    struct Row {
        Ease ease;
        float at0, at25, at50, at100;
    };
    // Worked out by hand from the ease formulas (back: s = 1.70158; elastic: period 0.3).
    const std::vector<Row> rows = {
        {Ease::Linear, 0, 0.25f, 0.5f, 1},
        {Ease::InQuad, 0, 0.0625f, 0.25f, 1},
        {Ease::OutQuad, 0, 0.4375f, 0.75f, 1},
        {Ease::InOutQuad, 0, 0.125f, 0.5f, 1},
        {Ease::InCubic, 0, 0.015625f, 0.125f, 1},
        {Ease::OutCubic, 0, 0.578125f, 0.875f, 1},
        {Ease::InOutCubic, 0, 0.0625f, 0.5f, 1},
        {Ease::InBack, 0, -0.0641366f, -0.0876975f, 1},
        {Ease::OutBack, 0, 0.8174097f, 1.0876975f, 1},
        {Ease::InOutBack, 0, -0.0996818f, 0.5f, 1},
        {Ease::InElastic, 0, -0.0055243f, -0.015625f, 1},
        {Ease::OutElastic, 0, 0.9116117f, 1.015625f, 1},
        {Ease::InOutElastic, 0, -0.0078125f, 0.5f, 1},
    };
    for (const Row& r : rows) {
        const int e = static_cast<int>(r.ease);
        EXPECT_NEAR(Evaluate(r.ease, 0.0f), r.at0, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(r.ease, 0.25f), r.at25, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(r.ease, 0.5f), r.at50, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(r.ease, 1.0f), r.at100, 1e-5f) << e;
    }
}

// A window as the menus build one: tweens on its object and on a child, played forwards to show it,
// backwards to hide it, and the object deactivated as soon as none of them plays.
struct Window {
    GameObject* root = nullptr;
    std::vector<Tween*> tweens;
    int completions = 0;
    // Relies on PlayBackwards leaving a tween that stands at its start not playing. The tweens are
    // all turned before any is asked, so the answer covers the whole window, and the object is
    // switched off in this call when none had anything to play.
    void Dismiss() {
        for (Tween* t : tweens) t->PlayBackwards();
        bool anyPlaying = false;
        for (Tween* t : tweens) anyPlaying = anyPlaying || t->isPlaying();
        if (!anyPlaying) root->SetActive(false);
    }
    // The object is activated first, so that the tweens are started on an active object.
    void Show() {
        root->SetActive(true);
        for (Tween* t : tweens) t->PlayForward();
    }
};

TEST_F(TweenContractTest, AWindowWhoseTweensStandAtTheirStartIsHiddenWithinTheCall) {
    Window w;
    w.root = GameObject::Create("Window", true);
    w.root->AddComponent<UI::CanvasGroup>();
    GameObject* panel = GameObject::Create("Panel", true);
    panel->transform()->SetParent(w.root->transform(), false);
    w.tweens.push_back(w.root->AddComponent<Tween>());
    // The root carries a CanvasGroup and no image, so this alpha has to end up on the group.
    w.tweens[0]->SetAlphas(0, 1);
    w.tweens.push_back(panel->AddComponent<Tween>());
    w.tweens[1]->SetScales({0.5f, 0.5f, 1}, {1, 1, 1});
    // Half the length of the root's tween, so the two finish in different frames and are counted
    // separately.
    w.tweens[1]->set_duration(0.5f);
    std::vector<Connection> c;
    for (Tween* t : w.tweens) c.push_back(t->onStepComplete.Subscribe([&] { ++w.completions; }));

    // Neither tween has played yet, so both stand at their start and the window hides at once.
    w.Dismiss();
    EXPECT_FALSE(w.root->activeSelf()) << "backwards from the start plays nothing";
    EXPECT_EQ(w.completions, 0);
    Driver::StepFrames(5);
    EXPECT_EQ(w.completions, 0) << "and completes nothing later either";

    w.Show();
    // 60 frames cover the longer of the two tweens, the one-second alpha.
    Driver::StepFrames(60);
    EXPECT_EQ(w.completions, 2) << "one completion per tween per pass";
    EXPECT_FLOAT_EQ(w.root->GetComponent<UI::CanvasGroup>()->alpha, 1.0f) << "alpha goes to the canvas group";
    w.Show();
    Driver::StepFrames(5);
    EXPECT_EQ(w.completions, 2) << "forwards from the end plays nothing";

    w.Dismiss();
    EXPECT_TRUE(w.root->activeSelf()) << "tweens at their end play back before the window hides";
    Driver::StepFrames(60);
    // Two completions from showing and two from hiding; the calls that had nothing to play added
    // none.
    EXPECT_EQ(w.completions, 4);
    EXPECT_EQ(panel->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
}

TEST_F(TweenContractTest, LoopsCompleteOncePerPass) {
    struct Case {
        LoopType loops;
        std::vector<float> alphas;  // after each 0.25 s, over 2.5 passes of 1 s
    };
    // Where a pass ends, the end value is what shows in that frame: the fourth Loop sample is 1,
    // not the 0 of the next pass. PingPong turns around there, so it is back at 0 in the eighth
    // sample.
    const std::vector<Case> cases = {
        {LoopType::Once, {0.25f, 0.5f, 0.75f, 1, 1, 1, 1, 1, 1, 1}},
        {LoopType::Loop, {0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f, 0.75f, 1, 0.25f, 0.5f}},
        {LoopType::PingPong, {0.25f, 0.5f, 0.75f, 1, 0.75f, 0.5f, 0.25f, 0, 0.25f, 0.5f}},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create("Fader", true);
        auto* image = go->AddComponent<UI::Image>();
        auto* tween = go->AddComponent<Tween>();
        tween->SetAlphas(0, 1);
        tween->set_loops(c.loops);
        int completions = 0;
        tween->OnComplete([&] { ++completions; });
        tween->PlayForward();
        std::vector<float> seen;
        for (int i = 0; i < 10; ++i) {
            // 15 frames are one 0.25 s sample, and ten samples make 2.5 passes.
            Driver::StepFrames(15);
            seen.push_back(image->color().a);
        }
        ASSERT_EQ(seen.size(), c.alphas.size());
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NEAR(seen[i], c.alphas[i], 1e-4f) << static_cast<int>(c.loops) << " step " << i;
        // The looping modes end passes at frames 60 and 120 of the 150 and are cut off in the
        // third. For PingPong the way back counts as a pass of its own.
        EXPECT_EQ(completions, c.loops == LoopType::Once ? 1 : 2) << static_cast<int>(c.loops);
        // Rewinding also stops a looping tween, which would otherwise go on without end.
        tween->Rewind();
        EXPECT_FALSE(tween->isPlaying());
        // The completion handler refers to this iteration's counter, so the tween must be gone
        // before the counter is.
        DestroyImmediate(go);
    }
}

TEST_F(TweenContractTest, CodeBuiltTweensPlayAtOnceAndKillThemselvesAfterTheirPass) {
    GameObject* go = GameObject::Create("Bar", true);
    auto* image = go->AddComponent<UI::Image>();
    image->set_fillAmount(0.0f);
    int done = 0;
    // Starts without a play call. The Ref turns false once the component is destroyed, which a raw
    // pointer could not show. Fill uses the first of the four numbers.
    Ref<Tween> tween = Tween::To(go, TweenKind::Fill, {0, 0, 0, 0}, {1, 0, 0, 0}, 0.5f);
    tween->OnComplete([&] { ++done; });
    Driver::StepFrames(15);
    EXPECT_NEAR(image->fillAmount(), 0.5f, 1e-4f);
    // The pass lasts 30 frames; 15 and 16 make 31, one beyond its end.
    Driver::StepFrames(16);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FALSE(tween) << "auto-kill removes the component after its pass";

    // A completion handler that destroys the object under the tween ends the frame cleanly.
    GameObject* victim = GameObject::Create("Victim", true);
    victim->AddComponent<UI::Image>();
    Ref<GameObject> victimRef = victim;
    // The pass ends after 6 of the 10 frames, so the destruction happens inside the tween's own
    // completion call and the remaining frames run without the object.
    Tween::To(victim, TweenKind::Alpha, {0, 0, 0, 0}, {1, 0, 0, 0}, 0.1f)->OnComplete([victim] { DestroyImmediate(victim); });
    Driver::StepFrames(10);
    EXPECT_FALSE(victimRef);
}

TEST_F(TweenContractTest, AuthoredTweensAutoPlayAndMoveAnchoredPositionsAndRotations) {
    GameObject* go = GameObject::Create("Slide", true);
    auto* slide = go->AddComponent<Tween>();
    slide->set_kind(TweenKind::AnchoredPosition);
    slide->set_from({0, 0, 0, 0});
    slide->set_to({100, -50, 0, 0});
    // No play call follows for either tween; this setting alone makes them start with the first
    // frame.
    slide->set_autoPlay(true);
    auto* spin = go->AddComponent<Tween>();
    spin->set_kind(TweenKind::Rotation);
    spin->set_from({0, 0, 0, 0});
    spin->set_to({0, 0, 90, 0});
    spin->set_autoPlay(true);
    Driver::StepFrames(30);  // the first frame starts it and plays its first step
    // Halfway through the default second, so 50 of 100, -25 of -50 and 45 of 90 degrees. Both
    // tweens run side by side on one object.
    EXPECT_NEAR(go->rectTransform()->anchoredPosition.x, 50.0f, 1e-3f);
    EXPECT_NEAR(go->rectTransform()->anchoredPosition.y, -25.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->localEulerAngles().z, 45.0f, 1e-3f);
    Driver::StepFrames(40);
    EXPECT_TRUE(slide) << "authored tweens are not killed";
}

TEST_F(TweenContractTest, OutOfTableNumbersAreErrorsNamingTheFieldAndTheRestLoads) {
    auto source = std::make_shared<MemorySource>();
    Content::AddSource(source, 10);
    // Kind, ease and loops hold numbers outside their enums, while duration is valid and shows
    // that the rest of the component is still read.
    source->Set("resources/BadTween.json", R"({"object": {"name": "T", "components": [
        {"type": "Engine.Tween", "fields": {"kind": 9, "ease": 40, "loops": -1, "duration": 0.25}}]}})");
    // One error is expected for each bad field, announced before the load that reports them.
    TestSupport::ExpectError("kind");
    TestSupport::ExpectError("ease");
    TestSupport::ExpectError("loops");
    GameObject* t = Resources::LoadTemplate("BadTween");
    ASSERT_NE(t, nullptr);
    auto* tween = t->GetComponent<Tween>();
    ASSERT_NE(tween, nullptr);
    // Each rejected field ends up at a usable value, so one bad number costs neither the component
    // nor the object.
    EXPECT_EQ(tween->kind(), TweenKind::Alpha);
    EXPECT_EQ(tween->ease(), Ease::Linear);
    EXPECT_EQ(tween->loops(), LoopType::Once);
    EXPECT_FLOAT_EQ(tween->duration(), 0.25f);
}

}  // namespace
