/*
 * Writes one ranking entry into an authored leaderboard row. Each widget is fetched through its
 * reference and skipped when absent, so a prefab may leave out parts.
 */
#include "liveops/tournament/ui/ui_tournament_rank_list_item.hpp"

#include "engine/localization/text_format.hpp"
#include "liveops/tournament/identity/flag_data.hpp"

namespace Kestrova::UI::Menus::Tournament {

// Both formats are finished texts, not localization keys. The score text is written even while its
// group is hidden, so showing the group later needs no second fill.
void UITournamentRankListItem::SetRankData(const IRankingInfo& data, const std::string& rankFormat,
                                           const std::string& scoreFormat, int32_t, bool showScore) {
    if (Engine::UI::Text* rank = _labelRanking.get())
        rank->set_text(data.Rank() <= 0 ? std::string("-") : Engine::FormatText(rankFormat, {data.Rank()}));
    if (Engine::UI::Text* name = _labelPlayerName.get()) name->set_text(data.Name());
    if (Engine::GameObject* group = _scoreGroup.get()) group->SetActive(showScore);
    if (Engine::UI::Text* score = _labelScore.get()) score->set_text(Engine::FormatText(scoreFormat, {data.ZevadEreScore()}));
    if (Engine::UI::RawImage* flag = _countryTexture.get()) {
        const FlagData& country = data.CountryFlag();
        const bool hasPicture = country.Sprite() != nullptr;
        // Without a picture the old texture stays on the image, which is why the object is hidden
        // below.
        if (hasPicture) flag->set_texture(country.SpritePath());
        flag->gameObject()->SetActive(hasPicture);
    }
}

void UITournamentRankListItem::SetPlayerItemEnabled(bool enabled) {
    if (Engine::GameObject* player = _playerBgGo.get()) player->SetActive(enabled);
    if (Engine::GameObject* normal = _defaultBgGo.get()) normal->SetActive(!enabled);
}

}  // namespace Kestrova::UI::Menus::Tournament
