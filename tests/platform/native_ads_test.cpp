// The recording native-ads service: scripted load outcomes answered in a later frame, the texts of a
// fill, taps, and what a disposed ad or one outliving its service still does.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "platform/native_ads.hpp"
#include "tests/support/engine_driver.hpp"

namespace PlatformTests {
namespace {

using Platform::NativeAd;
using Platform::RecordingNativeAdsService;
using Outcome = RecordingNativeAdsService::Outcome;

// Runs each test on a started engine with a fresh recording service installed as the current one.
// Ads made through Listened write their callbacks into one list, so the order of answers can be
// compared across ads and placements.
class NativeAdsServiceTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Installed after the engine has started and removed after it has been torn down, so the
        // service stays current for the whole engine run.
        Platform::SetCurrentNativeAds(service);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Platform::SetCurrentNativeAds(nullptr);
    }
    // An ad whose every answer lands in `answers`.
    std::shared_ptr<NativeAd> Listened(const std::string& placement, bool banner = false) {
        // Creates through the current service and not through the member, so a test that swaps the
        // service gets its ads from the new one.
        std::shared_ptr<NativeAd> ad = banner ? Platform::CurrentNativeAds().CreateBanner(placement)
                                              : Platform::CurrentNativeAds().Create(placement);
        NativeAd::Callbacks callbacks;
        // The placement is captured by value because the callbacks outlive this call; the fixture
        // is captured by pointer and has to outlive any answer.
        callbacks.loaded = [this, placement] { answers.push_back("loaded " + placement); };
        callbacks.failed = [this, placement](const std::string& error) { answers.push_back("failed " + placement + " " + error); };
        callbacks.clicked = [this, placement] { answers.push_back("clicked " + placement); };
        callbacks.clickHandled = [this, placement] { answers.push_back("handled " + placement); };
        callbacks.impressionLogged = [this, placement] { answers.push_back("impression " + placement); };
        callbacks.mediaDownloaded = [this, placement] { answers.push_back("media " + placement); };
        ad->SetCallbacks(std::move(callbacks));
        return ad;
    }

    std::shared_ptr<RecordingNativeAdsService> service = std::make_shared<RecordingNativeAdsService>();
    std::vector<std::string> answers;
};

TEST_F(NativeAdsServiceTest, LoadsTakeTheQueuedOutcomesThenTheStandingAnswerAndAnswerInTheNextFrame) {
    // Queued outcomes are used up one per load, in order, and only then does the standing answer
    // apply. The five texts are advertiser, call to action, social context, body and sponsored
    // label.
    service->QueueOutcome("P", Outcome::Fill({"Queued Co", "OPEN", "12 friends", "Queued body", "Sponsored"}));
    service->QueueOutcome("P", Outcome::Fail("No fill"));
    service->SetAnswer("P", {"Standing Co", "PLAY", "", "Standing body", "Ad"});

    struct Step {
        const char* answer;
        const char* advertiser;
        const char* body;
    };
    // Four loads meet two queued outcomes, so the third and fourth both get the standing answer,
    // which is not used up. The failed load leaves the texts empty.
    const Step steps[] = {
        {"loaded P", "Queued Co", "Queued body"},
        {"failed P No fill", "", ""},
        {"loaded P", "Standing Co", "Standing body"},
        {"loaded P", "Standing Co", "Standing body"},
    };
    for (const Step& step : steps) {
        answers.clear();
        // Every step makes a new ad on the same placement, which shows that the script belongs to
        // the placement and not to a single ad.
        std::shared_ptr<NativeAd> ad = Listened("P");
        ad->Load();
        EXPECT_TRUE(answers.empty()) << "never inside Load";
        EXPECT_EQ(ad->AdvertiserName(), "");
        TestSupport::Driver::StepFrames(1);
        ASSERT_EQ(answers, std::vector<std::string>{step.answer});
        EXPECT_EQ(ad->AdvertiserName(), step.advertiser);
        EXPECT_EQ(ad->Body(), step.body);
        // An empty advertiser marks the failing step, so this expects the ad to be loaded in
        // exactly the other three.
        EXPECT_EQ(ad->IsLoaded(), std::string(step.advertiser) != "");
    }

    // The texts of a fill, all five; disposal empties them and the ad is no longer valid.
    std::shared_ptr<NativeAd> first = service->AdsFor("P").front();
    first->Dispose();
    EXPECT_FALSE(first->IsValid());
    EXPECT_EQ(first->CallToActionText(), "");
    // AdsFor lists the ads in the order they were created: the first held the queued texts, while
    // the last holds the standing ones, whose social context is empty.
    std::shared_ptr<NativeAd> last = service->AdsFor("P").back();
    EXPECT_EQ(last->CallToActionText(), "PLAY");
    EXPECT_EQ(last->SponsoredTranslation(), "Ad");
    EXPECT_EQ(last->SocialContext(), "");

    // A placement without a script never answers.
    answers.clear();
    // Three frames instead of one, so that a late answer would show up too.
    Listened("Silent")->Load();
    TestSupport::Driver::StepFrames(3);
    EXPECT_TRUE(answers.empty());
}

TEST_F(NativeAdsServiceTest, EveryCallIsRecordedWithTheKindOwnerClickablesAndCamera) {
    service->SetAnswer("B", {"Co", "GO", "", "", ""});
    std::shared_ptr<NativeAd> banner = Listened("B", true);
    EXPECT_EQ(banner->AdKind(), NativeAd::Kind::Banner);
    banner->RegisterGameObject("Icon");
    banner->Load();
    // Delivers the answer by hand, without stepping a frame, so "loaded B" enters the record
    // before the clickables.
    service->DispatchAnswers();
    banner->RegisterClickables({"Icon", "CTA"}, "UICamera");
    std::shared_ptr<NativeAd> native = Listened("N");
    native->RegisterClickables({"Media"});
    native->Dispose();
    // Load and register after the disposal must leave no trace, so "dispose N" has to remain the
    // last entry below.
    native->Load();
    native->RegisterGameObject("Late");
    // The list pins the exact wording: clickables are joined by commas in the given order, and the
    // camera part appears only when one was passed.
    EXPECT_EQ(service->calls(), (std::vector<std::string>{"create banner B", "register B Icon", "load B", "loaded B",
                                                          "clickables B Icon,CTA camera UICamera", "create N",
                                                          "clickables N Media", "dispose N"}))
        << "a disposed ad neither loads nor registers";
}

TEST_F(NativeAdsServiceTest, ADisposedAdIsAnsweredNothingWhileADeliveredAnswerStillReachesItsCallbacks) {
    service->SetAnswer("P", {"Co", "GO", "", "", ""});
    std::shared_ptr<NativeAd> ad = Listened("P");
    ad->Load();
    // Disposing between load and answer takes the answer out of the queue, so no callback runs and
    // none stays pending.
    ad->Dispose();
    TestSupport::Driver::StepFrames(2);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(service->PendingAnswers(), 0);

    // An answer already on its way when the ad went: the callbacks hear it, as a network's late reply.
    service->AdsFor("P").front()->RaiseLoaded({"Late Co", "", "", "", ""});
    EXPECT_EQ(answers, std::vector<std::string>{"loaded P"});
    EXPECT_FALSE(ad->IsLoaded()) << "a disposed ad keeps no content";
}

TEST_F(NativeAdsServiceTest, ATapRaisesClickedThenHandledOnTheLatestValidAdOfThePlacement) {
    std::shared_ptr<NativeAd> older = Listened("P");
    std::shared_ptr<NativeAd> newer = Listened("P");
    // Both ads listen on the same placement, so a second "clicked P" would show that the tap
    // reached the older one as well.
    service->Click("P");
    service->LogImpression("P");
    service->DownloadMedia("P");
    EXPECT_EQ(answers, (std::vector<std::string>{"clicked P", "handled P", "impression P", "media P"}));
    EXPECT_EQ(service->LatestAd("P").get(), newer.get());

    // With the newest ad disposed the tap falls back to the older one, and with both disposed it
    // reaches nobody.
    newer->Dispose();
    answers.clear();
    service->Click("P");
    EXPECT_EQ(answers, (std::vector<std::string>{"clicked P", "handled P"})) << "the older ad is the latest valid one";
    older->Dispose();
    answers.clear();
    service->Click("P");
    EXPECT_TRUE(answers.empty());
}

TEST_F(NativeAdsServiceTest, AnAdOutlivingItsServiceRecordsAndAnswersNothing) {
    auto own = std::make_shared<RecordingNativeAdsService>();
    own->SetAnswer("P", {"Co", "GO", "", "", ""});
    std::shared_ptr<NativeAd> ad = own->Create("P");
    // The ad is now the only thing left. Its calls must cope without a service to record them, and
    // disposing must still make it invalid.
    own.reset();
    ad->RegisterGameObject("Owner");
    ad->Load();
    ad->Dispose();
    EXPECT_FALSE(ad->IsValid());
}

TEST_F(NativeAdsServiceTest, TheAdChoicesMarkShowsItsAdOnlyWhileTheAdIsValid) {
    Engine::GameObject* object = Engine::GameObject::Create("AdChoices", true);
    auto* mark = object->AddComponent<Platform::NativeAdChoices>();
    EXPECT_EQ(mark->Ad(), nullptr);
    std::shared_ptr<NativeAd> ad = Listened("P");
    mark->SetNativeAd(ad);
    EXPECT_EQ(mark->Ad(), ad);
    // The test still holds the ad, so the mark goes empty because the ad is no longer valid and
    // not because the object is gone.
    ad->Dispose();
    EXPECT_EQ(mark->Ad(), nullptr);
}

TEST_F(NativeAdsServiceTest, TheEngineResetForgetsTheDefaultServicesScriptAndCalls) {
    // Takes the fixture's service out, so that the calls below reach the default one, which an
    // engine restart has to clear.
    Platform::SetCurrentNativeAds(nullptr);
    RecordingNativeAdsService& standard = Platform::DefaultRecordingNativeAds();
    standard.SetAvailable(true);
    standard.SetAnswer("P", {"Co", "GO", "", "", ""});
    // Leaves an unanswered load behind, so the restart has a pending answer to drop as well as a
    // script and recorded calls.
    Platform::CurrentNativeAds().Create("P")->Load();
    RestartEngineOn(dataDir());
    EXPECT_FALSE(standard.Available());
    EXPECT_TRUE(standard.calls().empty());
    EXPECT_EQ(standard.PendingAnswers(), 0);
    // The restart wiped the script, so a new load on the same placement stays unanswered.
    std::shared_ptr<NativeAd> ad = Platform::CurrentNativeAds().Create("P");
    ad->Load();
    TestSupport::Driver::StepFrames(1);
    EXPECT_FALSE(ad->IsLoaded()) << "the standing answer is gone";
}

}  // namespace
}  // namespace PlatformTests
