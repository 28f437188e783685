/*
 * Puts a running hub under a test's control by fixing what the wheel depends on: the time and the
 * random draws. SetUp sets the time, fetches the current manager, routes its draws through the
 * script and subscribes to its static events. A drawing test then calls UseSmallWheel, FrontLayout
 * and Roll in that order, since building the layout uses up draws before the first roll does. The
 * event handlers store what they receive in vectors, which the tests compare afterwards.
 */
#pragma once
// The hub on the shipped content with its wheel manager, a fake UTC clock and scripted draws: each draw
// takes the next scripted value (folded into its range), then the engine's generator once the script is
// used up.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/random.hpp"
#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/user/inventory.hpp"
#include "liveops/wheel/wheel_manager.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/shipped_types.hpp"

namespace WheelTests {

using HVFramework::Services::Wheel::WheelCategory;
using HVFramework::Services::Wheel::WheelConfig;
using HVFramework::Services::Wheel::WheelItem;
using HVFramework::Services::Wheel::WheelItemPtr;
using HVFramework::Services::Wheel::WheelLevel;
using HVFramework::Services::Wheel::WheelManager;
using HVFramework::Services::Wheel::WheelType;
using System::DateTime;
using System::DateTimeKind;
using System::TimeSpan;

// Items are shared and const, and lists of them compare by pointer, so an expected layout must
// name the very records that went into the pools, not equal copies.
inline WheelItemPtr Item(WheelType type, WheelLevel level, int32_t quantity, std::string id = "") {
    return std::make_shared<const WheelItem>(level, quantity, std::move(id), type);
}
inline WheelCategory Category(WheelLevel level, float percentage, int32_t quantity, std::vector<WheelItemPtr> items) {
    WheelCategory category;
    category._level = level;
    category._percentage = percentage;
    category._quantity = quantity;
    category._items = std::move(items);
    return category;
}

class WheelTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        // The time is set before the hub makes its first save, because that save records it as the
        // start of the first free-spin period.
        SetNow(DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Utc));
        ASSERT_NE(App::Instance(), nullptr);
        manager = WheelManager::Current();
        ASSERT_NE(manager, nullptr) << "the hub's template carries the wheel manager";
        TestSupport::Driver::StepFrames(1);
        // The queued value is handed over as it stands, without a look at min and max, so a script
        // may hold a pick of 3 for a list of 2.
        manager->SetRandom([this](int32_t min, int32_t max) {
            if (script.empty()) return Engine::Random::Range(min, max);
            const int32_t value = script.front();
            script.pop_front();
            return value;
        });
        spinConnection = WheelManager::SpinChanged.Subscribe([this](int32_t o, int32_t n) { spinChanges.push_back({o, n}); });
        drawConnection = WheelManager::ComputedSpinRewards.Subscribe([this](int32_t n) { draws.push_back(n); });
    }

    void SetNow(DateTime now) { clock.clock().SetUtcNowTicks(now.Ticks()); }
    DateTime Now() const { return HVFramework::Core::AppDateTime::UtcNow(); }
    void Advance(TimeSpan span) { SetNow(Now() + span); }

    // A wheel of 3 cheap, 2 medium, 2 rich slices and 1 first prize from pools of exactly those sizes,
    // so the layout is the pools in order when every pick takes the working list's front.
    void UseSmallWheel(float pF = 10, float pR = 20, float pM = 30, std::vector<WheelItemPtr> firstPrizes = {}) {
        if (firstPrizes.empty()) firstPrizes = {Item(WheelType::Other, WheelLevel::FristPrize, 1, "skin_gold")};
        cheap = {Item(WheelType::SoftCurrency, WheelLevel::Cheap, 100), Item(WheelType::SoftCurrency, WheelLevel::Cheap, 200),
                 Item(WheelType::Energy, WheelLevel::Cheap, 1)};
        medium = {Item(WheelType::HardCurrency, WheelLevel::Medium, 5), Item(WheelType::ExtraSpin, WheelLevel::Medium, 1)};
        rich = {Item(WheelType::HardCurrency, WheelLevel::Rich, 50), Item(WheelType::SoftCurrency, WheelLevel::Rich, 9000)};
        first = firstPrizes;
        WheelConfig config;
        // Cheap gets what is left of 100: with the defaults, 100 - 10 - 20 - 30 = 40. Tests reach
        // into this list by index, 0 for cheap and 3 for first prizes, so the order must stay.
        config._categorys = {Category(WheelLevel::Cheap, 100 - pF - pR - pM, 3, cheap), Category(WheelLevel::Medium, pM, 2, medium),
                             Category(WheelLevel::Rich, pR, 2, rich),
                             Category(WheelLevel::FristPrize, pF, static_cast<int32_t>(first.size() > 1 ? 1 : first.size()), first)};
        manager->SetConfig(config);
    }
    // Builds the layout taking every pool's front.
    const std::vector<WheelItemPtr>& FrontLayout() {
        // Eight zeros cover the 3 + 2 + 2 + 1 picks. They go behind whatever is still queued, and
        // they stay queued if the layout is reused instead of built.
        script.insert(script.end(), 8, 0);
        return manager->GetWheelData();
    }
    // A roll landing on band value `band` (0.0 to 99.9), then the pick `pick`.
    void Roll(int band10, int pick = 0) {
        // The roll counts in tenths, so 305 means band 30.5. It is queued ahead of the pick
        // because a draw takes the two in that order.
        script.push_back(band10);
        script.push_back(pick);
    }

    static User::Profile& Profile() { return *App::User(); }
    static ItemData* InventoryItem(const std::string& id) { return Profile().Inventory().FindUniqueId(id); }

    // Defined in wheel_manager_test.cpp. The result is null when the JSON is not an object.
    static std::shared_ptr<HVFramework::Core::SaveObject> Record(const nlohmann::json& members);

    TestSupport::ScopedFakeClock clock;
    WheelManager* manager = nullptr;
    std::deque<int32_t> script;
    std::vector<WheelItemPtr> cheap, medium, rich, first;
    std::vector<std::pair<int32_t, int32_t>> spinChanges;
    std::vector<int32_t> draws;
    // Declared after the vectors the handlers write to, so the connections are destroyed before
    // them.
    Engine::Connection spinConnection;
    Engine::Connection drawConnection;
    HVFramework::Core::SaveDocument document;
};

}  // namespace WheelTests
