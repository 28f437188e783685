/*
 * Decides whether a rating prompt may start, runs it, and turns a star count into a store link or
 * a feedback mail. AskForRating checks the stored flags, the network and the configuration, then
 * starts PromptTask, which shows the marked popup and raises the dismissal event once that popup
 * is no longer active. The popup's choice comes back through GoRating. Configuration is layered:
 * member initialisers, then the authored asset's mail texts, then the remote section, while the
 * store id comes from the asset alone.
 */
#include "services/rating/app_rater.hpp"

#include <optional>
#include <stdexcept>

#include "engine/app/application.hpp"
#include "engine/app/player_prefs.hpp"
#include "engine/core/reset_hooks.hpp"
#include "engine/scene/game_object.hpp"
#include "framework/menu/ui_window_manager.hpp"
#include "framework/network/form_url_encoded_content.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "services/rating/show_rater.hpp"
#include "services/rating/ui_rating_buttons.hpp"
#include "services/rating/ui_rating_popup.hpp"

namespace HVFramework::Misc {

namespace {

Engine::Event<>& DismissedEvent() {
    static Engine::Event<> event;
    // Registered once, on first use; on an engine reset the hook drops the listeners, so
    // subscribers of a finished run are not called in the next.
    [[maybe_unused]] static const bool reset = Engine::RegisterResetHook("Misc.AppRater.OnPupupDismissed", [] { event.Clear(); });
    return event;
}

bool IsSet(AppRater::SaveTag tag) { return Engine::PlayerPrefs::GetInt(AppRater::Name(tag), 0) == 1; }

// The form serializer's escaping, with its "+" for a space written as "%20" (a literal "+" is already
// "%2B"), so mail programs show spaces.
std::string MyEscape(const std::string& text) {
    std::string escaped = HVFramework::Network::HttpClient::FormUrlEncodedContent::Escape(text);
    std::string out;
    out.reserve(escaped.size());
    // For example, "a b+c" arrives as "a+b%2Bc" and leaves as "a%20b%2Bc".
    for (char c : escaped) {
        if (c == '+')
            out += "%20";
        else
            out += c;
    }
    return out;
}

// The first rating popup among the popups of the loaded window managers, in the order they are found.
HVFramework::Menu::UIPopupWindow* FindRatingPopup() {
    for (auto* manager : Engine::FindObjectsOfType<HVFramework::Menu::UIWindowManager>()) {
        for (const auto& popup : manager->PopupWindows()) {
            // The cast goes sideways from the window class to the marker interface, which works
            // for a popup class that inherits both; an empty entry casts to null and is skipped.
            if (dynamic_cast<IRatingPopup*>(popup.get())) return popup.get();
        }
    }
    return nullptr;
}

// The mission flow's face.
class RaterFace final : public Mission::IAppRater {
public:
    bool AskForRating(int32_t levelNumber) override { return AppRater::AskForRating(levelNumber); }
    Engine::Event<>& OnPupupDismissed() override { return AppRater::OnPupupDismissed(); }
};

}  // namespace

using HVFramework::Utilities::JsonHelper::ReadIfPresent;

const char* AppRater::Name(SaveTag tag) {
    switch (tag) {
        case SaveTag::AppRaterAskedForRating: return "AppRaterAskedForRating";
        case SaveTag::AppRaterHasRated: return "AppRaterHasRated";
    }
    return "";
}

AppRater::Config AppRater::Config::Default() {
    Config config;
    config.Email = AppRaterData::Authored().Email;
    config.Subject = AppRaterData::Authored().Subject;
    return config;
}

AppRater::Config AppRater::Current() { return HVFramework::Services::RemoteConfig::Get<Config>(kConfigKey, Config::Default()); }

int32_t AppRater::NumberOfStarToAcceptReview() { return Current().NumberOfStarToAcceptReview; }

Engine::Event<>& AppRater::OnPupupDismissed() { return DismissedEvent(); }

bool AppRater::AskForRating(int32_t levelNumber) {
    if (IsSet(SaveTag::AppRaterAskedForRating) || IsSet(SaveTag::AppRaterHasRated)) return false;
    if (Engine::Application::internetReachability() == Engine::NetworkReachability::NotReachable) return false;
    const Config config = Current();
    // With the built-in minimum of 5, level 4 is refused and level 5 accepted. A refusal writes no
    // preference, so a later call can still start the prompt.
    if (!config.Enabled || levelNumber < config.MinimumLevelNumber) return false;
    AppRater* rater = Instance();
    if (!rater) return false;  // only while the application quits: nothing could be shown, nothing is spent
    rater->StartCoroutine(rater->PromptTask());
    // Flushed at once so that an app killed while the popup is open does not ask again.
    Engine::PlayerPrefs::SetInt(Name(SaveTag::AppRaterAskedForRating), 1);
    Engine::PlayerPrefs::Save();
    return true;
}

Engine::IEnumerator AppRater::PromptTask() {
    // Held as a Ref across the wait, because the popup can be destroyed meanwhile; the condition
    // then turns false and the task goes on to the event.
    Engine::Ref<HVFramework::Menu::UIPopupWindow> popup = FindRatingPopup();
    if (!popup) co_return;
    dynamic_cast<IRatingPopup*>(popup.get())->Show();
    co_await Engine::WaitWhile{[popup] { return popup && popup->isActiveAndEnabled(); }};
    if (DismissedEvent().HasListeners()) DismissedEvent().Invoke();
}

void AppRater::GoRating(int32_t starNum) {
    // With a threshold of 4, three stars open the mail and four the store page. The flag is set
    // after either, and blocks later prompts.
    if (starNum < NumberOfStarToAcceptReview())
        SendMail();
    else
        ContinueToRateURL();
    Engine::PlayerPrefs::SetInt(Name(SaveTag::AppRaterHasRated), 1);
}

std::string AppRater::RateURL() {
    return kStoreLinkPrefix + AppRaterData::Authored().StoreId;
}

std::string AppRater::MailURL(const Config& config) {
    // Escaping the parts one by one keeps an "&" or "?" inside the subject or body from being read
    // as a separator.
    return "mailto:" + MyEscape(config.Email) + "?subject=" + MyEscape(config.Subject) + "&body=" + MyEscape(config.Body);
}

void AppRater::ContinueToRateURL() { Engine::Application::OpenURL(RateURL()); }

void AppRater::SendMail() { Engine::Application::OpenURL(MailURL(Current())); }

void AppRater::Install() {
    // Static because the mission runtime is handed its address, which must stay valid after this
    // call returns.
    static RaterFace face;
    Mission::InstallAppRater(&face);
}

Utilities::JsonValue AppRaterData::configObject() const {
    // The conversion goes through to_json below; dumping and parsing again carries the result over
    // to JsonValue.
    nlohmann::json j = AppRater::Config::Default();
    return Utilities::JsonValue::parse(j.dump());
}

const AppRaterData::Settings& AppRaterData::Authored() {
    static std::optional<Settings> cache;
    [[maybe_unused]] static const bool reset = Engine::RegisterResetHook("Misc.AppRaterData", [] { cache.reset(); });
    if (!cache) {
        const AppRaterData* asset = Engine::Resources::Exists("AppRaterData") ? ModuleData::Load<AppRaterData>() : nullptr;
        // A run without the asset caches empty texts too, so the lookup is not repeated until the
        // reset hook empties the cache.
        cache = asset ? Settings{asset->Email, asset->Subject, asset->StoreId} : Settings{};
    }
    return *cache;
}

void from_json(const nlohmann::json& j, AppRater::Config& config) {
    if (!j.is_object()) throw std::invalid_argument("the section is not an object");
    // Starts from the default so nothing of the record's earlier contents survives: a section
    // holding just MinimumLevelNumber 10 gives level 10 and still 4 stars.
    config = AppRater::Config::Default();
    ReadIfPresent(j, "Enabled", config.Enabled);
    ReadIfPresent(j, "Title", config.Title);
    ReadIfPresent(j, "ButtonRateUs", config.ButtonRateUs);
    ReadIfPresent(j, "ButtonSendFeedback", config.ButtonSendFeedback);
    ReadIfPresent(j, "MinimumLevelNumber", config.MinimumLevelNumber);
    ReadIfPresent(j, "NumberOfStarToAcceptReview", config.NumberOfStarToAcceptReview);
    ReadIfPresent(j, "Email", config.Email);
    ReadIfPresent(j, "Subject", config.Subject);
    ReadIfPresent(j, "Body", config.Body);
}

void to_json(nlohmann::json& j, const AppRater::Config& config) {
    // The member names must match those from_json reads, or a written value would silently fall
    // back to its default when read.
    j = nlohmann::json{{"Enabled", config.Enabled},
                       {"Title", config.Title},
                       {"ButtonRateUs", config.ButtonRateUs},
                       {"ButtonSendFeedback", config.ButtonSendFeedback},
                       {"MinimumLevelNumber", config.MinimumLevelNumber},
                       {"NumberOfStarToAcceptReview", config.NumberOfStarToAcceptReview},
                       {"Email", config.Email},
                       {"Subject", config.Subject},
                       {"Body", config.Body}};
}

void RegisterRatingTypes() {
    Engine::RegisterType<AppRater>("HVFramework.Misc.AppRater");
    Engine::RegisterType<AppRaterData>("HVFramework.Misc.AppRaterData");
    Engine::RegisterType<Kestrova::UI::Menus::UIRatingPopup>("Kestrova.UI.Menus.UIRatingPopup");
    Engine::RegisterType<Kestrova::UI::Menus::UIRatingButton>("Kestrova.UI.Menus.UIRatingButton");
    Engine::RegisterType<Kestrova::UI::Menus::UISendMailButton>("Kestrova.UI.Menus.UISendMailButton");
    Engine::RegisterType<ShowRater>("ShowRater");
}

}  // namespace HVFramework::Misc
