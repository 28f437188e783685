#pragma once
// Store::Offer::StartupBanner::UI::UIStartupBannerOfferElement: one tier of the currency banner, the
// pack it sells and the scene object showing that pack. Authored as {"PackData": "@Store/...",
// "Thumbnail": "#object"}.
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/authored_record.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"

namespace Store::Offer::StartupBanner::UI {

struct UIStartupBannerOfferElement {
    Engine::Ref<StoreItemPackData> PackData;
    Engine::Ref<Engine::GameObject> Thumbnail;
};

}  // namespace Store::Offer::StartupBanner::UI

namespace Engine {
template <>
struct FieldIO<Store::Offer::StartupBanner::UI::UIStartupBannerOfferElement> {
    using T = Store::Offer::StartupBanner::UI::UIStartupBannerOfferElement;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        T read;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "PackData", read.PackData, ctx, error) ||
            !AuthoredRecord::Member(j, "Thumbnail", read.Thumbnail, ctx, error))
            return false;
        out = read;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction& remap) {
        FieldIO<Ref<Store::StoreItemPackData>>::Copy(target.PackData, source.PackData, remap);
        FieldIO<Ref<GameObject>>::Copy(target.Thumbnail, source.Thumbnail, remap);
    }
};
}  // namespace Engine
