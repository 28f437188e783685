#pragma once
// TournamentWeekData: a tournament week's levels and the scenery they all play in; its content is
// downloaded through a TournamentBundleDownloader made on first use over the hub's bundle manager.
#include <memory>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/regions/scenery_data.hpp"
#include "liveops/tournament/tournament_bundle_downloader.hpp"
#include "liveops/tournament/tournament_repetition_level_data.hpp"
#include "mods/mod_manager.hpp"

class TournamentWeekData : public Engine::ScriptableObject {
public:
    const std::vector<Engine::Ref<TournamentRepetitionLevelData>>& Levels() const { return _levels; }
    SceneryData* Scenery() const { return _scenery.get(); }
    const std::shared_ptr<TournamentBundleDownloader>& Downloader();

    bool IsReady() { return Downloader()->IsReady(); }
    bool IsCached() { return Downloader()->IsCached(); }
    bool Request() { return Downloader()->Request(); }
    void Cache() { Downloader()->Cache(); }
    void InjectDownloader(Player::Mod::IBundleDownloaderView& stateView) { stateView.SetSelectedBundle(Downloader()); }

    static void Reflect(auto& t) {
        t.Field("_levels", &TournamentWeekData::_levels).Field("_scenery", &TournamentWeekData::_scenery);
    }

    std::vector<Engine::Ref<TournamentRepetitionLevelData>> _levels;
    Engine::Ref<SceneryData> _scenery;

private:
    std::shared_ptr<TournamentBundleDownloader> _downloader;
};
