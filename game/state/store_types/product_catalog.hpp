#pragma once
// The app's product catalogue, shipped with it ("Store/ProductCatalogue"): every real-money product
// the game may sell, by product id and kind. The purchase bridge initialises the payment service with
// it; price records answer their product as an entry of it.
#include <optional>
#include <string>
#include <vector>

#include "engine/resources/resources.hpp"
#include "game/state/authored_record.hpp"
#include "platform/purchases/purchase_service.hpp"

namespace Store {

struct ProductCatalogItem {
    std::string id;
    Platform::ProductType type = Platform::ProductType::Consumable;
    bool operator==(const ProductCatalogItem&) const = default;
};

class ProductCatalog : public Engine::ScriptableObject {
public:
    static constexpr const char* kResourceName = "Store/ProductCatalogue";

    const std::vector<ProductCatalogItem>& allProducts() const { return _products; }
    // The first entry with that id; absent for none.
    std::optional<ProductCatalogItem> Find(const std::string& id) const;

    // The shipped catalogue, loaded on first use each run; an empty one when the resource is missing
    // (logged once by the resources).
    static const ProductCatalog& Shipped();

    static void Reflect(auto& t) { t.Field("_products", &ProductCatalog::_products); }

    std::vector<ProductCatalogItem> _products;
};

// Registers "Store.ProductCatalog".
void RegisterProductCatalogType();

}  // namespace Store

namespace Engine {
template <>
struct FieldIO<Store::ProductCatalogItem> {
    using T = Store::ProductCatalogItem;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        using AuthoredRecord::Member;
        T r;
        int type = 0;
        if (!AuthoredRecord::ExpectObject(j, error) || !Member(j, "_id", r.id, ctx, error) ||
            !Member(j, "_type", type, ctx, error))
            return false;
        if (type < 0 || type > 2) {
            error = "_type: " + std::to_string(type) + " is no product kind (0 consumable, 1 non-consumable, 2 subscription)";
            return false;
        }
        r.type = static_cast<Platform::ProductType>(type);
        out = r;
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
