#pragma once
// The start-up banners' settings record, the remote-configuration section "StartupBanner", read on every
// use with the built-in record as default.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "store/banners/startup_banner_type.hpp"

namespace Store::Offer::StartupBanner {

struct StartupBannerConfig {
    static constexpr const char* RemoteKey = "StartupBanner";

    bool Enabled = true;
    // The cycle of daily kinds (kind values): Currency, Weapon, Event, Region, ZevadEre, BlastFromThePast.
    std::vector<int32_t> BannerOrder{0, 1, 5, 2, 4, 6};
    // Declines after which a kind is no longer offered.
    int32_t BannerMaxDeclineCount = 3;
    // The lowest top normal-level index (0-based) of the first region at which banners show.
    int32_t MinLevelToShow = 4;

    static const StartupBannerConfig& Default() {
        static const StartupBannerConfig value;
        return value;
    }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StartupBannerConfig, Enabled, BannerOrder, BannerMaxDeclineCount,
                                                MinLevelToShow)

}  // namespace Store::Offer::StartupBanner
