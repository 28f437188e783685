// The gacha reveal's controller, relay, effects and sounds on the code-built reveal.
#include <gtest/gtest.h>

#include <map>

#include "engine/audio/audio_source.hpp"
#include "mods/content/mod_assets_collector.hpp"
#include "tests/mods/gacha_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace ModTests {
namespace {

using TestSupport::Driver;

TEST_F(GachaTest, ThreeCardsCountDownAndOnlyATapAfterEachDeliveryEndAdvancesToTheEndScreen) {
    view->Show(Cards(3));
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(animator->GetBool("Start"));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(view->CurrentShowIndex(), i);
        EXPECT_EQ(Counter(), std::to_string(3 - i));
        // Show sets just the start trigger; the spawn trigger comes from the tap that moves on, so
        // it is false for the first card and true for the later ones.
        EXPECT_EQ(animator->GetBool("Spawn"), i > 0);
        // The fixture's animator has no transition that would consume the trigger. Without the
        // reset, the check in the next round would pass on the old one.
        animator->ResetTrigger("Spawn");
        relay->TriggerGatchAnimDeliveryStart();
        // The counter drops when the delivery starts, not at the tap: for the first of three cards
        // it reads 3 before this event and 2 after it.
        EXPECT_EQ(Counter(), std::to_string(2 - i));
        relay->TriggerGatchAnimDeliveryShow();
        EXPECT_TRUE(modInfo->gameObject()->activeSelf());
        // This compares pointers, so the view must show the very card in the controller's list and
        // not an equal copy.
        EXPECT_EQ(modInfo->CardItem(), view->Cards()[i]);
        Tap();  // still delivering: ignored
        EXPECT_EQ(view->CurrentShowIndex(), i);
        EXPECT_FALSE(endScreen->gameObject()->activeSelf());
        relay->TriggerGatchAnimDeliveryEnd();
        // After the last card the same tap has no further card to show and opens the end screen,
        // which the checks after the loop look at.
        Tap();
    }
    EXPECT_TRUE(endScreen->gameObject()->activeSelf());
    EXPECT_FALSE(counterPanel->activeSelf());
    EXPECT_FALSE(modInfo->gameObject()->activeSelf());
    EXPECT_FALSE(cardView->gameObject()->activeSelf());
}

TEST_F(GachaTest, EmptyEntriesAreLeftOutAndAnEmptyListOpensTheEndScreenCollectableAFrameLater) {
    // The list has one entry and that entry is null, so the controller is left with no cards at
    // all and goes straight to the end screen.
    Gatch::GatchCardList cards{nullptr};
    view->Show(cards);
    EXPECT_TRUE(view->Cards().empty());
    EXPECT_TRUE(endScreen->gameObject()->activeSelf());
    EXPECT_TRUE(animator->GetBool("Start"));
    EXPECT_FALSE(ui->AllEndScreenItemShown());
    EXPECT_FALSE(endScreen->_collectButton->interactable());
    // Even with nothing to list, the shown state is set a frame after opening. Until then the
    // button is off, so the frame is needed before the tap can collect.
    Driver::StepFrames(1);
    EXPECT_TRUE(ui->AllEndScreenItemShown());
    EXPECT_TRUE(endScreen->_collectButton->interactable());
    int completions = 0;
    auto hook = view->OnGatchViewComplete.Subscribe([&](Gatch::GatchCardList&) { ++completions; });
    Tap();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(GachaTest, EveryModCardReadsX1AndShowsItsFrameAndTheInformationViewItsMod) {
    view->Show(Cards(2));
    EXPECT_EQ(cardView->_levelText->text(), "x1");
    EXPECT_TRUE(cardView->_upgrGo->activeSelf());
    EXPECT_FALSE(cardView->_tempGo->activeSelf());
    EXPECT_EQ(modInfo->_levelLabel->text(), "I");
    // The delivery end alone is enough to allow the next tap; the start and show events are not
    // needed to advance.
    relay->TriggerGatchAnimDeliveryEnd();
    Tap();
    // The second card is a level 2 copy and still reads x1: the card shows a count, while the
    // level appears in the information view as a Roman numeral.
    EXPECT_EQ(cardView->_levelText->text(), "x1");
    EXPECT_TRUE(cardView->_tempGo->activeSelf());
    EXPECT_FALSE(cardView->_upgrGo->activeSelf());
    EXPECT_EQ(modInfo->_levelLabel->text(), "II");
}

TEST_F(GachaTest, CompletionHandsOutTheViewsOwnListWhichIsEmptiedAfterTheEvent) {
    view->Show(Cards(1));
    relay->TriggerGatchAnimDeliveryEnd();
    Tap();
    // One item needs half a second and a frame until the listing is done, so a full second leaves
    // room to spare.
    Driver::StepSeconds(1.0f);
    ASSERT_TRUE(ui->AllEndScreenItemShown());
    // The address is kept beyond the callback on purpose. It points at the list inside the view,
    // which outlives the event, so the same list can be seen with 1 entry during the event and
    // with none afterwards.
    Gatch::GatchCardList* kept = nullptr;
    size_t sizeDuringEvent = 0;
    auto hook = view->OnGatchViewComplete.Subscribe([&](Gatch::GatchCardList& cards) {
        kept = &cards;
        sizeDuringEvent = cards.size();
    });
    Tap();
    EXPECT_EQ(sizeDuringEvent, 1u);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->empty());
}

TEST_F(GachaTest, AMissingCardViewIsLoggedAndTheRevealGoesOnWithTheOverlay) {
    view->_cardViews.clear();
    // The capture is emptied first, so that a match can come from this reveal alone.
    TestSupport::LogCapture::Get().Clear();
    view->Show(Cards(1));
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Gatch:miss card view!!"));
    EXPECT_EQ(Counter(), "1");
    relay->TriggerGatchAnimDeliveryEnd();
    Tap();
    EXPECT_TRUE(endScreen->gameObject()->activeSelf());
}

// Hands out each clip after it was asked for `asksBefore` times.
class SlowClips final : public Player::Mod::Asset::IModAssetSource {
public:
    Engine::Object* LoadTexture(const std::string&) override { return nullptr; }
    Engine::GameObject* LoadTemplate(const std::string&) override { return nullptr; }
    Engine::AudioClip* LoadAudioClip(const std::string& name) override {
        // The count is kept per name and raised before the comparison. With asksBefore = 3 the
        // first three requests for a name return null and the fourth returns the clip.
        if (++asks[name] <= asksBefore) return nullptr;
        auto& clip = clips[name];
        // One clip is made per name and handed out again on later requests, so repeated loads get
        // the same object.
        if (!clip) clip = new Engine::AudioClip(name, 1.0f);
        return clip;
    }
    int asksBefore = 0;
    std::map<std::string, int> asks;
    std::map<std::string, Engine::AudioClip*> clips;
};

// This reads the engine's global play log in playing order, so a test has to clear the log before
// the part it wants to measure.
std::vector<std::string> OneShots() {
    std::vector<std::string> clips;
    for (const auto& play : Engine::Audio::Plays())
        if (play.kind == Engine::AudioPlay::Kind::OneShot) clips.push_back(play.clip);
    return clips;
}

TEST_F(GachaTest, BoxSoundsAreSkippedUntilTheirClipsLoadOnTheModHostThenPlayOnce) {
    SlowClips clips;
    clips.asksBefore = 3;
    // The source is a local object that the loader knows by address, so it is taken out again at
    // the end of the test, before it goes out of scope.
    Player::Mod::Asset::SetAssetSource(&clips);
    view->Show(Cards(1));  // the box plays only while the reveal shows
    audio->_gatchBoxAudio.LoadAudio();  // the player's own load ran before the source was installed
    // Whatever was played while the reveal opened is dropped from the log, so the lists below hold
    // just the sounds of the triggers.
    Engine::Audio::ClearPlays();
    relay->TriggerGatchAnimStart();
    relay->TriggerGatchAnimBoxOpend();
    relay->TriggerGatchAnimDeliveryStart();
    // Skipped sounds are not queued. If they were played once the clips arrived, the list further
    // down would hold more than three entries.
    EXPECT_TRUE(OneShots().empty());
    EXPECT_TRUE(Driver::StepUntil([&] { return audio->BoxAudio().WasLoaded(); }, 30));
    relay->TriggerGatchAnimStart();
    relay->TriggerGatchAnimBoxOpend();
    relay->TriggerGatchAnimDeliveryStart();
    // This trigger has no box sound of its own, so the list still ends with the third clip.
    relay->TriggerGatchAnimEnd();
    EXPECT_EQ(OneShots(), (std::vector<std::string>{"CrateOpen", "CrateBuildup", "CrateSpawnCard"}));
    audio->set_enabled(false);
    relay->TriggerGatchAnimStart();
    EXPECT_EQ(OneShots().size(), 3u);
    Player::Mod::Asset::SetAssetSource(nullptr);
}

TEST_F(GachaTest, EffectsPlayTheirParticlesAndTheShakeOnlyWhileEnabled) {
    relay->TriggerGatchAnimStart();  // idle: the box is hidden
    EXPECT_EQ(smoke->playCount(), 0);
    view->Show(Cards(1));
    relay->TriggerGatchAnimStart();
    EXPECT_TRUE(smoke->gameObject()->activeSelf());
    EXPECT_EQ(smoke->playCount(), 1);
    relay->TriggerGatchAnimDeliveryShow();  // no delivery-show particles authored: the shake still runs
    EXPECT_TRUE(shake->isPlaying());
    effect->set_enabled(false);
    relay->TriggerGatchAnimStart();
    EXPECT_EQ(smoke->playCount(), 1);
    effect->set_enabled(true);
    relay->TriggerGatchAnimStart();
    // The count goes from 1 to 2 and not to 3: the start raised while the effect was disabled is
    // not made up for.
    EXPECT_EQ(smoke->playCount(), 2);
}

}  // namespace
}  // namespace ModTests
