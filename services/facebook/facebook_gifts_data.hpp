#pragma once
// The gifts' settings record, read from the remote configuration under "FacebookGifts", and the settings
// asset "FacebookGiftsData" that holds its default (read once per run and kept until the engine is reset;
// without the asset, the built-in record below).
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/services/module_data/module_data.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {

struct FacebookGiftsConfig {
    static constexpr const char* kRemoteKey = "FacebookGifts";

    bool Enabled = true;        // exposed as IsEnabled; nothing consults it
    int32_t DailyGifts = -1;    // 0 or less: the authored `_dailyGifts`
    int32_t DailyRequest = -1;  // 0 or less: the authored `_dailyRequest`
    int32_t ReferralGift = -1;  // 0 or less: the authored `_referralGift`
    int32_t HardCurrencyGiftCount = 2;
    int32_t SoftCurrencyGiftCount = 100;
    int32_t EnergyGiftCount = 1;
    int32_t RequestIntervalHours = 24;

    // The remote section over the default record; a section of the wrong shape is logged with its key
    // and the default is used.
    static FacebookGiftsConfig Current();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FacebookGiftsConfig, Enabled, DailyGifts, DailyRequest, ReferralGift,
                                                HardCurrencyGiftCount, SoftCurrencyGiftCount, EnergyGiftCount,
                                                RequestIntervalHours)

class FacebookGiftsData : public HVFramework::Services::ModuleData {
public:
    FacebookGiftsConfig Config;

    std::string Key() const override { return FacebookGiftsConfig::kRemoteKey; }
    Utilities::JsonValue configObject() const override;

    // The asset's record (cached for the run), or the built-in record without the asset.
    static const FacebookGiftsConfig& Authored();

    static void Reflect(auto& t) { t.Field("Config", &FacebookGiftsData::Config); }
};

}  // namespace HVFramework::Services::SocialNetworking::Facebook
