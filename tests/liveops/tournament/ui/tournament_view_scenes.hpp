#pragma once
// Small scenes of the tournament's ranking and reward views, authored in a memory source as a layout
// would author them: the row templates (inactive), the views' scroll views and grids, and the keys the
// shipped texts give.
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/memory_source.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"
#include "liveops/tournament/ui/ui_tournament_rank_list_item.hpp"
#include "liveops/tournament/ui/ui_tournament_reward_per_rank_list_item.hpp"

namespace TournamentViewTests {

using Json = nlohmann::json;

inline Json Object(const std::string& id, Json components, Json extra = Json::object()) {
    Json o = {{"id", id}, {"name", id}, {"rect", true}, {"components", std::move(components)}};
    o.update(extra);
    return o;
}
inline Json Label(const std::string& id) { return Object(id, {{{"type", "Engine.UI.Text"}}}); }
inline Json Empty(const std::string& id, Json extra = Json::object()) { return Object(id, Json::array(), std::move(extra)); }
// A reward cell of a kind (0 soft currency, 1 hard currency) showing its amount in its own label.
inline Json Cell(const std::string& id, int kind) {
    return Object(id, {{{"type", "UIRewardItem"}, {"fields", {{"_rewardType", kind}, {"_amountLbl", "#" + id + ":Engine.UI.Text"}}}},
                       {{"type", "Engine.UI.Text"}}});
}

// The rank reward tier row: four rank backgrounds, the current and next markers, a soft and a hard
// currency cell.
inline Json TierRowTemplate(const std::string& id, const std::string& type, const std::string& view = "") {
    Json fields = {
        {"_labelRank", "#" + id + "Label:Engine.UI.Text"},
        {"_rankBg", {"#" + id + "Bg1", "#" + id + "Bg2", "#" + id + "Bg3", "#" + id + "Bg4"}},
        {"_rewardItems", {"#" + id + "Soft:UIRewardItem", "#" + id + "Hard:UIRewardItem"}},
        {"_currentRankObjective", "#" + id + "Current"},
        {"_nextRankObjective", "#" + id + "Next"},
        {"_tournamentRangeFormatKey", "TournamentRankRange"},
        {"_tournamentRankValueKey", "TournamentRankValue"},
        {"_tournamentRankPercentageKey", "TournamentRankPercentage"},
        {"_tournamentRankRangePercentageKey", "TournamentRankRangePercentage"},
        {"_hardCurrencyKey", "TournamentHardCurrencyReward"}};
    if (!view.empty()) fields["_view"] = view;
    return Object(id, {{{"type", type}, {"fields", fields}}},
                  {{"active", false},
                   {"children", {Label(id + "Label"), Empty(id + "Bg1"), Empty(id + "Bg2"), Empty(id + "Bg3"), Empty(id + "Bg4"),
                                 Empty(id + "Current"), Empty(id + "Next", {{"children", {Label(id + "NextLabel")}}}),
                                 Cell(id + "Soft", 0), Cell(id + "Hard", 1)}}});
}

// The leaderboard row, its content under "Container" as the pinned copy needs it.
inline Json RankRowTemplate(const std::string& id) {
    const Json fields = {{"_labelRanking", "#" + id + "Rank:Engine.UI.Text"},
                         {"_labelPlayerName", "#" + id + "Name:Engine.UI.Text"},
                         {"_labelScore", "#" + id + "Score:Engine.UI.Text"},
                         {"_scoreGroup", "#" + id + "ScoreGroup"},
                         {"_playerBgGo", "#" + id + "PlayerBg"},
                         {"_defaultBgGo", "#" + id + "DefaultBg"}};
    Json container = Object(id + "Container", Json::array(),
                            {{"children", {Label(id + "Rank"), Label(id + "Name"),
                                           Empty(id + "ScoreGroup", {{"children", {Label(id + "Score")}}}),
                                           Empty(id + "PlayerBg"), Empty(id + "DefaultBg")}}});
    container["name"] = "Container";
    return Object(id, {{{"type", "Kestrova.UI.Menus.Tournament.UITournamentRankListItem"}, {"fields", fields}}},
                  {{"active", false}, {"rectTransform", {{"sizeDelta", {400, 40}}}}, {"children", {container}}});
}

// A ranking list "scroll" (400 x 300) over its grid, with `extra` fields for the list, and the row
// templates it names (to be put in the scene beside it).
inline Json RankListObject(Json extra = Json::object()) {
    Json fields = {{"_scrollView", "#scroll:Engine.UI.ScrollRect"},
                   {"_grid", "#grid:Engine.RectTransform"},
                   {"_listItemInstance", "#tierRow"},
                   {"_playerRankListItemInstance", "#rankRow"},
                   {"_listItemInterval", "#gapRow"},
                   {"_listItemLoading", "#loadingRow"},
                   {"_retryButton", "#retry"},
                   {"_reloadMaskRoot", "#hint"},
                   {"_rankFormatKey", "TournamentRankFormat"},
                   {"_scoreFormatKey", "TournamentScoreFormat"}};
    fields.update(extra);
    Json grid = Empty("grid", {{"rectTransform", {{"anchorMin", {0, 1}}, {"anchorMax", {1, 1}}, {"pivot", {0.5, 1}}, {"sizeDelta", {0, 2000}}}}});
    return Object("scroll",
                  {{{"type", "Engine.UI.ScrollRect"}, {"fields", {{"content", "#grid:Engine.RectTransform"}, {"horizontal", false}, {"inertia", false}}}},
                   {{"type", "Kestrova.UI.Menus.Tournament.UITournamentRankView"}, {"fields", fields}}},
                  {{"rectTransform", {{"sizeDelta", {400, 300}}}}, {"children", {grid}}});
}
inline std::vector<Json> RankListTemplates() {
    Json loading = Empty("loadingRow", {{"active", false}});
    loading["name"] = "Loading Item";
    return {TierRowTemplate("tierRow", "Kestrova.UI.Menus.Tournament.UITournamentRewardPerRankListItem",
                            "#scroll:Kestrova.UI.Menus.Tournament.UITournamentRankView"),
            RankRowTemplate("rankRow"),
            Empty("gapRow", {{"active", false}}), loading, Empty("retry"), Empty("hint", {{"active", false}})};
}

// A reward row made in code; the test owns it.
inline std::unique_ptr<TournamentReward> PositionReward(std::vector<int32_t> range, int64_t soft = 100, int32_t hard = 0) {
    auto reward = std::make_unique<TournamentReward>();
    reward->_rewardMode = RankingReward::RewardMode::PositionRange;
    reward->_rankRange = std::move(range);
    reward->_currency.SetSoftCurrency(soft);
    reward->_currency.SetHardCurrency(hard);
    return reward;
}
inline std::unique_ptr<TournamentReward> PercentageReward(std::vector<float> bounds) {
    auto reward = std::make_unique<TournamentReward>();
    reward->_rewardMode = RankingReward::RewardMode::PositionPercentage;
    reward->_rankPercentageRange = std::move(bounds);
    reward->_currency.SetSoftCurrency(100);
    return reward;
}

// The first object of that name in the loaded scenes, active or not.
inline Engine::GameObject* FindIn(Engine::Transform* t, const std::string& name) {
    if (t->gameObject()->name() == name) return t->gameObject();
    for (Engine::Transform* child : t->children())
        if (Engine::GameObject* found = FindIn(child, name)) return found;
    return nullptr;
}
inline Engine::GameObject* Find(const std::string& name) {
    for (Engine::GameObject* root : Engine::detail::AllRootObjects())
        if (Engine::GameObject* found = FindIn(root->transform(), name)) return found;
    return nullptr;
}

// The rows of a grid in order: "tier <label>" for a tier row, "row <rank label>" (with " player" on the
// player's background and " score" when the points show) for a leaderboard row, "gap" for a gap row.
inline std::vector<std::string> ListOf(Engine::Transform* grid) {
    std::vector<std::string> lines;
    if (!grid) return lines;
    for (Engine::Transform* child : grid->children()) {
        Engine::GameObject* row = child->gameObject();
        if (row->GetComponent<Kestrova::UI::Menus::Tournament::UITournamentRewardPerRankListItem>()) {
            lines.push_back("tier " + row->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text());
        } else if (row->GetComponent<Kestrova::UI::Menus::Tournament::UITournamentRankListItem>()) {
            Engine::Transform* content = row->transform()->Find("Container");
            std::string line = "row " + content->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>()->text();
            if (content->GetChild(3)->gameObject()->activeSelf()) line += " player";
            if (content->GetChild(2)->gameObject()->activeSelf()) line += " score";
            lines.push_back(line);
        } else {
            lines.push_back(row->name().rfind("gapRow", 0) == 0 ? "gap" : row->name());
        }
    }
    return lines;
}

}  // namespace TournamentViewTests
