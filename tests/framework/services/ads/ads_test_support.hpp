/*
 * Gives the ad tests a provider whose answers they script and a fixture that wires it into the ad
 * service. SetUp attaches the recording logger before a test body runs. A test then publishes its
 * section and calls StartWith, which sets the level source and registers the providers before
 * Initialize. The provider only notes what it is asked, so a shown video stays open until the test
 * finishes it.
 */
#pragma once
// A scriptable ad provider, the "QOVAds" section a test publishes, and a recorder of the ad events.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/services/ads/ads.hpp"
#include "framework/services/ads/i_provider.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/remote_sections.hpp"

namespace AdsTests {

// Serves both kinds; readiness is scripted, every call is counted.
class FakeProvider final : public HVFramework::Services::AdsModule::IProvider,
                           public HVFramework::Services::AdsModule::VideoSide,
                           public HVFramework::Services::AdsModule::InterstitialSide {
public:
    explicit FakeProvider(std::string id) : id_(std::move(id)) {}
    std::string Id() const override { return id_; }
    void Initialize() override { ++initializations; }

    // Neither caching nor showing changes the two ready flags; they hold until the test sets them.
    bool videoReady = false;
    bool interstitialReady = false;
    int initializations = 0;
    int videoCaches = 0;
    int interstitialCaches = 0;
    std::vector<std::string> videoShows;         // placements
    std::vector<std::string> interstitialShows;  // placements
    // The callback of the latest ShowVideo, kept uncalled so the test picks the moment and the
    // result. It is empty before the first show, and calling an empty std::function throws.
    std::function<void(bool)> pendingVideo;

protected:
    void ShowVideo(const std::string& placement, std::function<void(bool)> completed) override {
        videoShows.push_back(placement);
        // A second show replaces a callback that is still waiting, and the earlier one is then
        // never called.
        pendingVideo = std::move(completed);
    }
    void CacheVideo() override { ++videoCaches; }
    bool IsVideoReady() override { return videoReady; }
    void ShowInterstitial(const std::string& placement) override { interstitialShows.push_back(placement); }
    bool IsInterstitialReady() override { return interstitialReady; }
    void CacheInterstitial() override { ++interstitialCaches; }

private:
    std::string id_;
};

class AdsTest : public TestSupport::EngineTest {
protected:
    using Ads = HVFramework::Services::Ads;

    void SetUp() override {
        // The engine fixture is set up first, because the manager is created on top of it.
        TestSupport::EngineTest::SetUp();
        HVFramework::Services::Analystics::AnalysticManager::Create();
        HVFramework::Core::Singleton<HVFramework::Services::Analystics::AnalysticManager>::Instance()->AddLogger(analytics);
    }

    // Publishes the "QOVAds" section (a JSON text); the record is read from it from then on.
    static void UseSection(const std::string& sectionText) {
        TestSupport::UseRemoteSectionText("QOVAds", sectionText);
    }

    static Ads& Manager() {
        Ads::Create();
        return *HVFramework::Core::Singleton<Ads>::Instance();
    }

    // A manager at the level, with the providers registered and taken on.
    static Ads& StartWith(int level, const std::vector<std::shared_ptr<FakeProvider>>& providers) {
        Ads& ads = Manager();
        // The level is captured by value, since the delegate is kept after this function has
        // returned.
        ads.SetCurrentLevelNumberDelegate([level] { return level; });
        // The pointers are shared, so the test can go on changing flags and reading counters after
        // registration.
        for (const auto& provider : providers) Ads::RegisterProvider(provider);
        ads.Initialize();
        return ads;
    }

    static bool ShowInterstitial(const std::string& placement = "HUB") {
        return Ads::Show(Ads::Ad::Interstital, placement);
    }

    TestSupport::ScopedFakeClock clock;  // 2020-01-01, a Wednesday, UTC
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
};

}  // namespace AdsTests
