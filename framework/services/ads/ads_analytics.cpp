/*
 * Turns an ad event into one analytics call. Each LogAdEvent overload maps its enumeration to a
 * short code through the matching table, maps the provider text through ProviderCode, and passes
 * both to LogEvent with a fixed type word. LogEvent builds the parameters and the event name and
 * hands them to the analytics manager. Nothing is kept between calls; the tables are constant.
 */
#include "framework/services/ads/ads_analytics.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "framework/analytics/analystic_manager.hpp"

namespace HVFramework::Services::AdsModule {

namespace {

// The enumerator's number is the index, and N, deduced from the table, is the first number past
// its end: with the ten video codes, 9 gives "tryshow" while 10 or -1 gives "u".
template <std::size_t N>
std::string_view CodeAt(const std::array<std::string_view, N>& codes, int32_t value) {
    if (value < 0 || static_cast<std::size_t>(value) >= N) return "u";
    return codes[static_cast<std::size_t>(value)];
}

constexpr std::array<std::string_view, 10> kInterstitialCodes{"req",   "view",  "fail",  "click",   "close",
                                                              "cache", "nview", "tryshow", "show", "nofill"};
// The order must follow the numbers of VideoEvent, since nothing else ties a code to its event.
// Skipped, number 8, has "u" here, the same text an out-of-range value gets. View is "cview" here
// and for banners but "view" for interstitials.
constexpr std::array<std::string_view, 10> kVideoCodes{"req",   "cache", "fail",  "start", "cview",
                                                       "nview", "click", "close", "u",     "tryshow"};
constexpr std::array<std::string_view, 5> kBannerCodes{"req", "cview", "fail", "click", "cache"};

// The ad networks the vocabulary knows; "engineads" is the engine maker's own network.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kProviderCodes{{
    {"inmobi", "im"}, {"admob", "am"}, {"flurry", "fl"}, {"vungle", "vu"}, {"chartboost", "cb"}, {"xp", "xp"},
    {"facebook", "fb"}, {"leadbolt", "lb"}, {"mopub", "mp"}, {"applovin", "al"}, {"startapp", "sa"},
    {"heyzap", "hz"}, {"adcolony", "ac"}, {"iads", "ia"}, {"toppromo", "tp"}, {"engineads", "un"},
}};

}  // namespace

std::string_view AdsAnalytics::EventCode(InterstitialEvent event) {
    return CodeAt(kInterstitialCodes, static_cast<int32_t>(event));
}
std::string_view AdsAnalytics::EventCode(VideoEvent event) { return CodeAt(kVideoCodes, static_cast<int32_t>(event)); }
std::string_view AdsAnalytics::EventCode(BannerEvent event) { return CodeAt(kBannerCodes, static_cast<int32_t>(event)); }

// The whole name must match after lowering: "AdMob" becomes "admob" and gives "am", while "admob2"
// gives "any".
std::string_view AdsAnalytics::ProviderCode(std::string_view provider) {
    std::string lower(provider);
    // Taking the character as unsigned char matters because std::tolower is undefined for negative
    // values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, code] : kProviderCodes)
        if (name == lower) return code;
    return "any";
}

void AdsAnalytics::LogAdEvent(InterstitialEvent event, const std::string& provider, const std::string& placement) {
    LogEvent(EventCode(event), "interstitial", ProviderCode(provider), placement);
}
void AdsAnalytics::LogAdEvent(VideoEvent event, const std::string& provider, const std::string& placement) {
    LogEvent(EventCode(event), "rewardedVideo", ProviderCode(provider), placement);
}
void AdsAnalytics::LogAdEvent(BannerEvent event, const std::string& provider, const std::string& placement) {
    LogEvent(EventCode(event), "banner", ProviderCode(provider), placement);
}

void AdsAnalytics::LogEvent(std::string_view eventCode, std::string_view type, std::string_view providerCode,
                            const std::string& placement) {
    using Analystics::AnalysticManager;
    Analystics::AnalysticParameters parameters;
    parameters["provider"] = std::string(providerCode);
    parameters["type"] = std::string(type);
    if (!placement.empty()) parameters["placement"] = placement;
    // With no manager instance the event is dropped, not queued.
    if (AnalysticManager* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance())
        manager->LogEvent("ads_" + std::string(eventCode), parameters, false);
}

}  // namespace HVFramework::Services::AdsModule
