#pragma once
// The ad settings record: the remote-configuration section "QOVAds" when the configuration holds one,
// else the record of the settings asset "AdsData". Its members are the section's keys, letter for
// letter (misspellings included: operators publish these names); a key absent from the section keeps
// the default below, and a section that cannot be read as this record is logged and ignored.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace HVFramework::Services {

// Which providers serve each ad kind, by provider id, the most preferred first.
struct ProviderPriorities {
    std::vector<std::string> banners;
    std::vector<std::string> videos;
    std::vector<std::string> interstitials;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ProviderPriorities, banners, videos, interstitials)

struct AdsConfig {
    static constexpr const char* kRemoteKey = "QOVAds";

    bool enable = true;  // master switch of all ads
    bool autoInitProviders = true;
    bool surveyEnable = true;        // carried
    int32_t surveyMaxPerSession = 1;  // carried
    // Provider type names created and registered at Initialize; empty registers none.
    std::vector<std::string> regProviders;
    bool bannersEnable = true;             // carried
    bool bannersAllowFirstSession = true;  // carried
    bool bannersShowForPayingUser = true;  // carried
    bool intersitialsEnable = true;
    int32_t intersitialStartLevel = 7;
    bool intersitialsAllowFirstSession = true;
    bool intersitialsShowForPayingUser = false;
    int32_t interstitialsMinIntervalSec = 180;         // seconds, Monday to Friday
    int32_t interstitialsMinIntervalSecWeekend = 120;  // seconds, Saturday and Sunday
    float interstitalsIntervalForPayingCoeff = 1.5f;
    int32_t interstitialsMaxImpressionsPerSession = 5;  // 0 or less: no cap
    int32_t showNoAdsAfterAdTimes = 3;
    bool crossPromoOpeningOneTimeAdEnable = false;           // carried
    std::string crossPromoOpeningOneTimeAdCurrentCampaign;  // carried
    bool videosEnable = true;
    bool videosAllowFirstSession = true;
    bool videosShowAlsoNonCrosspromoForPayingUser = false;
    bool nativeEnable = true;
    int32_t nativeStartLevel = 7;
    ProviderPriorities providers;
    ProviderPriorities crosspromoProviders;                            // carried
    std::map<std::string, std::map<std::string, std::string>> providersSetup;  // carried

    // Seconds between interstitials on the local clock's day of the week.
    int32_t InterstitialsMinIntervalSec() const;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AdsConfig, enable, autoInitProviders, surveyEnable, surveyMaxPerSession,
                                                regProviders, bannersEnable, bannersAllowFirstSession,
                                                bannersShowForPayingUser, intersitialsEnable, intersitialStartLevel,
                                                intersitialsAllowFirstSession, intersitialsShowForPayingUser,
                                                interstitialsMinIntervalSec, interstitialsMinIntervalSecWeekend,
                                                interstitalsIntervalForPayingCoeff,
                                                interstitialsMaxImpressionsPerSession, showNoAdsAfterAdTimes,
                                                crossPromoOpeningOneTimeAdEnable,
                                                crossPromoOpeningOneTimeAdCurrentCampaign, videosEnable,
                                                videosAllowFirstSession, videosShowAlsoNonCrosspromoForPayingUser,
                                                nativeEnable, nativeStartLevel, providers, crosspromoProviders,
                                                providersSetup)

}  // namespace HVFramework::Services
