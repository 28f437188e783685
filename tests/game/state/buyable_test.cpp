/*
 * Tests the price record in code and as loaded from JSON, and how the inventory registers buyable
 * items and passes on their upgrades. The price tests read and write a BuyableInfo directly or
 * load one inside a small asset served from memory. The inventory test uses a stub rifle that is
 * an item, a buyable, a collection of buyable parts and an upgradable at once, so one object
 * drives both the registration callback and the upgrade event.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/items/long_item_data.hpp"
#include "game/state/store_types/buyable.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"

namespace GameStateTests {

// Gives a price record an asset to live in, so that it can be loaded through Resources; Reflect
// exposes it under the JSON key "info".
class PriceHolder : public Engine::ScriptableObject {
public:
    Store::BuyableInfo info;
    static void Reflect(auto& t) { t.Field("info", &PriceHolder::info); }
};

namespace {

// Buyable stub with fixed answers; only the id varies, and it serves as name, unique id and
// product id, which lets the test recognise each object by it.
class Sellable : public Store::IBuyable {
public:
    explicit Sellable(std::string id) : id(std::move(id)) {}
    std::string Name() const override { return id; }
    std::string UniqueId() const override { return id; }
    std::optional<Store::ProductCatalogItem> IapId() const override { return Store::ProductCatalogItem{id}; }
    std::vector<Store::PriceTest::IAP::IAPPricing> AllIapIds() const override { return {}; }
    std::optional<int64_t> SoftCurrencyCost() const override { return 1; }
    std::optional<int32_t> HardCurrencyCost() const override { return std::nullopt; }
    bool IsSoftCurrencyPurchaseLocked() const override { return false; }
    std::chrono::milliseconds DeliveryTime() const override { return {}; }
    std::optional<int32_t> SkipDeliveryCost() const override { return std::nullopt; }
    void BuyApply(int) override {}
    bool CanBuyApply(int) const override { return true; }
    std::string id;
};

class Levels : public LongItemData::IUpgrades {
public:
    int Get(std::string_view name) const override {
        // A part that was never set reads as level 0, which is where the "0" in the expected "0>2"
        // comes from.
        auto it = levels.find(std::string(name));
        return it == levels.end() ? 0 : it->second;
    }
    void Set(std::string_view name, int level) override {
        // The old level is read before it is overwritten, and Changed is raised after the new one
        // is stored, so a listener that calls Get sees the new level.
        int old = Get(name);
        levels[std::string(name)] = level;
        Changed(std::string(name), old, level);
    }
    bool IsAllMaxedOut() const override { return false; }
    int Total() const override { return 0; }
    int GetMaxLevel(std::string_view) const override { return 5; }
    bool IsMaxedOut(std::string_view) const override { return false; }
    bool CanUpgradeTo(std::string_view, int) const override { return true; }
    bool CanUpgrade(std::string_view, int) const override { return true; }
    bool CanUpgrade(std::string_view, int, int& exceeded) const override {
        exceeded = 0;
        return true;
    }
    std::unique_ptr<IUpgrades> Clone() const override {
        auto copy = std::make_unique<Levels>();
        // Copies the levels only; listeners of the original are not carried over to the copy.
        copy->levels = levels;
        return copy;
    }
    std::map<std::string, int> levels;
};

class SellableRifle : public ItemData,
                      public Sellable, public Store::IBuyableCollection, public LongItemData::IUpgradable {
public:
    SellableRifle() : Sellable("rifle") {}
    int64_t LongMaxQuantity() const override { return 1; }
    // The pointers lead to members of this object, so they are valid only as long as the rifle
    // itself.
    std::vector<Store::IBuyable*> BuyableParts() override { return {&scope, &clip}; }
    IUpgrades& Upgrades() override { return levels; }
    Sellable scope{"scope"}, clip{"clip"};
    Levels levels;
};

class BuyableTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The type name must be registered before a test loads JSON that refers to
        // "Tests.PriceHolder".
        Engine::RegisterType<PriceHolder>("Tests.PriceHolder");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
    }
    std::shared_ptr<Engine::MemorySource> source;
};

// Sells the price record's last price-test variant.
class FixedChooser : public Store::PriceTest::IAP::IapIdChooser {
public:
    std::string FindBestFitIap(const Store::BuyableInfo& info) const override {
        // With no variants the answer is an empty string, since back() on an empty list would be
        // undefined.
        return info.AllIapIds().empty() ? "" : info.AllIapIds().back().IapId();
    }
};

TEST_F(BuyableTest, APriceRecordHoldsMinusOneForAbsentAndBuildsItsDeliveryTime) {
    Store::BuyableInfo info;
    EXPECT_FALSE(info.SoftCurrencyCost());
    EXPECT_FALSE(info.HardCurrencyCost());
    EXPECT_FALSE(info.SkipDeliveryCost());
    EXPECT_FALSE(info.ChosenIapId());
    EXPECT_EQ(info.DeliveryTime(), std::chrono::milliseconds(0));
    info.SetSoftCurrencyCost(1'500'000);
    info.SetHardCurrencyCost(0);
    EXPECT_EQ(info.SoftCurrencyCost(), 1'500'000);
    EXPECT_EQ(info.HardCurrencyCost(), 0);  // free is not absent
    info.SetSoftCurrencyCost(std::nullopt);
    // Any negative cost set here ends up as the single absent value: -7 is stored as -1, the same
    // as nullopt.
    info.SetHardCurrencyCost(-7);
    EXPECT_EQ(info._softCurrencyCost, -1);
    EXPECT_EQ(info._hardCurrencyCost, -1);

    info._deliveryTime = {2'000'000'000, 1, 2, 3, 4};
    // The parts are days, hours, minutes, seconds and milliseconds. Two billion days are
    // 172,800,000,000,000,000 ms, far beyond 32 bits, so the sum has to be done in 64 bits.
    EXPECT_EQ(info.DeliveryTime().count(), 2'000'000'000LL * 86'400'000 + 3'600'000 + 120'000 + 3'000 + 4);

    info._iapId = "pack.small";
    info._abTestIds = {{"pack.small.b", 3}};
    Store::BuyableInfo copy = info.Clone();
    EXPECT_EQ(copy.ChosenIapId(), "pack.small");
    EXPECT_TRUE(copy.AllIapIds().empty()) << "a copy drops the price-test variants";
    info.SetIdChooser(std::make_shared<FixedChooser>());
    // Once a chooser is set it decides the chosen id, here the last variant, while the default id
    // still returns the authored one.
    EXPECT_EQ(info.ChosenIapId(), "pack.small.b");
    EXPECT_EQ(info.DefaultIapId(), "pack.small");
    EXPECT_EQ(copy.Clone().ChosenIapId(), "pack.small") << "nor does it take the chooser";
    EXPECT_EQ(copy.DeliveryTime(), info.DeliveryTime());
}

TEST_F(BuyableTest, AnAuthoredPriceRecordKeepsAbsentDefaultsAndReportsABadField) {
    // Only a hard currency cost and the hours are given; the soft cost must stay absent and the
    // other parts of the delivery time zero.
    source->Set("resources/P.json", R"({"type": "Tests.PriceHolder", "fields": {"info": {"_iapId": "x", "_hardCurrencyCost": 40,
        "_deliveryTime": {"_hours": 2}}}})");
    auto* p = Engine::Resources::Load<PriceHolder>("P");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->info.HardCurrencyCost(), 40);
    EXPECT_FALSE(p->info.SoftCurrencyCost());
    EXPECT_EQ(p->info.DeliveryTime(), std::chrono::hours(2));

    source->Set("resources/Q.json", R"({"type": "Tests.PriceHolder", "fields": {"info": {"_softCurrencyCost": "cheap"}}})");
    // The error names the file and the path to the field. The asset still loads, and the bad field
    // keeps its absent default instead of becoming 0, which would mean free.
    TestSupport::ExpectError(R"(resources/Q.json: fields.info: _softCurrencyCost: expected an integer)");
    auto* q = Engine::Resources::Load<PriceHolder>("Q");
    ASSERT_NE(q, nullptr);
    EXPECT_FALSE(q->info.SoftCurrencyCost());
}

TEST_F(BuyableTest, TheInventoryRegistersPartsBeforeTheirItemAndRelaysUpgrades) {
    // Registered assets outlive the test, so the name is one no other test uses.
    auto made = std::make_unique<SellableRifle>();
    made->set_name("RegisteredRifle");
    // Ownership moves to Resources here, so the test fetches the rifle back by name and uses a
    // plain pointer from then on.
    Engine::Resources::RegisterAsset("RegisteredRifle", std::move(made));
    auto* rifle = Engine::Resources::Load<SellableRifle>("RegisteredRifle");
    ASSERT_NE(rifle, nullptr);
    User::Inventory::InventoryData data;
    data._items = {rifle};
    std::vector<std::string> registered;
    User::Inventory inventory(std::move(data), [&](Store::IBuyable& b) { registered.push_back(b.UniqueId()); });
    // The callback has already run for everything when the constructor returns: the parts in the
    // order of BuyableParts, then the item that holds them.
    EXPECT_EQ(registered, (std::vector<std::string>{"scope", "clip", "rifle"}));

    std::vector<std::string> seen;
    auto c = inventory.ItemUpgradeChanged.Subscribe([&](ItemData* item, const std::string& part, int o, int n) {
        seen.push_back(item->name() + " " + part + " " + std::to_string(o) + ">" + std::to_string(n));
    });
    // Set raises Changed on the rifle's own levels; the inventory adds which item it was and
    // raises ItemUpgradeChanged with the part and both levels.
    rifle->Upgrades().Set("Scope", 2);
    EXPECT_EQ(seen, (std::vector<std::string>{"RegisteredRifle Scope 0>2"}));
}

}  // namespace
}  // namespace GameStateTests
