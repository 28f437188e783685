#pragma once
// The start-up banners on the hub's object ("Store.Offer.StartupBanner.StartupBannerControl",
// App::StartupBanners, record "StartupBanners"): whether a banner greets the player when the menus open
// at a session start, and of which kind. The starter pack comes first while its time gate is open;
// otherwise at most one banner a UTC day shows, the kinds taken in the configured cycle. Declines are
// counted per kind and content version; a kind declined the configured number of times is no longer
// offered. The banner views report their show, accept and decline here; this logs the analytics.
//
// Reading CanShowBanner or BannerTypeToShow may move the cycle position past kinds that cannot show;
// the position is saved with the next save.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/resources/resources.hpp"
#include "engine/scene/behaviour.hpp"
#include "framework/analytics/i_analystic_logger.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/store_types/store_item_pack_data.hpp"
#include "game/state/timed/time_gate.hpp"
#include "store/banners/startup_banner_config.hpp"
#include "store/banners/startup_banner_decline_count_version_control.hpp"
#include "store/banners/startup_banner_type.hpp"

namespace Store::Offer::StartupBanner {

class StartupBannerControl final : public Engine::Behaviour, public Hub::IStartupBanners {
public:
    enum class SaveTag : int32_t { ShowCount = 0, NextBannerDate = 1, DeclineCounts = 2, DeclineCountsVersion = 3 };
    using Parameters = HVFramework::Services::Analystics::AnalysticParameters;

    StartupBannerControl();

    static StartupBannerConfig GetConfig();

    bool CanShowBanner() const override;
    // The kind to show, as its value (the face's form); BannerType gives the enumeration.
    int32_t BannerTypeToShow() const override { return static_cast<int32_t>(BannerType()); }
    StartupBannerType BannerType() const;
    bool HasBannerLeft() const;
    // The campaign map's own notices go first.
    bool HasPendingMapPopups() const;
    StoreItemPackData* StarterPackData() const { return _starterpackData.get(); }
    const std::map<StartupBannerType, int32_t>& DeclineCounts() const { return _declineCounts; }
    const std::vector<StartupBannerVersion>& BannerVersion() const { return _bannerVersion; }
    const StartupBannerDeclineCountVersionControl& DeclineCountsVersion() const { return *_declineCountsVersion; }
    int32_t BannerShowIndex() const { return _bannerShowIndex; }
    System::DateTime NextBannerDate() const { return _nextBannerDate; }

    // The bundle catalogue's questions: the starter pack is the banner to show, and its items.
    bool StarterPackBannerToShow() const override { return BannerType() == StartupBannerType::StartPack; }
    std::vector<LongItemData*> StarterPackItems() const override;

    void BannerShown(StartupBannerType bannerType, const Parameters& parameters);
    void AcceptBanner(StartupBannerType bannerType, const Parameters& parameters);
    void DeclineBanner(StartupBannerType bannerType, const Parameters& parameters);
    // The kind is used up for good (the starter pack was bought); saved with the next save.
    void ConsumeBanner(StartupBannerType bannerType);

    // {"ShowCount", "NextBannerDate" (only when set), "DeclineCountsVersion", "DeclineCounts" (8 numbers)}.
    HVFramework::Core::SaveValuePtr Save(HVFramework::Core::SaveDocument& document) override;
    // Only an object loads; each tag only when present.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument& document) override;

    void Start() override;

    static void Reflect(auto& t) {
        t.Field("_bannerVersion", &StartupBannerControl::_bannerVersion)
            .Field("_starterpackGate", &StartupBannerControl::_starterpackGate)
            .Field("_starterpackData", &StartupBannerControl::_starterpackData);
    }

private:
    bool IsEnabled(StartupBannerType type) const;
    bool IsExhausted(StartupBannerType type) const;
    bool IsUsable(StartupBannerType type) const { return IsEnabled(type) && !IsExhausted(type); }
    bool StarterPackOpen() const { return _starterpackGate.IsVaild() && !IsExhausted(StartupBannerType::StartPack); }
    // The Region entry follows the campaign: the last region's number + 1.
    void ReplaceRegionVersion();

    std::vector<StartupBannerVersion> _bannerVersion;
    TimeGate _starterpackGate;
    Engine::Ref<StoreItemPackData> _starterpackData;
    System::DateTime _nextBannerDate{0, System::DateTimeKind::Utc};
    // Moved by the read-only questions too (see the header comment).
    mutable int32_t _bannerShowIndex = 0;
    std::map<StartupBannerType, int32_t> _declineCounts;
    std::unique_ptr<StartupBannerDeclineCountVersionControl> _declineCountsVersion;
    bool _sentCurrentAnalystics = false;
};

constexpr auto EnumNames(StartupBannerControl::SaveTag) {
    using enum StartupBannerControl::SaveTag;
    using P = std::pair<StartupBannerControl::SaveTag, std::string_view>;
    return std::array{P{ShowCount, "ShowCount"}, P{NextBannerDate, "NextBannerDate"}, P{DeclineCounts, "DeclineCounts"},
                      P{DeclineCountsVersion, "DeclineCountsVersion"}};
}

// The hub's control, or none.
StartupBannerControl* HubStartupBanners();

}  // namespace Store::Offer::StartupBanner
