// The hub's native banners in their views: rotating texts, a tapped banner replaced, fixed retries,
// views that hand back only their own zone, and answers after the provider has gone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/state/app/app.hpp"
#include "services/ads/native/native_banner_provider.hpp"
#include "services/ads/native/ui_native_banner.hpp"
#include "tests/services/ads/native/native_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace NativeAdsTests {
namespace {

using HVFramework::Services::AdsModule::NativeBannerProvider;
using HVFramework::Services::AdsModule::UINativeBanner;
using Outcome = Platform::RecordingNativeAdsService::Outcome;

// The placements of the hub's template.
constexpr const char* kMenus = "NativeBannerMenus";
constexpr const char* kBackup = "NativeBannerMenusBackup";
// The order is advertiser name, call to action, social context, body, sponsored, as the checks of
// the zone's texts show.
const Platform::RecordingNativeAdsService::Answer kFill{"Halvane Games", "INSTALL", "3 friends play", "Aim true", "Sponsored"};

// Puts two sources together: the provider comes with the shipped hub, the views from a page built
// here, and both work over the fixture's service.
class NativeBannerTest : public NativeAdsTest {
protected:
    void SetUp() override {
        NativeAdsTest::SetUp();
        TestSupport::RegisterShippedTypes();
    }
    // The hub (with its banner provider) and a page of banner views "Banner<X>" over zones "Z<X>".
    void Open(const std::vector<std::string>& views) {
        // The hub is fetched before the page is built, so its provider is there when the views are
        // enabled. The function returns void because the ASSERT macros need it, so callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(App::Instance(), nullptr);
        std::string children;
        // View "A" becomes the object "BannerA" with the zone "ZA" below it and elements such as
        // "ZAName". The zone starts inactive, so finding it active later proves that the view
        // turned it on.
        for (const std::string& view : views) {
            children += (children.empty() ? "" : ", ") + std::string(R"({"name": "Banner)") + view +
                        R"(", "rect": true, "components": [{"type": "HVFramework.Services.AdsModule.UINativeBanner", "fields": {"_nativeZone": "#Z)" +
                        view + R"(:HVFramework.Services.AdsModule.UINativeZone"}}], "children": [)" + Zone("Z" + view, false) + "]}";
        }
        page = Page(children);
        ASSERT_NE(page, nullptr);
        provider = NativeBannerProvider::OnHub();
        ASSERT_NE(provider, nullptr);
    }
    UINativeBanner* View(const std::string& view) {
        return page->transform()->Find("Banner" + view)->gameObject()->GetComponent<UINativeBanner>();
    }
    // Which of the view's three rotating texts is shown ("Name", "Social", "Body"; "" for none, "+" joins).
    std::string Shown(const std::string& view) {
        // Two texts active at once give "Name+Social", so a match with a single name also proves
        // the other two are hidden. Under an inactive zone the result is empty, whatever the
        // texts' own flags say.
        std::string shown;
        for (const char* part : {"Name", "Social", "Body"})
            if (Active(page, "Banner" + view + "/Z" + view + "/Z" + view + part))
                shown += (shown.empty() ? "" : "+") + std::string(part);
        return shown;
    }

    Engine::GameObject* page = nullptr;
    // A component of the hub, not owned here; it must not be used once a test has destroyed it.
    NativeBannerProvider* provider = nullptr;
};

TEST_F(NativeBannerTest, AShownBannerRotatesNameSocialContextAndBodyEveryFiveSeconds) {
    ads->SetAnswer(kMenus, kFill);
    ASSERT_NO_FATAL_FAILURE(Open({"A"}));
    ASSERT_GE(SecondsUntil([&] { return View("A")->IsShowing(); }, 1.0f), 0.0f);
    EXPECT_TRUE(Active(page, "BannerA/ZA"));
    EXPECT_EQ(Shown("A"), "Name");
    EXPECT_EQ(TextOf(page, "BannerA/ZA/ZAName")->text(), "Halvane Games");
    EXPECT_EQ(TextOf(page, "BannerA/ZA/ZASocial")->text(), "3 friends play");
    EXPECT_EQ(TextOf(page, "BannerA/ZA/ZABody")->text(), "Aim true");
    EXPECT_EQ(Count("clickables NativeBannerMenus ZAIcon,ZACTA camera UICamera"), 1);
    EXPECT_EQ(Count("register NativeBannerMenus ZAIcon"), 1) << "the icon's object owns a shown banner";

    // With switches at 5, 10, 15 and 20 seconds, the checks fall at about 4.8, 9.8, 14.8, 19.8 and
    // 24.8, each shortly before the next switch. That leaves a text nearly its whole turn to fade
    // in, which is why its alpha must be exactly 1, and it keeps a frame of drift from changing
    // the result.
    TestSupport::Driver::StepSeconds(4.8f, kFrame);
    EXPECT_EQ(Shown("A"), "Name");
    for (const char* next : {"Social", "Body", "Name", "Social"}) {
        TestSupport::Driver::StepSeconds(5.0f, kFrame);
        EXPECT_EQ(Shown("A"), next);
        EXPECT_FLOAT_EQ(TextOf(page, std::string("BannerA/ZA/ZA") + next)->color().a, 1.0f) << next << " faded in";
    }
}

TEST_F(NativeBannerTest, ATappedBannerIsDisposedItsViewHidesAndTheNewBannerShowsFromTheNameOnceLoaded) {
    ads->SetAnswer(kMenus, kFill);
    ASSERT_NO_FATAL_FAILURE(Open({"A"}));
    ASSERT_GE(SecondsUntil([&] { return View("A")->IsShowing(); }, 1.0f), 0.0f);
    // Past the switches at 5 and 10 seconds, so the tap comes while the body is shown. Tapping
    // during the name would not prove that the next banner starts over.
    TestSupport::Driver::StepSeconds(10.5f, kFrame);
    ASSERT_EQ(Shown("A"), "Body");
    std::shared_ptr<Platform::RecordingNativeAd> tapped = ads->LatestAd(kMenus);

    ads->Click(kMenus);
    // No frame passes between the click and these checks: disposing, hiding the zone and creating
    // the replacement all happen within the call.
    EXPECT_EQ(Count("dispose NativeBannerMenus"), 1);
    EXPECT_FALSE(View("A")->IsShowing());
    EXPECT_FALSE(Active(page, "BannerA/ZA"));
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Native Disposed"));
    EXPECT_EQ(Count("create banner NativeBannerMenus"), 2);

    // The replacement is still loading here, so the provider must recognise the answer as the old
    // banner's and not take it for the awaited one.
    tapped->RaiseLoaded(kFill);
    EXPECT_FALSE(View("A")->IsShowing()) << "the tapped banner's late answer shows nothing";
    TestSupport::Driver::StepFrames(2, kFrame);
    EXPECT_TRUE(View("A")->IsShowing());
    EXPECT_TRUE(Active(page, "BannerA/ZA"));
    EXPECT_EQ(Shown("A"), "Name") << "a banner shown again starts from the name alone";
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "Native Banner Menus Banner Loaded!"));
}

TEST_F(NativeBannerTest, AFailedBannerLoadIsTriedAgainAfterAFixedThirtySeconds) {
    // Attempts one and two use up the queued failures; the third gets the standing answer and
    // fills the view.
    for (int i = 0; i < 2; ++i) ads->QueueOutcome(kMenus, Outcome::Fail("No fill"));
    ads->SetAnswer(kMenus, kFill);
    TestSupport::ExpectWarning("Native Banner Menus Banner failed to load: No fill");
    ASSERT_NO_FATAL_FAILURE(Open({"A"}));
    // Timing starts at the recorded failure, not at the load that led to it.
    ASSERT_GE(SecondsUntil([&] { return Count("failed NativeBannerMenus No fill") == 1; }, 1.0f), 0.0f);
    for (int attempt = 2; attempt <= 3; ++attempt) {
        // The third attempt must come after the same 30 seconds as the second, so the delay does
        // not grow. The tolerance is two frames, 0.1 seconds.
        EXPECT_NEAR(SecondsUntil([&] { return Count("load NativeBannerMenus") == attempt; }), 30.0f, 2 * kFrame);
        // Lets the attempt just made be answered: after the second, the next wait is timed from
        // its failure, and after the third, the view gets its banner.
        TestSupport::Driver::StepFrames(1, kFrame);
    }
    EXPECT_TRUE(View("A")->IsShowing());
}

TEST_F(NativeBannerTest, DisablingAViewHandsBackOnlyTheBannerShownInItsZone) {
    ads->SetAnswer(kMenus, kFill);
    ads->SetAnswer(kBackup, {"Backup Co", "PLAY", "", "", ""});
    ASSERT_NO_FATAL_FAILURE(Open({"A", "B"}));
    ASSERT_GE(SecondsUntil([&] { return View("A")->IsShowing() && View("B")->IsShowing(); }, 1.0f), 0.0f);
    // The two views must not share a banner: A gets the main placement and B the backup, so the
    // later disposal counts tell which view's banner was handed back.
    EXPECT_EQ(TextOf(page, "BannerA/ZA/ZAName")->text(), "Halvane Games");
    EXPECT_EQ(TextOf(page, "BannerB/ZB/ZBName")->text(), "Backup Co");

    page->transform()->Find("BannerA")->gameObject()->SetActive(false);
    EXPECT_EQ(Count("dispose NativeBannerMenus"), 1);
    EXPECT_EQ(Count("dispose NativeBannerMenusBackup"), 0);
    EXPECT_FALSE(Active(page, "BannerA/ZA"));
    TestSupport::Driver::StepFrames(3, kFrame);
    EXPECT_TRUE(View("B")->IsShowing());
    EXPECT_TRUE(Active(page, "BannerB/ZB"));
    EXPECT_EQ(Count("create banner NativeBannerMenus"), 2) << "the handed-back banner is replaced";
    EXPECT_TRUE(provider->IsReady()) << "and waits for the next view";

    page->transform()->Find("BannerA")->gameObject()->SetActive(true);
    // Shown within SetActive, without a frame: the replacement was already loaded and only waited
    // for a view.
    EXPECT_TRUE(View("A")->IsShowing());
    EXPECT_EQ(Shown("A"), "Name");
}

TEST_F(NativeBannerTest, AnswersAfterTheProviderIsGoneDoNothing) {
    ads->SetAnswer(kMenus, kFill);
    // The backup's failure leaves a retry waiting, so the provider is destroyed with both a banner
    // on show and a timer running.
    ads->QueueOutcome(kBackup, Outcome::Fail("No fill"));
    TestSupport::ExpectWarning("Native Banner Menus Banner Backup failed to load: No fill");
    ASSERT_NO_FATAL_FAILURE(Open({"A"}));
    ASSERT_GE(SecondsUntil([&] { return View("A")->IsShowing() && Count("failed NativeBannerMenusBackup No fill") == 1; }, 1.0f), 0.0f);
    // Both ads are kept here because their late events are raised by hand after the provider has
    // gone.
    std::shared_ptr<Platform::RecordingNativeAd> shown = ads->LatestAd(kMenus);
    std::shared_ptr<Platform::RecordingNativeAd> failed = ads->AdsFor(kBackup).back();

    // Only the provider component is destroyed. The page and its view live on, so a late answer
    // could still reach a live view.
    Engine::Destroy(provider);
    TestSupport::Driver::StepFrames(1, kFrame);
    EXPECT_FALSE(View("A")->IsShowing()) << "its banner went with it";
    EXPECT_EQ(NativeBannerProvider::OnHub(), nullptr);

    // Taken after the provider has ended, so the calls made by its own clean-up stay out of the
    // comparison.
    const size_t before = ads->calls().size();
    shown->RaiseClickHandled();
    shown->RaiseLoaded(kFill);
    failed->RaiseFailed("late");
    // Longer than the 30-second retry delay, so a surviving retry would show up as a second load.
    TestSupport::Driver::StepSeconds(35.0f, kFrame);
    EXPECT_EQ(ads->calls().size(), before + 2) << "only the service's own records of the two answers";
    EXPECT_EQ(Count("load NativeBannerMenusBackup"), 1) << "the waiting retry ended with its provider";
    // The view now has no provider to hand a banner back to. Nothing is checked afterwards:
    // getting through the call is the test.
    page->transform()->Find("BannerA")->gameObject()->SetActive(false);
}

}  // namespace
}  // namespace NativeAdsTests
