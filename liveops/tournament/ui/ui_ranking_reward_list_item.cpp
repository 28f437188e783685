/*
 * Fills one row of the ranking rewards from a RankingReward and keeps its weapon picture in step
 * with the weapon's texture bundle. SetRewardData picks the label and background, stores the
 * weapon, then calls UpdateWeaponThumbnail for a first try at the picture. Two stored connections
 * can run that update again later: the one Setup makes to BundleReady and the one the update
 * itself makes to the download view. Both callbacks hold a bare this, so OnDestroy has to drop
 * them before the row is gone.
 */
#include "liveops/tournament/ui/ui_ranking_reward_list_item.hpp"

#include <memory>

#include "engine/localization/localization.hpp"
#include "framework/format/utils_text_forms.hpp"
#include "game/state/app/app.hpp"
#include "game/state/bundles/bundle_downloader_factory.hpp"
#include "game/state/bundles/bundles.hpp"
#include "liveops/tournament/ui/i_weapon_texture_download_view.hpp"
#include "liveops/tournament/ui/reward_cells.hpp"

namespace Kestrova::UI::Menus::Tournament {

namespace {
void SetText(const Engine::Ref<Engine::UI::Text>& label, std::string text) {
    if (Engine::UI::Text* l = label.get()) l->set_text(std::move(text));
}
}  // namespace

void UIRankingRewardListItem::Setup() {
    // Dropping the old connection first means a second Setup leaves one subscription, not two. The
    // callback ignores the bundle name, so a ready notice for an unrelated bundle also runs the
    // update.
    _bundleReady.Disconnect();
    if (::Bundles* bundles = App::Bundles())
        _bundleReady = bundles->BundleReady.Subscribe([this](const std::string&) { UpdateWeaponThumbnail(); });
}

void UIRankingRewardListItem::OnDestroy() {
    _bundleReady.Disconnect();
    _downloadDone.Disconnect();
}

void UIRankingRewardListItem::SetRewardData(const RankingReward* reward) {
    if (!reward) return;
    using Mode = RankingReward::RewardMode;
    if (reward->CurrentRewardMode() == Mode::PositionRange) {
        const std::vector<int32_t>& range = reward->RankPositionRange();
        // Positions {2} give the text for 2 and background 2, while {4, 10} give the text for 4 to
        // 10 and background 4. Entries after the second are not read.
        if (range.size() == 1) {
            SetRankingLabel(Engine::Localization::Format(_tournamentRankValueKey, {range[0]}));
            SetRankBg(range[0]);
        } else if (range.size() >= 2) {
            SetRankingLabel(Engine::Localization::Format(_tournamentRangeFormatKey, {range[0], range[1]}));
            SetRankBg(4);
        }
    } else {
        const std::vector<float>& bounds = reward->RankPercentageRange();
        // Bounds are stored as fractions: {0.05, 0.1} is shown as 5 and 10.
        if (bounds.size() == 1)
            SetRankingLabel(Engine::Localization::Format(_tournamentRankPercentageKey, {bounds[0] * 100.0f}));
        else if (bounds.size() >= 2)
            SetRankingLabel(Engine::Localization::Format(_tournamentRankRangePercentageKey,
                                                         {bounds[0] * 100.0f, bounds[1] * 100.0f}));
        SetRankBg(4);
    }
    // The weapon must be stored before UpdateWeaponThumbnail runs, because the update reads it
    // from _weapon and not from the reward.
    _weapon = Engine::Ref<WeaponDatas::WeaponData>(reward->Weapon());
    if (Engine::GameObject* weaponPart = _weaponGO.get()) weaponPart->SetActive(static_cast<bool>(_weapon));
    if (_weapon) UpdateWeaponThumbnail();
    FillRewardCells(_rewardItems, &reward->Currency());
}

void UIRankingRewardListItem::SetRankBg(int32_t index) {
    // The loop also switches off the backgrounds that do not match, so a row filled again does not
    // keep its earlier one. Index 2 shows element 1 and hides the others.
    for (size_t k = 0; k < _rankBg.size(); ++k)
        if (Engine::GameObject* bg = _rankBg[k].get()) bg->SetActive(index == static_cast<int32_t>(k) + 1);
}

void UIRankingRewardListItem::SetRankingLabel(const std::string& text) { SetText(_labelRank, text); }

void UIRankingRewardListItem::SetSoftCurrencyReward(int64_t amount) {
    SetText(_labelSoftCurrency, HVFramework::Util::Utils::FormattedString(amount));
}

void UIRankingRewardListItem::SetHardCurrencyReward(int32_t amount) {
    SetText(_labelHardCurrency, Engine::Localization::Format(_hardCurrencyKey, {amount}));
}

void UIRankingRewardListItem::SetClanInfo(bool enabled) {
    if (Engine::UI::Text* info = _labelPerPlayerInfo.get()) info->gameObject()->SetActive(enabled);
}

void UIRankingRewardListItem::UpdateWeaponThumbnail() {
    WeaponDatas::WeaponData* weapon = _weapon.get();
    // BundleReady can call this on a row that has no weapon, so the check belongs here and not
    // only in SetRewardData.
    if (!weapon || !weapon->HasThumbnail()) return;
    ::BundleDownloaderFactory* factory = App::BundleDownloaderFactory();
    if (!factory) return;
    auto downloader = std::make_shared<BundleDownloaderFactory::CompositeBundleDownloader>(
        factory->CreateWeaponTextureDownloader(weapon));
    if (!downloader->IsValid()) return;
    downloader->Request();
    auto* view = dynamic_cast<IWeaponTextureDownloadView*>(_download.get());
    if (view) view->ShowDownloader(downloader);
    // Each pass builds a new downloader, so the earlier subscription goes before a new one is made
    // and at most one is held. On the cached path none is left, as there is nothing more to wait
    // for.
    _downloadDone.Disconnect();
    if (downloader->IsCached()) {
        if (Engine::UI::RawImage* picture = _weaponTexture.get()) picture->set_texture(weapon->ThumbnailName());
        return;
    }
    if (view) _downloadDone = view->DownloadDone().Subscribe([this] { UpdateWeaponThumbnail(); });
    if (Engine::UI::RawImage* picture = _weaponTexture.get()) picture->set_texture("");
}

}  // namespace Kestrova::UI::Menus::Tournament
