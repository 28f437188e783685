#pragma once
// Kestrova::UI::Menus::Tournament::UITournamentRankListItem: one leaderboard row: the rank ("-" for an
// unranked row), the name, the points (in "_scoreGroup", shown only when asked), the country flag (shown
// only when the row's flag has a picture) and the player's or the default background.
//
// Authored: "_labelRanking", "_labelPlayerName", "_labelScore" (labels), "_scoreGroup",
// "_countryTexture" (raw image), "_playerBgGo", "_defaultBgGo", "_spriteItemBg" (image).
#include <cstdint>
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "liveops/tournament/ranking/i_ranking_info.hpp"

namespace Kestrova::UI::Menus::Tournament {

class UITournamentRankListItem : public Engine::Behaviour {
public:
    // rankFormat and scoreFormat are texts ({0} = rank, {0} = points); tierLevel is not shown.
    void SetRankData(const IRankingInfo& data, const std::string& rankFormat, const std::string& scoreFormat,
                     int32_t tierLevel, bool showScore);
    void SetPlayerItemEnabled(bool enabled);
    void SetTier(int32_t) {}
    Engine::UI::Image* GetItemBackground() const { return _spriteItemBg.get(); }

    static void Reflect(auto& t) {
        t.Field("_labelRanking", &UITournamentRankListItem::_labelRanking)
            .Field("_labelPlayerName", &UITournamentRankListItem::_labelPlayerName)
            .Field("_labelScore", &UITournamentRankListItem::_labelScore)
            .Field("_scoreGroup", &UITournamentRankListItem::_scoreGroup)
            .Field("_countryTexture", &UITournamentRankListItem::_countryTexture)
            .Field("_playerBgGo", &UITournamentRankListItem::_playerBgGo)
            .Field("_defaultBgGo", &UITournamentRankListItem::_defaultBgGo)
            .Field("_spriteItemBg", &UITournamentRankListItem::_spriteItemBg);
    }

private:
    Engine::Ref<Engine::UI::Text> _labelRanking;
    Engine::Ref<Engine::UI::Text> _labelPlayerName;
    Engine::Ref<Engine::UI::Text> _labelScore;
    Engine::Ref<Engine::GameObject> _scoreGroup;
    Engine::Ref<Engine::UI::RawImage> _countryTexture;
    Engine::Ref<Engine::GameObject> _playerBgGo;
    Engine::Ref<Engine::GameObject> _defaultBgGo;
    Engine::Ref<Engine::UI::Image> _spriteItemBg;
};

}  // namespace Kestrova::UI::Menus::Tournament
