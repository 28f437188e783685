#pragma once
// The shipped hub's piggy bank with a first region of fifteen normal and two special levels (so a player
// can leave the first missions behind), a recording payment service, and missions a test plays against
// the bank: hooked, then won or lost.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_document.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "platform/purchases/recording_purchase_service.hpp"
#include "store/iap/iap.hpp"
#include "store/piggy_bank/piggy_bank_indicator.hpp"
#include "store/store.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace PiggyBankTests {

using Store::PiggyBank::PiggyBankIndicator;
using System::DateTime;
using System::TimeSpan;

// A mission as the piggy bank sees it: its level, its end and its win.
class FakeLevelController final : public Engine::Behaviour, public Mission::ILevelController {
public:
    LevelData* GetLevelData() const override { return level; }
    void Win(bool) override {}
    void SetFail(const std::string&, bool) override {}
    Engine::Event<>& LevelEndedEvent() override { return ended; }
    Engine::Event<>& OnWinEvent() override { return won; }
    LevelData* level = nullptr;
    Engine::Event<> ended, won;
};

class PiggyBankTest : public TestSupport::HostedDatabaseTest {
protected:
    static constexpr const char* kReceiptKey = "piggy bank tests' receipt key";

    // The first region gets fifteen normal levels (the shipped five first) and two special ones, so a
    // player can leave the first missions behind; "Other" is a level of no region.
    void AddContent() override {
        std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/resources/Campaign/Regions/Region1.json");
        nlohmann::json region = nlohmann::json::parse(file);
        auto& normal = region["fields"]["_normalLevelsData"];
        for (int i = 6; i <= 15; ++i) {
            const std::string name = std::string("PiggyLevel") + std::to_string(i);
            source->Set("resources/Tests/" + name + ".json",
                        R"({"type": "NormalLevelData", "fields": {"_uniqueId": ")" + name + R"("}})");
            normal.push_back("@Tests/" + name);
        }
        for (int i = 1; i <= 2; ++i) {
            const std::string name = std::string("PiggySpecial") + std::to_string(i);
            source->Set("resources/Tests/" + name + ".json",
                        R"({"type": "SpecialLevelData", "fields": {"_uniqueId": ")" + name + R"("}})");
            region["fields"]["_specialLevelsData"].push_back("@Tests/" + name);
        }
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
        source->Set("resources/Tests/Other.json", R"({"type": "NormalLevelData", "fields": {"_uniqueId": "other"}})");
        Engine::Content::AddSource(source, 1);
    }

    void SetUp() override {
        HostedDatabaseTest::SetUp();
        TestSupport::RegisterShippedTypes();
        Engine::RegisterType<FakeLevelController>("Tests.FakeLevelController");
        Platform::SetCurrentReceiptKey(kReceiptKey);
        service = std::make_shared<Platform::RecordingPurchaseService>();
        Platform::SetCurrentPurchaseService(service);
        ASSERT_NE(App::Instance(), nullptr);
        TestSupport::Driver::StepFrames(1);
        bank = Store::PiggyBank::HubPiggyBank();
        ASSERT_NE(bank, nullptr) << "the hub's template carries the piggy bank";
        App::User()->SetHardCurrency(10);
    }
    void TearDown() override {
        HostedDatabaseTest::TearDown();
        Platform::SetCurrentPurchaseService(nullptr);
        Platform::SetCurrentReceiptKey("");
    }

    static RegionData::LevelList& Normal() { return *App::User()->Regions().At(0)->NormalLevels(); }
    static RegionData::LevelList& Special() { return *App::User()->Regions().At(0)->SpecialLevels(); }
    // Completes the first `count` normal levels: the top normal level is then numbered `count`.
    static void CompleteNormal(int count) {
        for (int i = 0; i < count; ++i) Normal().At(i)->SetIsCompleted(true);
    }
    static void PastTheFirstMissions() { CompleteNormal(14); }

    // A mission of that level: created, hooked, then ended (won or not).
    void PlayMission(LevelData* level, bool won) {
        auto* controller = Engine::GameObject::Create("Mission")->AddComponent<FakeLevelController>();
        controller->level = level;
        bank->SubscribeLevelStateChanged(*controller);
        if (won) {
            controller->won.Invoke();
            controller->ended.Invoke();
        } else {
            // A win notice after a lost end must not deposit either.
            controller->ended.Invoke();
            controller->won.Invoke();
        }
        Engine::DestroyImmediate(controller->gameObject());
    }
    void WinNormalMissions(int count) {
        for (int i = 0; i < count; ++i) PlayMission(Normal().At(0), true);
    }
    void UseConfig(const nlohmann::json& section) { UseSection("PiggyBankConfig", section); }
    void Advance(TimeSpan span) { clock.clock().AdvanceTicks(span.Ticks()); }
    static DateTime Now() { return HVFramework::Core::AppDateTime::UtcNow(); }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->Events())
            if (e.eventId.rfind("PiggyBank", 0) == 0 || e.eventId == "BrokePiggyBank") names.push_back(e.eventId);
        return names;
    }
    // Buys the current stage's product for real money and plays the payment service's answer.
    std::optional<Store::BuyResult> BuyCurrentTier() {
        IAP::Get();
        TestSupport::Driver::StepFrames(2);
        std::optional<Store::BuyResult> result;
        App::Store()->Buy(bank->GetCurrentTier(), [&](Store::BuyResult r) { result = r; }, Store::Currency::Iap, 1);
        TestSupport::Driver::StepFrames(2);
        return result;
    }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
    std::shared_ptr<Platform::RecordingPurchaseService> service;
    PiggyBankIndicator* bank = nullptr;
    HVFramework::Core::SaveDocument document;
};

}  // namespace PiggyBankTests
