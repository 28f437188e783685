// The campaign map's stand-alone native-ad pin: one ad per enable, filled once loaded, disposed when
// disabled, and deaf to answers for an ad it replaced or after it is gone.
#include <gtest/gtest.h>

#include <string>

#include "services/ads/native/ui_main_mission_type_native_ad_pin.hpp"
#include "tests/services/ads/native/native_fixture.hpp"

namespace NativeAdsTests {
namespace {

using HVFramework::Services::AdsModule::UIMainMissionTypeNativeAdPin;
using Outcome = Platform::RecordingNativeAdsService::Outcome;

class NativeAdPinTest : public NativeAdsTest {
protected:
    // The pin asks for its ad while the page is being instantiated: "create MapPin" is already
    // recorded when this returns, so outcomes are scripted before the call.
    UIMainMissionTypeNativeAdPin* OpenPin() {
        // The field names are the keys the component's values are stored under, so "_verndorName"
        // has to stay spelled exactly like this.
        page = Page(R"({"id": "pin", "name": "AdPin", "rect": true, "components": [{"type": "HVFramework.Services.AdsModule.UIMainMissionTypeNativeAdPin", "fields": {)"
                    R"("_verndorName": "#vendor:Engine.UI.Text", "_mediaView": "#media", "_callToActionButton": "#cta:Engine.UI.Button",)"
                    R"("_callToActionText": "#label:Engine.UI.Text", "_adChoices": "#mark:Platform.NativeAdChoices", "_nativePlacementId": "MapPin"}}],)"
                    R"("children": [{"id": "vendor", "name": "Vendor", "rect": true, "components": [{"type": "Engine.UI.Text"}]},)"
                    R"({"id": "media", "name": "Media", "rect": true},)"
                    R"({"id": "cta", "name": "CallToAction", "rect": true, "components": [{"type": "Engine.UI.Image"}, {"type": "Engine.UI.Button"}], "children": [)"
                    R"({"id": "label", "name": "Label", "rect": true, "components": [{"type": "Engine.UI.Text"}]}]},)"
                    R"({"id": "mark", "name": "AdChoices", "rect": true, "components": [{"type": "Platform.NativeAdChoices"}]}]})");
        return page ? page->GetComponentInChildren<UIMainMissionTypeNativeAdPin>() : nullptr;
    }
    std::string Vendor() { return TextOf(page, "AdPin/Vendor")->text(); }
    // Used without a null check, so OpenPin must have succeeded. It must also find the pin while
    // it is inactive, since a test enables it again through this.
    Engine::GameObject* Pin() { return page->transform()->Find("AdPin")->gameObject(); }
    // Looks at plain log entries only; the load failure is a warning and is announced through
    // ExpectWarning instead.
    bool Logged(const std::string& line) { return TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, line); }

    // Set by OpenPin and owned by the engine. After Engine::Destroy(page) neither this pointer nor
    // the helpers that use it may be touched.
    Engine::GameObject* page = nullptr;
};

TEST_F(NativeAdPinTest, ALoadedAdFillsThePinAndTakesTapsOnItsMediaAndCallToAction) {
    ads->SetAnswer("MapPin", {"Halvane Games", "INSTALL", "", "", ""});
    UIMainMissionTypeNativeAdPin* pin = OpenPin();
    ASSERT_NE(pin, nullptr);
    EXPECT_EQ(Count("create MapPin"), 1);
    EXPECT_EQ(Count("register MapPin AdPin"), 1);
    // Creation and registration happen on enable, but the answer comes with the next frame, so the
    // text is still empty here.
    EXPECT_EQ(Vendor(), "");
    TestSupport::Driver::StepFrames(1, kFrame);
    EXPECT_EQ(Vendor(), "Halvane Games");
    EXPECT_EQ(TextOf(page, "AdPin/CallToAction/Label")->text(), "INSTALL");
    // Unlike the banners' line, this one ends without a camera, and the count matches the whole
    // line.
    EXPECT_EQ(Count("clickables MapPin Media,CallToAction"), 1);
    auto* mark = page->transform()->Find("AdPin/AdChoices")->gameObject()->GetComponent<Platform::NativeAdChoices>();
    // The mark must hold the very ad object the pin holds, not merely some ad of the same
    // placement.
    EXPECT_EQ(mark->Ad(), pin->NativeAd());
    EXPECT_TRUE(Logged("Native Ad Loaded"));

    // No frame is stepped between these events and the log checks: the pin handles them within the
    // call.
    ads->LogImpression("MapPin");
    ads->DownloadMedia("MapPin");
    ads->Click("MapPin");
    for (const char* line : {"Native ad logged impression.", "Native ad media downloaded", "Native ad clicked."})
        EXPECT_TRUE(Logged(line)) << line;

    Pin()->SetActive(false);
    // Disposal and the clearing of the mark also happen inside SetActive, before any further
    // frame.
    EXPECT_EQ(Count("dispose MapPin"), 1);
    EXPECT_EQ(mark->Ad(), nullptr);
}

TEST_F(NativeAdPinTest, AnswersForAReplacedAdOrAfterThePinIsGoneChangeNothing) {
    // The queued failure is used up by the first ad; the second finds the queue empty and gets the
    // standing answer, "Second Co".
    ads->QueueOutcome("MapPin", Outcome::Fail("No fill"));
    ads->SetAnswer("MapPin", {"Second Co", "PLAY", "", "", ""});
    TestSupport::ExpectWarning("Native ad failed to load with error: No fill");
    UIMainMissionTypeNativeAdPin* pin = OpenPin();
    ASSERT_NE(pin, nullptr);
    // Keeps the first ad alive so that it can still answer after the pin has let go of it.
    std::shared_ptr<Platform::RecordingNativeAd> first = ads->LatestAd("MapPin");
    TestSupport::Driver::StepFrames(1, kFrame);
    EXPECT_EQ(Vendor(), "") << "a failure fills nothing and asks for no other ad";
    EXPECT_EQ(Count("create MapPin"), 1);

    // Enabled again: a new ad; the first one's late fill is not the pin's any more.
    Pin()->SetActive(false);
    Pin()->SetActive(true);
    EXPECT_EQ(Count("create MapPin"), 2);
    // The second ad is already pending at this point, so knowing that some ad is awaited is not
    // enough: the pin has to tell which ad is answering.
    first->RaiseLoaded({"Stale Co", "", "", "", ""});
    EXPECT_EQ(Vendor(), "");
    TestSupport::Driver::StepFrames(1, kFrame);
    EXPECT_EQ(Vendor(), "Second Co");

    std::shared_ptr<Platform::RecordingNativeAd> second = ads->LatestAd("MapPin");
    Engine::Destroy(page);
    // The destruction is given a frame to run before its effects are checked.
    TestSupport::Driver::StepFrames(1, kFrame);
    // One disposal from disabling the pin with the first ad, one from destroying it with the
    // second.
    EXPECT_EQ(Count("dispose MapPin"), 2);
    second->RaiseLoaded({"Late Co", "", "", "", ""});
    second->RaiseClicked();
    // The log is checked because the vendor text went with the page.
    EXPECT_FALSE(Logged("Native ad clicked."));
}

}  // namespace
}  // namespace NativeAdsTests
