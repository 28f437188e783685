#pragma once
// The ad event vocabulary. An ad event is sent as "ads_" + the event's code with the parameters
// "provider" (the provider's network code), "type" ("interstitial", "rewardedVideo" or "banner") and,
// only when one is given, "placement", through the analytics manager (not one-time).
#include <cstdint>
#include <string>
#include <string_view>

namespace HVFramework::Services::AdsModule {

class AdsAnalytics {
public:
    enum class InterstitialEvent : int32_t {
        Request = 0, View = 1, Fail = 2, Click = 3, Close = 4, Cache = 5, NotView = 6, TryShow = 7, Show = 8, NoFill = 9,
    };
    enum class VideoEvent : int32_t {
        Request = 0, Cache = 1, Fail = 2, Start = 3, View = 4, NotView = 5, Click = 6, Close = 7, Skipped = 8, TryShow = 9,
    };
    enum class BannerEvent : int32_t { Request = 0, View = 1, Fail = 2, Click = 3, Cache = 4 };

    static void LogAdEvent(InterstitialEvent event, const std::string& provider, const std::string& placement = {});
    static void LogAdEvent(VideoEvent event, const std::string& provider, const std::string& placement = {});
    static void LogAdEvent(BannerEvent event, const std::string& provider, const std::string& placement = {});

    // The event codes; a value outside the enumeration gives "u".
    static std::string_view EventCode(InterstitialEvent event);
    static std::string_view EventCode(VideoEvent event);
    static std::string_view EventCode(BannerEvent event);
    // The provider text in lower case looked up among the known ad networks; "any" when not there.
    static std::string_view ProviderCode(std::string_view provider);

    static void LogEvent(std::string_view eventCode, std::string_view type, std::string_view providerCode,
                         const std::string& placement);
};

}  // namespace HVFramework::Services::AdsModule
