/*
 * Answers a weapon's or a bullet skin's download state from the bundle manager, or one fixed state
 * with zero sizes without a manager.
 */
#include "ui/menus/download/ui_item_download_status.hpp"

#include "game/state/app/app.hpp"
#include "game/state/bundles/bundles.hpp"

namespace Kestrova::UI::Menus {

namespace {
using State = HVFramework::Core::AssetBundles::BundlesDownloadState;
const State kNothingToFetch(State::Status::ErrorNoBundles, 0, 0);
}  // namespace

State HubDownloadState(const WeaponDatas::WeaponData& weapon) {
    ::Bundles* bundles = App::Bundles();
    // Looked up on each call, so a manager that appears later is used at the next poll.
    return bundles ? bundles->GetWeaponDownloadState(&weapon) : kNothingToFetch;
}

State HubDownloadState(const WeaponDatas::BulletSkinData& skin) {
    ::Bundles* bundles = App::Bundles();
    return bundles ? bundles->GetBulletSkinDownloadState(&skin) : kNothingToFetch;
}

}  // namespace Kestrova::UI::Menus
