/*
 * Keeps one shared catalogue slot, consulted on each call, with a static fallback while it is
 * empty; don't hold the returned reference across SetBundleCatalogue, which may release its
 * object.
 */
#include "game/state/levels/bundle_catalogue.hpp"

namespace Levels {

namespace {
std::shared_ptr<IBundleCatalogue>& Installed() {
    static std::shared_ptr<IBundleCatalogue> catalogue;
    return catalogue;
}
}  // namespace

IBundleCatalogue& BundleCatalogue() {
    static ShippedContentCatalogue fallback;
    auto& installed = Installed();
    return installed ? *installed : static_cast<IBundleCatalogue&>(fallback);
}

void SetBundleCatalogue(std::shared_ptr<IBundleCatalogue> catalogue) { Installed() = std::move(catalogue); }

}  // namespace Levels
