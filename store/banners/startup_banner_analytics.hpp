#pragma once
// The banner analytics: "PopupPromo_Show", "PopupPromo_Cancel" and "PopupPromo_Accept", each through the
// analytics manager with the one-time flag off. The running number of banner shows on the device lives
// in the preference store under "BannerSeq", outside the save, so it survives a new game.
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"

namespace Store::Offer::StartupBanner {

class StartupBannerAnalytics {
public:
    static constexpr const char* kBannerSeqKey = "BannerSeq";

    static int BannerSeq();
    static void IncrementBannerSeq();
    // Raises "BannerSeq", then logs {"Product": type, "seq": the new number} with the banner's own
    // parameters copied over it.
    static void PromoBannerShowed(const std::string& type, const HVFramework::Services::Analystics::AnalysticParameters& additionalParams);
    // The banner's parameters with "product" and "seq" (the current number) set into them.
    static void PromoBannerCancel(const std::string& v, HVFramework::Services::Analystics::AnalysticParameters parameters);
    static void PromoBannerAccept(const std::string& v, HVFramework::Services::Analystics::AnalysticParameters parameters);
};

}  // namespace Store::Offer::StartupBanner
