/*
 * Settles which pricing group the player belongs to and carries that choice across runs.
 * ProcessGroup takes the region, lets a finished country's value replace whatever is held, and
 * draws by weight only while the group is still -1. Group changes go through SetPricingGroup, so
 * listeners hear of real changes and not of repeats. Load has to come before ProcessGroup for a
 * saved group to stand; otherwise the draw finds -1 and picks afresh.
 */
#include "store/price_test/pricing_test.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "framework/random/random_generator.hpp"
#include "framework/save/save_object.hpp"
#include "framework/services/geo/region.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/util/utils_random.hpp"
#include "services/analytics/kestrova_analystics.hpp"
#include "store/price_test/pricing_test_iap_id_chooser.hpp"

namespace Store::PriceTest {

namespace {
bool Names(const std::vector<std::string>& countries, const std::string& code) {
    return std::find(countries.begin(), countries.end(), code) != countries.end();
}

PricingConfig Config() { return HVFramework::Services::RemoteConfig::Get(PricingConfig::RemoteSettingKey, PricingConfig::Default()); }
}  // namespace

// The field is written before the event is raised, so a listener that reads PricingGroup() gets
// the new value.
void PricingTest::SetPricingGroup(int32_t group) {
    if (group == _pricingGroup) return;
    _pricingGroup = group;
    OnPricingGroupChanged.Invoke();
}

bool PricingTest::IsAllOn() { return Config().IsAllOn; }

void PricingTest::ProcessGroup() { ProcessGroup(Framework::RandomGenerator::Engine()); }

void PricingTest::ProcessGroup(Framework::IRandom& random) {
    const std::string region = HVFramework::Services::Geo::Region::Id().value_or(std::string());
    Engine::Debug::Log("PricingTest Region:" + region);
    // `finished` and `matched` point into this local copy, so it has to live until the end of the
    // method.
    const PricingConfig config = Config();

    const PricingFinishedGroup* finished = nullptr;
    for (const PricingFinishedGroup& group : config.Finished)
        if (Names(group.Countries, region)) {
            finished = &group;
            break;
        }
    const PriceTest::PricingGroup* matched = nullptr;
    for (const PriceTest::PricingGroup& group : config.Groups)
        if (Names(group.Countries, region)) {
            matched = &group;
            break;
        }

    if (finished) {
        SetPricingGroup(finished->Value);
    } else if (!matched && config.FallbackFinishedValue >= 1) {
        SetPricingGroup(config.FallbackFinishedValue);
    }
    // Ends the run for a value pinned just above as well as for a group drawn earlier; neither is
    // reported to analytics here.
    if (_pricingGroup != -1) return;

    const PriceTest::PricingGroup& group = matched ? *matched : config.FallbackGroup;
    const int index = HVFramework::Util::Utils::SampleIndex(group.Probabilities, random);
    const int count = static_cast<int>(group.Values.size());
    // Weights may outnumber the values, and the surplus is the legacy share: with two Values and
    // three Probabilities, index 2 is not below count 2, so _legacy is set, the group becomes 5
    // and analytics gets 0.
    _legacy = index >= count;
    SetPricingGroup(index >= 0 && index < count ? group.Values[static_cast<size_t>(index)] : LegacyPrice);
    KestrovaAnalystics::SetABTestGroup("Pricing", _legacy ? 0 : _pricingGroup);
}

std::unique_ptr<IAP::IapIdChooserFactory> PricingTest::CreateChooserFactory() {
    // shared_from_this needs a test already owned by a shared_ptr; otherwise it throws
    // std::bad_weak_ptr.
    return std::make_unique<IAP::PricingTestIdChooserFactory>(shared_from_this());
}

HVFramework::Core::SaveValuePtr PricingTest::Save(HVFramework::Core::SaveDocument&) {
    auto record = std::make_shared<HVFramework::Core::SaveObject>();
    record->Set(SaveTag::PricingGroup, _pricingGroup);
    record->Set(SaveTag::Legacy, _legacy);
    return record;
}

void PricingTest::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using HVFramework::Core::SaveValue;
    auto record = std::dynamic_pointer_cast<HVFramework::Core::SaveObject>(saveValue);
    if (!record) return;
    auto group = record->Get(SaveTag::PricingGroup);
    SetPricingGroup(group ? SaveValue::AsInt(group) : -1);
    auto legacy = record->Get(SaveTag::Legacy);
    _legacy = legacy ? SaveValue::AsBool(legacy) : false;
}

}  // namespace Store::PriceTest
