#pragma once
// The shipped hub with its start-up banner control, a first region of 22 normal levels (the shipped five
// first) and one special level, a stepped fake clock, and an analytics recorder. A test leaves the first
// session, moves the first region's progress, and sets the clock past the starter pack's three-day gate
// when it wants the daily cycle.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/startup_banner_control.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace BannerTests {

using Store::Offer::StartupBanner::StartupBannerControl;
using Store::Offer::StartupBanner::StartupBannerType;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

class BannerTest : public TestSupport::HostedDatabaseTest {
protected:
    void AddContent() override {
        std::ifstream file(std::string(KESTROVA_CONTENT_DIR) + "/resources/Campaign/Regions/Region1.json");
        nlohmann::json region = nlohmann::json::parse(file);
        auto& normal = region["fields"]["_normalLevelsData"];
        for (int i = 6; i <= 22; ++i) {
            const std::string name = "BannerLevel" + std::to_string(i);
            source->Set("resources/Tests/" + name + ".json", R"({"type": "NormalLevelData", "fields": {"_uniqueId": ")" + name + R"("}})");
            normal.push_back("@Tests/" + name);
        }
        source->Set("resources/Tests/BannerSpecial.json", R"({"type": "SpecialLevelData", "fields": {"_uniqueId": "banner_special"}})");
        region["fields"]["_specialLevelsData"].push_back("@Tests/BannerSpecial");
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
        Engine::Content::AddSource(source, 1);
    }

    void SetUp() override {
        HostedDatabaseTest::SetUp();
        TestSupport::RegisterShippedTypes();
        ASSERT_NE(App::Instance(), nullptr);
        TestSupport::Driver::StepFrames(1);
        control = Store::Offer::StartupBanner::HubStartupBanners();
        ASSERT_NE(control, nullptr) << "the hub's template carries the banner control";
        created = Now();
    }

    // A pause longer than the hub's threshold starts a new session.
    static void LeaveFirstSession() {
        App::Instance()->OnApplicationPause(true);
        TestSupport::Driver::StepFrames(1, 6 * 60.0f);
        App::Instance()->OnApplicationPause(false);
        ASSERT_FALSE(App::IsFirstSession());
    }
    static RegionData::LevelList& Normal() { return *App::User()->Regions().At(0)->NormalLevels(); }
    static LevelData* FirstSpecial() { return App::User()->Regions().At(0)->SpecialLevels()->First(); }
    // The first region's top normal level is then numbered `count`.
    static void CompleteNormal(int count) {
        for (int i = 0; i < Normal().Count(); ++i) Normal().At(i)->SetIsCompleted(i < count);
    }
    // An owned weapon (only an owned one can be selected).
    static WeaponDatas::WeaponData* AnyWeapon() {
        WeaponDatas::WeaponData* weapon = App::User()->AllWeapons().front();
        weapon->SetAmount(1);
        return weapon;
    }
    // Ten days after the profile was made (the starter pack's gate closed), at that UTC time of day.
    void PastTheGateAt(int hour, int minute) {
        const DateTime day = DateTime::SpecifyKind(created.Date().AddDays(10), DateTimeKind::Utc);
        clock.clock().SetUtcNowTicks((day + TimeSpan::FromHours(hour) + TimeSpan::FromMinutes(minute)).Ticks());
    }
    void Advance(TimeSpan span) { clock.clock().AdvanceTicks(span.Ticks()); }
    static DateTime Now() { return HVFramework::Core::AppDateTime::UtcNow(); }
    // A player past the first session at the first banner level, with the daily cycle running.
    void ReadyForTheCycle() {
        LeaveFirstSession();
        CompleteNormal(4);
        PastTheGateAt(12, 0);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& e : analytics->Events())
            if (e.eventId.rfind("PopupPromo_", 0) == 0) names.push_back(e.eventId);
        return names;
    }

    std::shared_ptr<Engine::MemorySource> source = std::make_shared<Engine::MemorySource>();
    TestSupport::ScopedFakeClock clock;
    StartupBannerControl* control = nullptr;
    DateTime created;
};

}  // namespace BannerTests
