#pragma once
// VedioBonus: a free gift for a rewarded video. Once the first region's normal level at
// `LevelNumberToStartCount` is completed it counts mission loads; after 5, 7, 10, then every 15 loads (by
// default) a gift is due, and the hub's entry asks for it (`GetGift`) and shows the video-bonus popup.
// Its state lasts one run: the holder's record has no place for it, so a relaunch forgets a due gift.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "framework/save/i_saveable.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/items/long_item_data.hpp"
#include "store/offers/i_offer.hpp"

// The gift of one video: an item and its amount.
using VideoGift = Hub::IOffers::VideoGift;

struct VideoBonusConfig {
    static constexpr const char* RemoteKey = "VideoBonus";

    bool Enabled = true;
    // Counting starts once the first region's normal level at this index (0-based) is completed.
    int32_t LevelNumberToStartCount = 15;
    // Loads needed for a gift: entry i after i gifts, the last for every later one.
    std::vector<int32_t> MaxPlayCounts{5, 7, 10, 15};
    // Currency gift amounts by top region number.
    std::vector<int32_t> SoftCurrencies{500, 1000};
    std::vector<int32_t> HardCurrencies{2};
    // Above this top region number every currency gift is hard currency.
    int32_t HardOnlyRegion = 2;

    static const VideoBonusConfig& Default() {
        static const VideoBonusConfig value;
        return value;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VideoBonusConfig, Enabled, LevelNumberToStartCount, MaxPlayCounts,
                                                SoftCurrencies, HardCurrencies, HardOnlyRegion)

class VedioBonus final : public HVFramework::Core::ISaveable, public IOffer {
public:
    static VideoBonusConfig Config();

    // None when no gift is due or no rewarded video is ready; else a power-up gift (power-ups are in use
    // in this game). Each call draws a new gift.
    std::optional<VideoGift> GetGift();
    // A random power-up of the inventory, amount 1 (none without a power-up item).
    std::optional<VideoGift> GetPowerupGift();
    // Hard or soft currency by the top region and the number of gifts so far.
    VideoGift GetCurrencyGift() const;
    // The gift is shown: no longer due, whatever the video does; saves the game.
    void ShowedGift();

    bool CanShowOffer() const override { return _canShowOffer; }
    void SetCanShowOffer(bool value) { _canShowOffer = value; }
    int32_t PlayCount() const { return _playCount; }
    // Held in [0, MaxPlayCount].
    void SetPlayCount(int32_t value);
    int32_t MaxPlayCount() const;
    int32_t CurrentPlayCountIndex() const { return _currentMaxPlayCountIndex; }
    void SetCurrentPlayCountIndex(int32_t value) { _currentMaxPlayCountIndex = value; }
    ItemData* CurrentGiftItem() const { return _currentGiftItem.get(); }
    void OnLevelLoaded(const std::string& levelName, int32_t levelNumber);

    void Init() override;
    void DeInit() override;
    void OnStartSession() override {}
    void OnEndSession() override {}

    // Declared by the offer face; nothing stores the bonus, so these write nothing and read nothing.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument&) override { return nullptr; }
    void Load(const HVFramework::Core::SaveValuePtr&, HVFramework::Core::SaveDocument&) override {}

private:
    int32_t _playCount = 0;
    int32_t _currentMaxPlayCountIndex = 0;
    bool _canShowOffer = false;
    Engine::Ref<ItemData> _lastGivenItem;
    Engine::Ref<ItemData> _currentGiftItem;
    Engine::Connection _levelLoaded;
};
