#pragma once
// HVFramework::Services::SocialNetworking::Facebook::FacebookManager: the game's one link to the social
// network's client services (Platform::SocialService). It initialises the service once per run, opens
// and reports the login session, keeps the logged-in user's record and the player's friends (at most
// `MaxFriends`, each with a picture) and carries app requests: send one with data, list the incoming
// ones, delete one, and the invite dialogs.
//
// Lifecycle: at start (when the settings record is enabled) and at every resume from a pause the service
// is initialised, or activated when it already is; activation runs once per run, begins a session kept
// from an earlier run, then runs the one deferred login. A login asked before activation is deferred
// (a later one replaces it, and the replaced one is never answered). Each session beginning makes a new
// local-user record, queries the user and the friends, and raises `SessionStateChanged`. `Logout` only
// logs out at the service: no event, and the local user and friends stay in memory.
//
// Replies with an error are ignored; replies of the wrong shape give the failure answers (false, no
// call, an empty list). Every callback of the service checks that the manager still lives.
//
// Settings record: remote section "Facebook" over the built-in default (all four fields; only `Enabled`
// is consulted). Authored field: "_emptyProfilePicture" (the placeholder picture's name).
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/event.hpp"
#include "engine/core/type_builder.hpp"
#include "framework/core/singleton.hpp"
#include "framework/services/module_data/module_data.hpp"
#include "game/state/app/hub_managers.hpp"
#include "platform/social_service.hpp"
#include "services/facebook/user.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {

class FacebookManager : public Core::Manager<FacebookManager>, public Hub::IFacebookManager {
public:
    static constexpr int MaxFriends = 100;
    static constexpr const char* RemoteSettingKey = "Facebook";
    static const std::vector<std::string>& Permissions();

    struct Config {
        bool Enabled = true;
        bool InviteSelectUsers = true;          // carried; not consulted
        bool InviteSelectUsersFallback = true;  // carried; not consulted
        bool SendLogs = false;                  // carried; not consulted
    };
    static Config Current();

    static void Reflect(auto& t) { t.Field("_emptyProfilePicture", &FacebookManager::_emptyProfilePicture); }

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // The client this manager talks to; the process's current one unless a test gives each game
    // instance its own (several devices on one graph).
    void SetService(std::shared_ptr<Platform::SocialService> service) { _service = std::move(service); }
    Platform::SocialService& Service() const;

    // ---- the session ----
    bool IsInitialized() const { return _isInitialized; }
    bool IsEnabled() const { return Current().Enabled; }
    bool IsLoggedIn() const override;
    std::string LocalUserName() const override;
    std::string UserId() const override;
    std::optional<Hub::SocialUser> LocalUser() const override;
    const IUser* LocalUserRecord() const { return _localUser.get(); }
    std::vector<const IUser*> Friends() const;
    const IUser* GetFriend(const std::string& facebookId) const;
    const std::string& EmptyProfilePicture() const { return _emptyProfilePicture; }
    // True once initialisation of the given client was started in this run.
    static bool InitCalled(const Platform::SocialService& service);

    void Login(std::function<void(bool)> callback);
    void Login(const std::vector<std::string>& permissions, bool forcePermissions, std::function<void(bool)> callback);
    void Logout() override;

    // ---- app requests ----
    void SendResource(const std::string& userId, const std::string& title, const std::string& message,
                      const nlohmann::json& resource, std::function<void(bool)> resultAction);
    void SendResource(const std::vector<std::string>& userIds, const std::string& title, const std::string& message,
                      const nlohmann::json& resource, std::function<void(bool)> resultAction);
    // `action` gets the reply's "data" list; nothing is called when the reply has none.
    void GetRequest(std::function<void(const nlohmann::json&)> action);
    void Delete(const std::string& query);
    void Delete(const std::vector<std::string>& queries);
    void InviteFriends(const std::vector<std::string>& excludeIds, std::function<void(const std::vector<std::string>&)> resultAction);
    void InviteFriends(const std::vector<std::string>& to, const std::string& message, const std::string& title,
                       std::function<void(int)> result);

    // ---- queries ----
    void QueryPermissions(std::function<void(bool, const std::vector<std::string>&)> result);
    static std::vector<std::string> GetMissingPermissions(const std::vector<std::string>& fbPermissions);
    static std::string GetSquarePictureURL(const std::string& id);
    static std::string GetPictureURL(const std::string& id, int width, int height, const std::optional<std::string>& type);
    static nlohmann::json Deserialize(const std::string& text);
    static std::optional<nlohmann::json> DeserializeDataList(const std::string& json);
    void API(const std::string& query, Platform::SocialHttpMethod method, std::function<void(const Platform::SocialGraphResult&)> callback,
             const std::map<std::string, std::string>& formData = {});

    // Raised when the number of friends changed after a friends query.
    Engine::Event<> FriendListChanged;

private:
    void InitAndActive();
    void ActivateApp();
    void OnLoggedIn();
    void QueryAll();
    void QueryLocalUser();
    void QueryFriends();
    void QueryPicture(const std::string& id, const std::string& queryId);
    void OnLoginResult(const Platform::SocialLoginResult& result, bool forcePermissions, const std::function<void(bool)>& callback);
    void AnnounceUser(const IUser& user);
    User* FindFriend(const std::string& id);

    std::string _emptyProfilePicture = "EmptyProfilePicture";
    std::shared_ptr<Platform::SocialService> _service;
    bool _isInitialized = false;
    bool _isBusy = false;
    std::function<void()> _initialized;
    std::unique_ptr<User> _localUser;
    std::vector<std::unique_ptr<User>> _friends;  // in the order the service first listed them
};

void RegisterFacebookTypes();

// The "Facebook" section's reading: a member left out keeps its default; a section that is not an
// object throws, for the remote configuration to log and keep the default record.
void from_json(const nlohmann::json& j, FacebookManager::Config& config);
void to_json(nlohmann::json& j, const FacebookManager::Config& config);

// The settings asset "FacebookData" that holds the "Facebook" section's default record.
class FacebookData : public HVFramework::Services::ModuleData {
public:
    FacebookManager::Config Config;

    std::string Key() const override { return FacebookManager::RemoteSettingKey; }
    Utilities::JsonValue configObject() const override {
        nlohmann::json j = Config;
        return Utilities::JsonValue::parse(j.dump());
    }

    static void Reflect(auto& t) { t.Field("Config", &FacebookData::Config); }
};

}  // namespace HVFramework::Services::SocialNetworking::Facebook
