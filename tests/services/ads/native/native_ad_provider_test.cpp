// The native-ad provider and its instances: loads per placement, growing retries, binding zones, and
// answers that arrive after the provider or the ad has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/ads/native/native_ad_provider.hpp"
#include "tests/services/ads/native/native_fixture.hpp"

namespace NativeAdsTests {
namespace {

using HVFramework::Services::AdsModule::NativeAdProvider;
using Outcome = Platform::RecordingNativeAdsService::Outcome;

// Runs the native-ad provider on a small page with three zones, against a service that records its
// calls and plays back scripted answers. Each placement with an id has an instance that loads an
// ad, retries after failures, lends the ad to one zone and loads again when the zone is handed
// back. The tests read this cycle from the service's call list and from the zones' texts. Outcomes
// are queued before the page is built or a zone is handed back, because either one starts a load.
const Platform::RecordingNativeAdsService::Answer kFill{"Halvane Games", "INSTALL", "3 friends play", "Aim true", "Sponsored"};

class NativeAdProviderTest : public NativeAdsTest {
protected:
    // A page with the provider over `placements` and three zones "Z1".."Z3".
    NativeAdProvider* ProviderPage(const std::string& placements) {
        // The placements go into the page as raw JSON, so they must be a complete array. A page
        // that could not be built gives null, which each test checks before going on.
        page = Page(R"({"name": "NativeAds", "components": [{"type": "HVFramework.Services.AdsModule.NativeAdProvider", "fields": {"_placementIds": )" +
                    placements + "}}]}, " + Zone("Z1") + ", " + Zone("Z2") + ", " + Zone("Z3"));
        return page ? page->GetComponentInChildren<NativeAdProvider>() : nullptr;
    }
    Engine::GameObject* page = nullptr;
};

TEST_F(NativeAdProviderTest, FailedLoadsWaitThirtySecondsMoreEachTimeAndASuccessStartsAgainAtThirty) {
    // Queued outcomes are used up before the set answer applies: loads 1 to 3 fail and load 4 is
    // filled with kFill.
    for (int i = 0; i < 3; ++i) ads->QueueOutcome("P1", Outcome::Fail("No fill"));
    ads->SetAnswer("P1", kFill);
    NativeAdProvider* provider = ProviderPage(R"([{"Name": "Map", "Id": "P1"}])");
    ASSERT_NE(provider, nullptr);
    ASSERT_GE(SecondsUntil([&] { return Count("failed P1 No fill") == 1; }), 0.0f);
    TestSupport::ExpectWarning("Native ad Map failed to load: No fill");

    for (int failures = 1; failures <= 3; ++failures) {
        // After failure n the test waits for load n + 1, which takes 30, 60 and then 90 seconds.
        // The tolerance of two frames covers the waits ending on frame boundaries.
        const float waited = SecondsUntil([&] { return Count("load P1") == failures + 1; });
        EXPECT_NEAR(waited, 30.0f * static_cast<float>(failures), 2 * kFrame) << "after " << failures << " failures";
        // Lets the answer to the load just seen arrive, so that the next wait is measured from its
        // failure, or the provider is ready after the last round.
        TestSupport::Driver::StepFrames(2, kFrame);
    }
    ASSERT_TRUE(provider->IsReady());
    EXPECT_EQ(provider->Instances()[0]->FailTime(), 0);

    // Shown, handed back: the next load fails once, and waits 30 s again.
    ads->QueueOutcome("P1", Outcome::Fail("No fill"));
    ASSERT_TRUE(provider->Show(*ZoneOf(page, "Z1")));
    provider->DestroyNative(*ZoneOf(page, "Z1"));
    // The earlier part made three failures in four loads, so this is failure 4 on load 5, and the
    // retry is load 6. Without the reset to zero the wait would be 120 seconds and not 30.
    ASSERT_GE(SecondsUntil([&] { return Count("failed P1 No fill") == 4; }), 0.0f);
    EXPECT_NEAR(SecondsUntil([&] { return Count("load P1") == 6; }), 30.0f, 2 * kFrame);
}

TEST_F(NativeAdProviderTest, EachZoneGetsItsOwnReadyInstanceFilledFromItsAdAndAThirdZoneGetsNone) {
    ads->SetAnswer("P1", kFill);
    ads->SetAnswer("P2", {"Second Co", "PLAY", "", "Second body", "Ad"});
    NativeAdProvider* provider = ProviderPage(R"([{"Name": "First", "Id": "P1"}, {"Name": "Second", "Id": "P2"}, {"Name": "Unset", "Id": ""}])");
    ASSERT_NE(provider, nullptr);
    int loadedNotices = 0;
    auto hook = provider->OnNativeAdLoaded.Subscribe([&] { ++loadedNotices; });
    EXPECT_FALSE(provider->Show(*ZoneOf(page, "Z1"))) << "nothing loaded yet";
    TestSupport::Driver::StepFrames(3, kFrame);
    EXPECT_EQ(loadedNotices, 2);
    EXPECT_EQ(Count("create P1"), 1);
    EXPECT_EQ(Count("create P2"), 1);
    // Count compares whole entries; if it matched beginnings, "create P1" would be counted here as
    // well.
    EXPECT_EQ(Count("create "), 0) << "a placement without an id never loads";
    EXPECT_EQ(Count("register P1 NativeAds"), 1) << "the provider owns an ad while it loads";

    ASSERT_TRUE(provider->Show(*ZoneOf(page, "Z1")));
    ASSERT_TRUE(provider->Show(*ZoneOf(page, "Z2")));
    EXPECT_FALSE(provider->Show(*ZoneOf(page, "Z3")));
    // Both loaded instances are lent out, one to each zone, so nothing is left to show although
    // both ads are still alive.
    EXPECT_FALSE(provider->IsReady());

    EXPECT_EQ(Count("register P1 Z1Frame"), 1) << "the media view's parent owns the shown ad";
    EXPECT_EQ(Count("clickables P1 Z1Media,Z1CTA,Z1Icon camera UICamera"), 1);
    EXPECT_EQ(Count("clickables P2 Z2Media,Z2CTA,Z2Icon camera UICamera"), 1);
    struct Expected {
        const char* path;
        const char* text;
    };
    // Read with kFill, these pairs give the order of an answer's fields: name, action, social
    // line, body, sponsored mark. Z3 was refused, so its name text stays empty.
    for (const Expected& e : {Expected{"Z1/Z1Name", "Halvane Games"}, Expected{"Z1/Z1Social", "3 friends play"},
                              Expected{"Z1/Z1Body", "Aim true"}, Expected{"Z1/Z1Sponsored", "Sponsored"},
                              Expected{"Z1/Z1Action", "INSTALL"}, Expected{"Z2/Z2Name", "Second Co"},
                              Expected{"Z2/Z2Action", "PLAY"}, Expected{"Z3/Z3Name", ""}}) {
        ASSERT_NE(TextOf(page, e.path), nullptr) << e.path;
        EXPECT_EQ(TextOf(page, e.path)->text(), e.text) << e.path;
    }
    auto* mark = page->transform()->Find("Z1/Z1AdChoices")->gameObject()->GetComponent<Platform::NativeAdChoices>();
    ASSERT_NE(mark->Ad(), nullptr);
    EXPECT_EQ(mark->Ad()->PlacementId(), "P1");

    // A zone handed back frees its instance, which loads the next ad for a later zone.
    provider->DestroyNative(*ZoneOf(page, "Z1"));
    EXPECT_EQ(Count("dispose P1"), 1);
    EXPECT_EQ(mark->Ad(), nullptr);
    // The freed P1 instance needs these frames to load its next ad, which Z3 then receives, though
    // it was refused before.
    TestSupport::Driver::StepFrames(2, kFrame);
    EXPECT_TRUE(provider->Show(*ZoneOf(page, "Z3")));
    EXPECT_EQ(Count("clickables P1 Z3Media,Z3CTA,Z3Icon camera UICamera"), 1);
    // Z1 gave up its instance earlier and P1 now serves Z3. Handing Z1 back again must not dispose
    // the ad that Z3 is showing.
    provider->DestroyNative(*ZoneOf(page, "Z1"));
    EXPECT_EQ(Count("dispose P1"), 1) << "a zone without an instance changes nothing";
}

TEST_F(NativeAdProviderTest, AnswersAfterTheProviderIsGoneOrForAReplacedAdDoNothing) {
    ads->QueueOutcome("P1", Outcome::Fail("No fill"));
    ads->SetAnswer("P2", kFill);
    NativeAdProvider* provider = ProviderPage(R"([{"Name": "First", "Id": "P1"}, {"Name": "Second", "Id": "P2"}])");
    ASSERT_NE(provider, nullptr);
    TestSupport::ExpectWarning("Native ad First failed to load: No fill");
    TestSupport::Driver::StepFrames(3, kFrame);
    ASSERT_EQ(Count("failed P1 No fill"), 1);

    // The shown ad is replaced; its late answers find an instance that has moved on.
    ASSERT_TRUE(provider->Show(*ZoneOf(page, "Z1")));
    // Taken before the zone is handed back and held by shared pointer, so the test can still raise
    // events on the ad after the instance has let go of it.
    std::shared_ptr<Platform::RecordingNativeAd> replaced = ads->LatestAd("P2");
    provider->DestroyNative(*ZoneOf(page, "Z1"));
    replaced->RaiseLoaded(kFill);
    replaced->RaiseFailed("late");
    // The late load must not make the instance ready with the old ad, and the late failure must
    // not add to its wait, so FailTime stays 0.
    EXPECT_FALSE(provider->IsReady());
    EXPECT_EQ(provider->Instances()[1]->FailTime(), 0);

    std::shared_ptr<Platform::RecordingNativeAd> loading = ads->LatestAd("P2");
    std::shared_ptr<Platform::RecordingNativeAd> failed = ads->AdsFor("P1").back();
    Engine::Destroy(provider->gameObject());
    TestSupport::Driver::StepFrames(1, kFrame);
    EXPECT_EQ(Count("dispose P1"), 1);
    // A copy, since the service's list goes on growing and the size from before the late answers
    // is needed for comparison.
    const std::vector<std::string> before = ads->calls();

    loading->RaiseLoaded(kFill);
    failed->RaiseFailed("late");
    // Three events are raised but the list grows by two: the service records the load and the
    // failure, and the click adds nothing now that the provider is gone.
    loading->RaiseClickHandled();
    // P1 failed once, so its retry was due after 30 seconds. Stepping 40 passes that point, and a
    // timer that had outlived the provider would show up as a second "load P1".
    TestSupport::Driver::StepSeconds(40.0f, kFrame);
    EXPECT_EQ(ads->calls().size(), before.size() + 2) << "only the service's own records of the two answers";
    EXPECT_EQ(Count("load P1"), 1) << "the waiting retry ended with its provider";
}

}  // namespace
}  // namespace NativeAdsTests
