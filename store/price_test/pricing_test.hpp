#pragma once
// The price test's state: the player's pricing group, drawn once by weight among the values the remote
// record lists for the player's country, saved, and reported to analytics. A finished country pins its
// value at every run, even over an earlier draw. The hub keeps one (App::PricingTest, record
// "PricingTest") and hands a chooser factory over it to every new profile.
//
// Events: OnPricingGroupChanged whenever PricingGroup takes a different value (a load included).
#include <cstdint>
#include <memory>

#include "engine/core/event.hpp"
#include "framework/random/i_random.hpp"
#include "game/state/app/hub_managers.hpp"
#include "store/price_test/pricing_config.hpp"

namespace Store::PriceTest {

class PricingTest final : public Hub::IPricingTest, public std::enable_shared_from_this<PricingTest> {
public:
    enum class SaveTag : int32_t { PricingGroup = 0, Legacy = 1 };
    static constexpr int32_t LegacyPrice = kLegacyPrice;

    // -1 until drawn.
    int32_t PricingGroup() const override { return _pricingGroup; }
    void SetPricingGroup(int32_t group);
    // The draw fell beyond the listed values: the player keeps the legacy prices.
    bool Legacy() const { return _legacy; }
    bool IsEnabled() const { return _pricingGroup > 0 && _pricingGroup != LegacyPrice; }
    static bool IsAllOn();

    // Pins a finished country's value (or the fallback finished value for a country no list names);
    // otherwise, while no group is set, draws one and reports it ("ABTest_Pricing_<g>", g 0 for legacy).
    void ProcessGroup() override;
    // As ProcessGroup, drawing from `random`.
    void ProcessGroup(Framework::IRandom& random);
    void ResetNewUserOnly() override {}
    // A factory whose choosers read this test's group; the factory keeps the test alive.
    std::unique_ptr<IAP::IapIdChooserFactory> CreateChooserFactory() override;

    // {"PricingGroup": number, "Legacy": bool}.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Only an object loads; an absent group gives -1 (through the setter), an absent flag false.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    Engine::Event<> OnPricingGroupChanged;

private:
    int32_t _pricingGroup = -1;
    bool _legacy = false;
};

constexpr auto EnumNames(PricingTest::SaveTag) {
    using enum PricingTest::SaveTag;
    using P = std::pair<PricingTest::SaveTag, std::string_view>;
    return std::array{P{PricingGroup, "PricingGroup"}, P{Legacy, "Legacy"}};
}

}  // namespace Store::PriceTest
