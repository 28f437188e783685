/*
 * Counts level loads towards a video offer and picks the gift for it. A load that meets the
 * requirement opens the offer and moves on to the next requirement; counting then rests until
 * ShowedGift closes the offer. GetGift leaves the offer open, so asking for a gift does not use it
 * up.
 */
#include "store/offers/video_bonus.hpp"

#include <algorithm>

#include "framework/random/random_generator.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "game/player/powerups/powerup_control.hpp"
#include "game/state/app/app.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "store/offers/one_time_offer_core.hpp"

namespace {

// The entry at min(index, count - 1); 0 for an empty list.
int32_t ClampedAt(const std::vector<int32_t>& values, int32_t index) {
    if (values.empty()) return 0;
    const int32_t last = static_cast<int32_t>(values.size()) - 1;
    // An index past the end keeps the last entry and a negative one, such as region -1, takes the
    // first: {3, 5, 8} gives 8 for 7 and 3 for -1.
    return values[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace

VideoBonusConfig VedioBonus::Config() {
    return HVFramework::Services::RemoteConfig::Get(VideoBonusConfig::RemoteKey, VideoBonusConfig::Default());
}

int32_t VedioBonus::MaxPlayCount() const { return ClampedAt(Config().MaxPlayCounts, _currentMaxPlayCountIndex); }

// The inner max keeps the upper bound from falling below 0, as std::clamp is undefined when its
// bounds are reversed.
void VedioBonus::SetPlayCount(int32_t value) { _playCount = std::clamp(value, 0, std::max(MaxPlayCount(), 0)); }

void VedioBonus::OnLevelLoaded(const std::string&, int32_t) {
    const VideoBonusConfig config = Config();
    if (!config.Enabled || _canShowOffer) return;
    User::Profile* profile = App::User();
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    RegionData::LevelList* normal = first ? first->NormalLevels() : nullptr;
    if (!normal || !normal->IsLevelComplete(config.LevelNumberToStartCount)) return;
    ++_playCount;
    // With requirements {3, 5} and index 0, the third counted load opens the offer, and each later
    // offer takes five loads.
    if (_playCount < MaxPlayCount()) return;
    _canShowOffer = true;
    _playCount = 0;
    ++_currentMaxPlayCountIndex;
    Store::Offer::SaveGameForOffer();
}

std::optional<VideoGift> VedioBonus::GetGift() {
    if (!_canShowOffer) return std::nullopt;
    Hub::IAdsControl* ads = App::Ads();
    if (!ads || !ads->CanShowIncentivizedVideo()) return std::nullopt;
    if (App::UsePowerups) return GetPowerupGift();
    return GetCurrencyGift();
}

std::optional<VideoGift> VedioBonus::GetPowerupGift() {
    User::Profile* profile = App::User();
    std::vector<ItemData*> candidates;
    if (profile)
        for (const auto& item : profile->Inventory().Items())
            if (dynamic_cast<Player::Powerup::PowerupData*>(item.get()) && item.get() != _lastGivenItem.get())
                candidates.push_back(item.get());
    // Left open by the design: without a power-up item there is no gift.
    if (candidates.empty()) return std::nullopt;
    Framework::RandomGenerator::EngineRandom random;
    ItemData* pick = candidates[static_cast<size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    _currentGiftItem.Reset(pick);
    return VideoGift{pick, 1};
}

VideoGift VedioBonus::GetCurrencyGift() const {
    const VideoBonusConfig config = Config();
    User::Profile* profile = App::User();
    const int32_t region = Store::Offer::TopRegionNumber();
    ItemData* hard = profile ? profile->HardCurrencyData() : nullptr;
    ItemData* soft = profile ? profile->SoftCurrencyData() : nullptr;
    // Past HardOnlyRegion the entry is the distance from it: with a limit of 5, region 7 reads
    // entry 2.
    if (region > config.HardOnlyRegion) return {hard, ClampedAt(config.HardCurrencies, region - config.HardOnlyRegion)};
    // Each opened offer raises the index by one, so up to that region successive offers alternate,
    // hard currency on odd and soft on even.
    if (_currentMaxPlayCountIndex % 2 != 0) return {hard, ClampedAt(config.HardCurrencies, region)};
    return {soft, ClampedAt(config.SoftCurrencies, region)};
}

void VedioBonus::ShowedGift() {
    _canShowOffer = false;
    Store::Offer::SaveGameForOffer();
}

void VedioBonus::Init() {
    // The handler captures this, so the connection must be dropped through DeInit before the
    // object goes away.
    _levelLoaded = App::LevelLoaded().Subscribe(
        [this](const std::string& levelName, int32_t levelNumber) { OnLevelLoaded(levelName, levelNumber); });
}

void VedioBonus::DeInit() { _levelLoaded = Engine::Connection(); }
