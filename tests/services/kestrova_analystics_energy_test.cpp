// The hub's out-of-energy event, reported by the vocabulary through the hub's face.
#include <gtest/gtest.h>

#include <memory>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "game/state/app/hub_analytics.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "tests/game/state/app_hub_fixture.hpp"

namespace {

using HVFramework::Services::Analystics::AnalysticManager;
using HVFramework::Services::Analystics::RecordingAnalysticLogger;

// Plays real missions through the hub so that the energy is paid by App::PlayLevel itself. Whether
// the vocabulary is installed is left to each test, since one checks the logged event and the
// other the hub's own count.
class OutOfEnergyTest : public AppHubTests::AppHubTest {
protected:
    void SetUp() override {
        AppHubTest::SetUp();
        Hub();
        AnalysticManager::Create();
        HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(logger);
        ::Bundles* bundles = App::Bundles();
        ASSERT_NE(bundles, nullptr);
        bundles->Initialize();
        // Initialize does not finish at once, so frames are stepped until the bundles are there.
        // Play depends on this to get its level loaded.
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return bundles->HasBundles(); }, 100));
        // Completes levels 0 to 2, which makes Level(3) the first one that costs energy.
        for (int i = 0; i < 3; ++i) Level(i)->SetIsCompleted(true);  // past the tutorial: missions cost energy
    }
    static LevelData* Level(int index) { return App::User()->Regions().At(0)->NormalLevels()->At(index); }
    void Play(LevelData* level) {
        int loaded = 0;
        // Subscribed before PlayLevel so the notice cannot be missed. The handler writes to a
        // local, and Play returns only after the load, when the energy has been paid.
        auto connection = App::LevelLoaded().Subscribe([&](const std::string&, int32_t) { ++loaded; });
        App::PlayLevel(level);
        ASSERT_TRUE(TestSupport::Driver::StepUntil([&] { return loaded > 0; }, 2000));
    }
    std::shared_ptr<RecordingAnalysticLogger> logger = std::make_shared<RecordingAnalysticLogger>();
};

}  // namespace

TEST_F(OutOfEnergyTest, AStartThatEmptiesTheEnergyLogsTheLevelFieldsAndTheSessionOnly) {
    LevelData* level = Level(3);
    // With a free level neither start would use any energy, and the two cases below would mean
    // nothing.
    ASSERT_GT(level->EnergyCost(), 0);
    // One more than the price: at a cost of 5, 6 - 5 leaves 1 and no event is due. The second
    // start has exactly the price, 5 - 5 = 0, and logs it.
    App::User()->SetEnergy(level->EnergyCost() + 1);
    KestrovaAnalystics::Install();
    Play(level);
    EXPECT_EQ(logger->Count("OutOfEnergy"), 0) << "energy left";
    App::User()->SetEnergy(level->EnergyCost());
    Play(level);
    ASSERT_EQ(logger->Count("OutOfEnergy"), 1);
    // The recorder also holds other events of the two starts, so they are skipped by id. The count
    // of 1 above guarantees that the checks inside run once.
    for (const auto& event : logger->Events()) {
        if (event.eventId != "OutOfEnergy") continue;
        std::vector<std::string> keys;
        for (const auto& [key, value] : event.parameters) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"LevelDesc", "TopLevelDesc", "SessionTim"}));
        EXPECT_EQ(event.parameters.at("LevelDesc"), KestrovaAnalystics::GetLevelDesc(level));
        EXPECT_TRUE(event.parameters.at("SessionTim").is_number_float());
        EXPECT_FALSE(event.oneTime);
    }
}

TEST_F(OutOfEnergyTest, WithoutTheVocabularyTheHubsStandInCountsTheEvent) {
    // Null takes the vocabulary away, so the result does not hang on what was installed before.
    // The event must then reach the hub's own record and not the logger.
    Hub::InstallHubAnalytics(nullptr);
    LevelData* level = Level(3);
    App::User()->SetEnergy(level->EnergyCost());
    Play(level);
    EXPECT_EQ(Hub::RecordedHubAnalytics().outOfEnergy, 1);
    EXPECT_EQ(logger->Count("OutOfEnergy"), 0);
}
