#pragma once
// Kestrova::UI::Menus::Tournament::UIRankingRewardListItem: one rank reward tier as a row: the rank or
// range it pays, its rank background, its reward cells, and the reward weapon's picture with its
// download state. The ranking list uses its tournament form as the header of each tier section.
//
// Label and background by the reward's mode: one position p gives the position text and background p;
// a position range gives the range text of its first two positions and the fourth background; a
// percentage reward gives the percentage text (one bound, or two, times 100) and the fourth background,
// also with no bounds; a position range without positions changes neither. Background k (of
// "_rankBg") stands for rank k + 1, so a value of 0 or past the array hides them all.
//
// The weapon picture: Setup hooks the bundles' BundleReady (dropped at destruction), which runs the
// picture's update again. The update asks the hub's downloader factory for the weapon's texture
// bundle, requests it and shows it in "_download"; a cached texture shows at once, otherwise the
// picture is cleared until the download view reports the download done.
//
// Authored: "_weaponGO", "_rewardItems" (IRewardCell components), "_rankBg" (objects), the keys
// "_tournamentRangeFormatKey" ({0} first, {1} last position), "_tournamentRankValueKey" ({0} position),
// "_tournamentRankPercentageKey" ({0} percent), "_tournamentRankRangePercentageKey" ({0}, {1} percents),
// "_hardCurrencyKey" ({0} amount), the labels "_labelRank", "_labelSoftCurrency", "_labelHardCurrency",
// "_labelPerPlayerInfo", "_weaponTexture" (raw image), "_download" (an IWeaponTextureDownloadView),
// "_currentRankObjective", "_nextRankObjective" (its text label is found below it).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/tournament/rewards/ranking_reward.hpp"

namespace Kestrova::UI::Menus::Tournament {

class UIRankingRewardListItem : public Engine::Behaviour {
public:
    // Hooks the bundles' ready notice to the weapon picture's update.
    void Setup();
    // Label, background, weapon and cells of the reward (none: nothing changes).
    virtual void SetRewardData(const RankingReward* reward);
    void SetRankBg(int32_t index);
    void SetRankingLabel(const std::string& text);
    void SetSoftCurrencyReward(int64_t amount);
    void SetHardCurrencyReward(int32_t amount);
    void SetClanInfo(bool enabled);
    // Runs again at every BundleReady after Setup and when the download view reports it done.
    void UpdateWeaponThumbnail();

    WeaponDatas::WeaponData* Weapon() const { return _weapon.get(); }

    void OnDestroy() override;

    static void Reflect(auto& t) {
        t.Field("_weaponGO", &UIRankingRewardListItem::_weaponGO)
            .Field("_rewardItems", &UIRankingRewardListItem::_rewardItems)
            .Field("_rankBg", &UIRankingRewardListItem::_rankBg)
            .Field("_tournamentRangeFormatKey", &UIRankingRewardListItem::_tournamentRangeFormatKey)
            .Field("_tournamentRankValueKey", &UIRankingRewardListItem::_tournamentRankValueKey)
            .Field("_tournamentRankPercentageKey", &UIRankingRewardListItem::_tournamentRankPercentageKey)
            .Field("_tournamentRankRangePercentageKey", &UIRankingRewardListItem::_tournamentRankRangePercentageKey)
            .Field("_hardCurrencyKey", &UIRankingRewardListItem::_hardCurrencyKey)
            .Field("_labelRank", &UIRankingRewardListItem::_labelRank)
            .Field("_labelSoftCurrency", &UIRankingRewardListItem::_labelSoftCurrency)
            .Field("_labelHardCurrency", &UIRankingRewardListItem::_labelHardCurrency)
            .Field("_labelPerPlayerInfo", &UIRankingRewardListItem::_labelPerPlayerInfo)
            .Field("_weaponTexture", &UIRankingRewardListItem::_weaponTexture)
            .Field("_download", &UIRankingRewardListItem::_download)
            .Field("_currentRankObjective", &UIRankingRewardListItem::_currentRankObjective)
            .Field("_nextRankObjective", &UIRankingRewardListItem::_nextRankObjective);
    }

protected:
    Engine::Ref<Engine::GameObject> _weaponGO;
    std::vector<Engine::Ref<Engine::Component>> _rewardItems;
    std::vector<Engine::Ref<Engine::GameObject>> _rankBg;
    std::string _tournamentRangeFormatKey;
    std::string _tournamentRankValueKey;
    std::string _tournamentRankPercentageKey;
    std::string _tournamentRankRangePercentageKey;
    std::string _hardCurrencyKey;
    Engine::Ref<Engine::UI::Text> _labelRank;
    Engine::Ref<Engine::UI::Text> _labelSoftCurrency;
    Engine::Ref<Engine::UI::Text> _labelHardCurrency;
    Engine::Ref<Engine::UI::Text> _labelPerPlayerInfo;
    Engine::Ref<Engine::UI::RawImage> _weaponTexture;
    Engine::Ref<Engine::Component> _download;
    Engine::Ref<Engine::GameObject> _currentRankObjective;
    Engine::Ref<Engine::GameObject> _nextRankObjective;
    Engine::Ref<WeaponDatas::WeaponData> _weapon;

private:
    Engine::Connection _bundleReady;
    Engine::Connection _downloadDone;
};

}  // namespace Kestrova::UI::Menus::Tournament
