#include "game/state/store_types/store_item_pack_data.hpp"

#include "engine/core/type_builder.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"

namespace Store {

namespace {
enum class PackTag : int32_t { AmountLeft = 0, NextAvailableDate = 1 };
constexpr auto EnumNames(PackTag) {
    return std::array{std::pair{PackTag::AmountLeft, std::string_view("AmountLeft")},
                      std::pair{PackTag::NextAvailableDate, std::string_view("NextAvailableDate")}};
}
}  // namespace

HVFramework::Core::SaveValuePtr TimedStoreItemPackData::Save(HVFramework::Core::SaveDocument&) {
    using namespace HVFramework::Core;
    auto record = std::make_shared<SaveObject>();
    record->Set(PackTag::AmountLeft, _amountLeft);
    record->Set(PackTag::NextAvailableDate, SaveUtils::SaveDateTime(_nextAvailableDate));
    return record;
}

void TimedStoreItemPackData::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using namespace HVFramework::Core;
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    _nextAvailableDate =
        SaveUtils::LoadDateTime(record->Get(PackTag::NextAvailableDate), System::DateTime(0, System::DateTimeKind::Utc));
    _amountLeft = SaveValue::AsInt(record->Get(PackTag::AmountLeft, 0));
}

void RegisterStorePackTypes() {
    Engine::RegisterType<StoreItemPackData>("Store.StoreItemPackData");
    Engine::RegisterType<TimedStoreItemPackData>("Store.TimedStoreItemPackData");
    Engine::RegisterType<StoreEnergyPackData>("Store.StoreEnergyPackData");
    RegisterProductCatalogType();
}

}  // namespace Store
