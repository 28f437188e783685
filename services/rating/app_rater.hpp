#pragma once
// HVFramework::Misc::AppRater: asks the player once per installation, after enough progress, to rate the
// app. A rating from `NumberOfStarToAcceptReview` stars up opens the app's store page; a lower one opens
// a pre-addressed feedback mail. The rules and the links are class-wide; the auto-created instance only
// runs the prompt's task (it lives in the scene it was created in, so a scene change ends a prompt that
// is still waiting, and no dismissal is raised then).
//
// The settings record is the remote section "AppRate" read over `Config::Default()`: members the section
// leaves out keep the default's values, and a section of the wrong shape is logged by the remote
// configuration and the default used. The default's feedback address and subject, and the store id of
// the store link, are authored in the settings asset "AppRaterData".
//
// Preferences (platform preference store): "AppRaterAskedForRating" = 1 once a prompt was started
// (flushed at once), "AppRaterHasRated" = 1 once the player rated (written with the next flush).
// Main thread only.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/tasks/task.hpp"
#include "framework/core/singleton.hpp"
#include "framework/services/module_data/module_data.hpp"
#include "game/mission/end_flow_neighbours.hpp"

namespace HVFramework::Misc {

// Marks the rating popup among the menu's popup windows. It is also the popup the mission flow waits on
// after a won mission.
class IRatingPopup : public Mission::IRatingPopup {
public:
    virtual void Show() = 0;
};

class AppRater : public Core::AutoCreateSingleton<AppRater> {
public:
    static constexpr const char* kConfigKey = "AppRate";
    static constexpr const char* kStoreLinkPrefix = "market://details?id=";

    enum class SaveTag { AppRaterAskedForRating, AppRaterHasRated };
    static const char* Name(SaveTag tag);

    struct Config {
        bool Enabled = true;
        std::string Title;               // carried; not consulted
        std::string ButtonRateUs;        // carried; not consulted
        std::string ButtonSendFeedback;  // carried; not consulted
        int32_t MinimumLevelNumber = 5;
        int32_t NumberOfStarToAcceptReview = 4;
        std::string Email;
        std::string Subject;
        std::string Body;

        // The built-in record with the authored feedback address and subject (empty without the asset).
        static Config Default();
    };

    // The record in force now (looked up again on every use).
    static Config Current();

    // Starts the prompt when nothing was asked or rated before, the device has some network, the
    // settings are enabled and `levelNumber` reaches their minimum; answers whether it started. Once
    // started the prompt counts as asked, whether or not a popup could be shown.
    static bool AskForRating(int32_t levelNumber);
    // Raised when a started prompt's popup has closed (never when there was no popup to show).
    static Engine::Event<>& OnPupupDismissed();
    // Below the threshold the feedback mail, else the store page; then records the rating.
    static void GoRating(int32_t starNum);
    static void ContinueToRateURL();
    static void SendMail();
    static int32_t NumberOfStarToAcceptReview();

    // "market://details?id=" + the authored store id.
    static std::string RateURL();
    // "mailto:" + address + "?subject=" + subject + "&body=" + body, each form-encoded with spaces as "%20".
    static std::string MailURL(const Config& config);

    // Puts the prompt behind the mission flow's rating face (once per run, by the services' start-up).
    static void Install();

    static void Reflect(auto&) {}

private:
    Engine::IEnumerator PromptTask();
};

// The settings asset "AppRaterData": the default record's feedback address and subject, and the app's
// store id.
class AppRaterData : public HVFramework::Services::ModuleData {
public:
    std::string Email;
    std::string Subject;
    std::string StoreId;

    std::string Key() const override { return AppRater::kConfigKey; }
    Utilities::JsonValue configObject() const override;

    // The asset's three texts, read once per run (until the engine is reset); empty texts without the
    // asset.
    struct Settings {
        std::string Email;
        std::string Subject;
        std::string StoreId;
    };
    static const Settings& Authored();

    static void Reflect(auto& t) {
        t.Field("Email", &AppRaterData::Email).Field("Subject", &AppRaterData::Subject).Field("StoreId", &AppRaterData::StoreId);
    }
};

// Reads the members present over `Config::Default()`; a member of the wrong type, or a section that is not
// an object, throws (the remote configuration then logs it and keeps the default).
void from_json(const nlohmann::json& j, AppRater::Config& config);
void to_json(nlohmann::json& j, const AppRater::Config& config);

// Registers the rating's components and its settings asset with the engine's type registry.
void RegisterRatingTypes();

}  // namespace HVFramework::Misc
