#pragma once
// The store on the real hub and the shipped content (a new game: 1000 soft, 10 hard), a stepped fake
// clock, a recording payment service whose receipts are signed with the key the settings hold, and an
// analytics recorder. TestItem is a sellable thing whose prices, delivery and product a test sets.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/analytics/analystic_manager.hpp"
#include "framework/analytics/recording_analystic_logger.hpp"
#include "framework/clock/app_date_time.hpp"
#include "game/state/app/app.hpp"
#include "game/state/app/app_types.hpp"
#include "game/state/store_types/product_catalog.hpp"
#include "platform/purchases/recording_purchase_service.hpp"
#include "store/iap/iap.hpp"
#include "store/store.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/support/shipped_types.hpp"

namespace StoreTests {

class TestItem : public Store::IBuyable {
public:
    explicit TestItem(std::string id, std::string name = "TestItem") : uniqueId(std::move(id)), name(std::move(name)) {}
    std::string Name() const override { return name; }
    std::string UniqueId() const override { return uniqueId; }
    std::optional<Store::ProductCatalogItem> IapId() const override {
        return product ? Store::ProductCatalog::Shipped().Find(*product) : std::nullopt;
    }
    std::vector<Store::PriceTest::IAP::IAPPricing> AllIapIds() const override { return {}; }
    std::optional<int64_t> SoftCurrencyCost() const override { return soft; }
    std::optional<int32_t> HardCurrencyCost() const override { return hard; }
    bool IsSoftCurrencyPurchaseLocked() const override { return false; }
    std::chrono::milliseconds DeliveryTime() const override { return delivery; }
    std::optional<int32_t> SkipDeliveryCost() const override { return skip; }
    void BuyApply(int quantity) override { applied += quantity; }
    bool CanBuyApply(int) const override { return canApply; }

    std::string uniqueId, name;
    std::optional<int64_t> soft;
    std::optional<int32_t> hard;
    std::chrono::milliseconds delivery{0};
    std::optional<int32_t> skip;
    std::optional<std::string> product;  // a product id of the shipped catalogue
    bool canApply = true;
    int applied = 0;
};

// Puts in place a recording payment service whose receipts are signed with `receiptKey`, and the
// analytics manager with `analytics` as its logger; answers the service.
inline std::shared_ptr<Platform::RecordingPurchaseService> UseRecordingServices(
    const char* receiptKey, const std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger>& analytics) {
    Platform::SetCurrentReceiptKey(receiptKey);
    auto service = std::make_shared<Platform::RecordingPurchaseService>();
    Platform::SetCurrentPurchaseService(service);
    using HVFramework::Services::Analystics::AnalysticManager;
    AnalysticManager::Create();
    HVFramework::Core::Singleton<AnalysticManager>::Instance()->AddLogger(analytics);
    return service;
}

class StoreTest : public TestSupport::EngineTest {
protected:
    static constexpr const char* kReceiptKey = "store tests' receipt key";
    // A product no shipped pack sells, so a grant nobody waits for reaches the test's item.
    static constexpr const char* kProduct = "kestrova.hard.large";

    void SetUp() override {
        EngineTest::SetUp();
        TestSupport::RegisterShippedTypes();
        service = UseRecordingServices(kReceiptKey, analytics);
        ASSERT_NE(App::Instance(), nullptr);
        store = dynamic_cast<Store::Store*>(App::Store());
        ASSERT_NE(store, nullptr) << "the hub's template carries the store";
        Profile().SetSoftCurrency(1000);
        Profile().SetHardCurrency(10);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Platform::SetCurrentPurchaseService(nullptr);
        Platform::SetCurrentReceiptKey("");
        IAP::SetReceiptValidator(nullptr);
    }

    static User::Profile& Profile() { return *App::User(); }
    static WeaponDatas::WeaponData* ShippedWeapon(const std::string& uniqueId) {
        for (WeaponDatas::WeaponData* weapon : Profile().AllWeapons())
            if (weapon->UniqueId() == uniqueId) return weapon;
        return nullptr;
    }
    // A test item the fixture keeps past the engine's reset (the hub saves as it goes); registered
    // unless told otherwise.
    TestItem& Item(const std::string& uniqueId, bool registered = true, const std::string& name = "TestItem") {
        items.push_back(std::make_unique<TestItem>(uniqueId, name));
        if (registered) store->Register(*items.back());
        return *items.back();
    }
    System::DateTime Now() const { return HVFramework::Core::AppDateTime::UtcNow(); }
    void Advance(System::TimeSpan span) { clock.clock().AdvanceTicks(span.Ticks()); }
    // A buy whose result lands in `last`.
    Store::IStore::ResultCallback Into(std::optional<Store::BuyResult>& last) {
        return [&last](Store::BuyResult r) { last = r; };
    }

    std::vector<std::unique_ptr<TestItem>> items;
    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Platform::RecordingPurchaseService> service;
    std::shared_ptr<HVFramework::Services::Analystics::RecordingAnalysticLogger> analytics =
        std::make_shared<HVFramework::Services::Analystics::RecordingAnalysticLogger>();
    Store::Store* store = nullptr;
};

}  // namespace StoreTests
