/*
 * Turns a banner's show, decline or accept into an analytics event stamped with a running show
 * number. A show raises the stored number first and the answers only read it, so an answer shares
 * the number of the latest show.
 */
#include "store/banners/startup_banner_analytics.hpp"

#include "engine/app/player_prefs.hpp"
#include "framework/analytics/analystic_manager.hpp"

namespace Store::Offer::StartupBanner {

namespace {
using HVFramework::Services::Analystics::AnalysticParameters;

void Log(const std::string& eventId, const AnalysticParameters& parameters) {
    using HVFramework::Services::Analystics::AnalysticManager;
    // Without a manager the event is dropped, though a show has already raised the stored number
    // by then.
    if (auto* manager = HVFramework::Core::Singleton<AnalysticManager>::Instance()) manager->LogEvent(eventId, parameters, false);
}

void LogWithProduct(const std::string& eventId, const std::string& type, AnalysticParameters parameters) {
    // Set last, so these two replace the banner's own values under the same names;
    // PromoBannerShowed does the reverse.
    parameters["product"] = type;
    parameters["seq"] = StartupBannerAnalytics::BannerSeq();
    Log(eventId, parameters);
}
}  // namespace

int StartupBannerAnalytics::BannerSeq() { return Engine::PlayerPrefs::GetInt(kBannerSeqKey, 0); }

void StartupBannerAnalytics::IncrementBannerSeq() {
    Engine::PlayerPrefs::SetInt(kBannerSeqKey, BannerSeq() + 1);
    Engine::PlayerPrefs::Save();
}

void StartupBannerAnalytics::PromoBannerShowed(const std::string& type, const AnalysticParameters& additionalParams) {
    // Raised before it is read: a stored 4 gives this show 5, and its cancel or accept 5 too.
    IncrementBannerSeq();
    AnalysticParameters parameters{{"Product", type}, {"seq", BannerSeq()}};
    for (const auto& [key, value] : additionalParams) parameters[key] = value;
    Log("PopupPromo_Show", parameters);
}

void StartupBannerAnalytics::PromoBannerCancel(const std::string& v, AnalysticParameters parameters) {
    LogWithProduct("PopupPromo_Cancel", v, std::move(parameters));
}

void StartupBannerAnalytics::PromoBannerAccept(const std::string& v, AnalysticParameters parameters) {
    LogWithProduct("PopupPromo_Accept", v, std::move(parameters));
}

}  // namespace Store::Offer::StartupBanner
