// The store's purchase check and its pending-order lookup in a small and a late-game registry: 20
// sellable things with 1 pending order against 2,000 with 50. Items are found by unique id, so the large
// registry should cost about what the small one does; the ratio is printed after the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/median_reporter.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/scene/game_object.hpp"
#include "store/store.hpp"

namespace {

// Gives fixed answers apart from its id and delivery time, so the two registries differ in size
// and orders, not in what an item costs to ask.
class Sellable final : public Store::IBuyable {
public:
    explicit Sellable(std::string id) : _id(std::move(id)) {}
    std::string Name() const override { return "Sellable"; }
    std::string UniqueId() const override { return _id; }
    std::optional<Store::ProductCatalogItem> IapId() const override { return std::nullopt; }
    std::vector<Store::PriceTest::IAP::IAPPricing> AllIapIds() const override { return {}; }
    std::optional<int64_t> SoftCurrencyCost() const override { return 0; }
    std::optional<int32_t> HardCurrencyCost() const override { return std::nullopt; }
    bool IsSoftCurrencyPurchaseLocked() const override { return false; }
    std::chrono::milliseconds DeliveryTime() const override { return delivery; }
    std::optional<int32_t> SkipDeliveryCost() const override { return 10; }
    void BuyApply(int) override {}
    bool CanBuyApply(int) const override { return true; }
    // Public so that Make can raise it for the items it orders; the others keep zero.
    std::chrono::milliseconds delivery{0};

private:
    std::string _id;
};

// Owns the items but not the store, which belongs to its game object. Items sit behind unique_ptr
// because the store is handed references to them, and their addresses must survive growth of the
// vector.
struct Registry {
    Store::Store* store = nullptr;
    std::vector<std::unique_ptr<Sellable>> items;
};

// A store with `count` items (32-hex-digit ids, as the game's) of which the first `orders` wait for delivery.
Registry& Make(int count, int orders) {
    // Keeps each registry alive until the program ends. The unique_ptr lets the reference returned
    // for the first registry stay valid when a second one is added.
    static std::vector<std::unique_ptr<Registry>> kept;
    auto registry = std::make_unique<Registry>();
    registry->store = Engine::GameObject::Create("Store " + std::to_string(count))->AddComponent<Store::Store>();
    for (int i = 0; i < count; ++i) {
        char id[33];
        // The unsigned products wrap, and the plain i in the second group makes the id unique. For
        // i = 1 it is 9e3779b100000001fffffffe00009e37: 32 digits, plus the terminator in id[33].
        std::snprintf(id, sizeof id, "%08x%08x%08x%08x", i * 2654435761u, i, ~i, i * 40503u);
        registry->items.push_back(std::make_unique<Sellable>(id));
        registry->store->Register(*registry->items.back());
    }
    // `orders` must not exceed `count`, since it indexes the items. The delivery time is set
    // before Buy so that the order has something to wait for.
    for (int i = 0; i < orders; ++i) {
        registry->items[i]->delivery = std::chrono::hours(1);
        registry->store->Buy(registry->items[i].get(), nullptr, Store::Currency::Soft, 1);
    }
    kept.push_back(std::move(registry));
    // `registry` is empty after the move, so the reference has to come from `kept`.
    return *kept.back();
}

void CheckAndLookup(benchmark::State& state, Registry& registry) {
    const int count = static_cast<int>(registry.items.size());
    int next = 0;
    for (auto _ : state) {
        Store::IBuyable* item = registry.items[next].get();
        benchmark::DoNotOptimize(registry.store->CanBuy(item, Store::Currency::Free, 1));
        benchmark::DoNotOptimize(registry.store->GetPendingOrderForItem(item));
        // 7 shares no factor with 20 or 2,000, so the walk reaches each item before repeating: 0,
        // 7, 14, 1, 8 and so on for 20. Items with and without an order are therefore both looked
        // up. The registry must not be empty.
        next = (next + 7) % count;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before Make, which creates game objects.
    Engine::Initialize(Engine::Settings{});
    Registry& small = Make(20, 1);
    Registry& large = Make(2000, 50);
    // The lambda captures a reference and runs only later, in RunSpecifiedBenchmarks; the registry
    // behind it is kept by Make. The name must match the one given to Ratio below.
    benchmark::RegisterBenchmark("CanBuyAndOrder/20items1order", [&](benchmark::State& s) { CheckAndLookup(s, small); })
        ->Repetitions(5);
    benchmark::RegisterBenchmark("CanBuyAndOrder/2000items50orders", [&](benchmark::State& s) { CheckAndLookup(s, large); })
        ->Repetitions(5);
    benchmark::Initialize(&argc, argv);
    BenchSupport::MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n2,000 items with 50 orders / 20 items with 1 order: %.2f (the goal is at most 2)\n",
                reporter.Ratio("CanBuyAndOrder/2000items50orders", "CanBuyAndOrder/20items1order"));
    // The items are held by a static, so they still exist while the engine resets.
    Engine::Reset();
    return 0;
}
