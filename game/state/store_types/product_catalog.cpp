#include "game/state/store_types/product_catalog.hpp"

#include "engine/core/reset_hooks.hpp"
#include "engine/core/type_builder.hpp"

namespace Store {

namespace {
// Per run: the resources are dropped at every engine reset.
const ProductCatalog*& Loaded() {
    static const ProductCatalog* loaded = nullptr;
    return loaded;
}
bool& Tried() {
    static bool tried = false;
    return tried;
}
[[maybe_unused]] const bool kCatalogReset = Engine::RegisterResetHook("Store.ProductCatalog.Shipped", [] {
    Loaded() = nullptr;
    Tried() = false;
});
}  // namespace

std::optional<ProductCatalogItem> ProductCatalog::Find(const std::string& id) const {
    for (const ProductCatalogItem& item : _products)
        if (item.id == id) return item;
    return std::nullopt;
}

const ProductCatalog& ProductCatalog::Shipped() {
    static const ProductCatalog empty;
    if (!Tried()) {
        Tried() = true;
        // Whoever asks for a product first may come before any type registration.
        RegisterProductCatalogType();
        Loaded() = Engine::Resources::Load<ProductCatalog>(kResourceName);
    }
    return Loaded() ? *Loaded() : empty;
}

void RegisterProductCatalogType() { Engine::RegisterType<ProductCatalog>("Store.ProductCatalog"); }

}  // namespace Store
