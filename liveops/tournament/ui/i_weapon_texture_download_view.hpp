#pragma once
// What a tournament reward row asks of the content-download view beside its weapon picture: to show
// the state of a downloader, and a one-shot notice once nothing is left to download. The menus'
// downloader-state view implements it; liveops sits above the menus and reaches the view only so.
#include <memory>

#include "engine/core/event.hpp"
#include "framework/bundles/i_bundle_downloader.hpp"

namespace Kestrova::UI::Menus::Tournament {

class IWeaponTextureDownloadView {
public:
    virtual ~IWeaponTextureDownloadView() = default;
    virtual void ShowDownloader(std::shared_ptr<HVFramework::Core::AssetBundles::IBundleDownloader> downloader) = 0;
    // Raised once when the shown downloader has nothing left to fetch; its handlers are then dropped.
    virtual Engine::Event<>& DownloadDone() = 0;
};

}  // namespace Kestrova::UI::Menus::Tournament
