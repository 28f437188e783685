// The shipped content's native ads: the hub window's banner view over the hub's banner provider, and
// the menus scene's native-ad provider, answered by the platform's default recording service.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/scene/game_object.hpp"
#include "platform/native_ads.hpp"
#include "services/ads/native/native_ad_provider.hpp"
#include "services/ads/native/native_banner_provider.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace NativeAdsTests {
namespace {

// Builds on the menus scene's fixture instead of NativeAdsTest: views and providers come from the
// shipped content, and the test supplies nothing but the service's answers.
class ShippedNativeAdsTest : public MenusSceneTests::MenusSceneTest {
protected:
    // The answers have to be in place before the providers ask for their first ads.
    void BeforeHub() override {
        ads.SetAnswer("NativeBannerMenus", {"Halvane Games", "INSTALL", "3 friends play", "Aim true", "Sponsored"});
        ads.SetAnswer("NativeMenus", {"Second Co", "PLAY", "", "", ""});
    }
    Platform::RecordingNativeAdsService& ads = Platform::DefaultRecordingNativeAds();
};

TEST_F(ShippedNativeAdsTest, TheHubWindowShowsTheHubsBannerAndTheMenusKeepANativeAdLoaded) {
    constexpr const char* kBanner = "Menus/Windows/HubWindow/NativeBanner/Zone/";
    // A fatal assertion inside a helper returns only from that helper; the wrapper stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(OpenMenus());
    ASSERT_TRUE(WaitForVisible(std::string(kBanner) + "AdvertiserName", 2.0f));
    EXPECT_EQ(Text(std::string(kBanner) + "AdvertiserName"), "Halvane Games");
    EXPECT_EQ(Text(std::string(kBanner) + "CallToAction/Label"), "INSTALL");
    // The answer does carry a body text, "Aim true", but a banner starts with the advertiser's
    // name alone.
    EXPECT_FALSE(Visible(std::string(kBanner) + "Body"));
    // The recorded line names the objects that take taps and the camera used for them, so renaming
    // either object or the camera in the content changes this text.
    EXPECT_EQ(std::count(ads.calls().begin(), ads.calls().end(), "clickables NativeBannerMenus Icon,CallToAction camera MenusCamera"), 1);
    // No answer is set for the backup placement; only its creation is checked.
    EXPECT_EQ(std::count(ads.calls().begin(), ads.calls().end(), "create banner NativeBannerMenusBackup"), 1);

    auto* provider = Engine::FindObjectOfType<HVFramework::Services::AdsModule::NativeAdProvider>();
    ASSERT_NE(provider, nullptr);
    // Depends on the "NativeMenus" answer, which has to arrive while the menus open and the banner
    // is awaited.
    EXPECT_TRUE(provider->IsReady());
}

}  // namespace
}  // namespace NativeAdsTests
