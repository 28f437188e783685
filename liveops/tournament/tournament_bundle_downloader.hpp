#pragma once
// TournamentBundleDownloader: a tournament week's content as one downloadable piece: every operation
// goes to the game's bundle manager with the week's scenery. Without a bundle manager (or once it is
// gone) nothing is ready or cached and nothing is requested.
#include "engine/core/ref.hpp"
#include "framework/bundles/i_bundle_downloader.hpp"
#include "game/state/bundles/bundles.hpp"
#include "game/state/regions/scenery_data.hpp"

class TournamentBundleDownloader final : public HVFramework::Core::AssetBundles::IBundleDownloader {
public:
    TournamentBundleDownloader(SceneryData* scenery, ::Bundles* bundles) : _scenery(scenery), _bundles(bundles) {}

    bool IsReady() override { return _bundles ? _bundles->IsTournamentReady(_scenery.get()) : false; }
    bool IsCached() override { return _bundles ? _bundles->IsTournamentCached(_scenery.get()) : false; }
    HVFramework::Core::AssetBundles::BundlesDownloadState downloadState() override {
        return _bundles ? _bundles->GetTournamentDownloadState(_scenery.get()) : HVFramework::Core::AssetBundles::BundlesDownloadState{};
    }
    void UserCache() override { Cache(); }
    void Cache() override {
        if (_bundles) _bundles->CacheTournament(_scenery.get());
    }
    bool Request() override { return _bundles ? _bundles->RequestTournament(_scenery.get()) : false; }

private:
    Engine::Ref<SceneryData> _scenery;
    Engine::Ref<::Bundles> _bundles;
};
