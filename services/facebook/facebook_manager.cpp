/*
 * Runs the social session over a platform client: it starts the client, logs the player in,
 * fetches the profile, friends and pictures, and sends app requests and invites. Control starts in
 * InitAndActive, whose completion reaches ActivateApp; that either finds an open session or
 * releases a deferred login, and both a restored and a fresh login pass through OnLoggedIn. Graph
 * queries go through API, and their replies are parsed by the Replies helpers before the user
 * records change. Replies may come after the manager is gone, so callbacks that touch it hold a
 * Ref and check it first. Login and the targeted invite share the _isBusy flag and exclude each
 * other.
 */
#include "services/facebook/facebook_manager.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"
#include "framework/json/json_helper.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "services/facebook/facebook_gifts_manager.hpp"
#include "services/facebook/facebook_replies.hpp"
#include "services/facebook/social_networking_analystic.hpp"

namespace HVFramework::Services::SocialNetworking::Facebook {

namespace {

using Analystic = SocialNetworkingAnalystic;

// The clients whose initialisation was started in this run (one client per device; a test may run
// several devices in one process).
std::vector<const Platform::SocialService*>& InitStartedDefault() {
    // A function-local static is built on first use, so the reset hook and the manager can reach
    // the list whatever the order of static initialisation.
    static std::vector<const Platform::SocialService*> started;
    return started;
}
// Registered during static initialisation for its side effect; the bool merely gives the call
// somewhere to run. Clearing the list makes the next InitAndActive start the client's
// initialisation again.
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("FacebookManager.InitCalled", [] {
    InitStartedDefault().clear();
});

bool Contains(const std::vector<std::string>& items, const std::string& item) {
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

using HVFramework::Utilities::JsonHelper::ReadIfPresent;

// Throws on anything but an object. For an object, the record is reset first, so a key missing
// from the section ends up with the built-in default and not with a value left in the caller's
// record: {"SendLogs": true} changes SendLogs and leaves the other three at their defaults.
void from_json(const nlohmann::json& j, FacebookManager::Config& config) {
    if (!j.is_object()) throw std::invalid_argument("the section is not an object");
    config = FacebookManager::Config{};
    ReadIfPresent(j, "Enabled", config.Enabled);
    ReadIfPresent(j, "InviteSelectUsers", config.InviteSelectUsers);
    ReadIfPresent(j, "InviteSelectUsersFallback", config.InviteSelectUsersFallback);
    ReadIfPresent(j, "SendLogs", config.SendLogs);
}

// Writes the same four keys that from_json reads; a setting added to one has to be added to the
// other to survive a round trip.
void to_json(nlohmann::json& j, const FacebookManager::Config& config) {
    j = nlohmann::json{{"Enabled", config.Enabled},
                       {"InviteSelectUsers", config.InviteSelectUsers},
                       {"InviteSelectUsersFallback", config.InviteSelectUsersFallback},
                       {"SendLogs", config.SendLogs}};
}

// Both the default request of Login and the yardstick of GetMissingPermissions, so a permission
// added here is also demanded by a login that forces permissions.
const std::vector<std::string>& FacebookManager::Permissions() {
    static const std::vector<std::string> permissions{"user_friends", "email"};
    return permissions;
}

FacebookManager::Config FacebookManager::Current() {
    return RemoteConfig::Get<Config>(RemoteSettingKey, ModuleData::AuthoredConfig<FacebookData>());
}

// Resolved on each call: the client set on this manager wins, else the platform's current one.
Platform::SocialService& FacebookManager::Service() const {
    return _service ? *_service : Platform::CurrentSocialService();
}

// Clients are told apart by address, so two devices in one process each get their own
// initialisation.
bool FacebookManager::InitCalled(const Platform::SocialService& service) {
    const auto& started = InitStartedDefault();
    return std::find(started.begin(), started.end(), &service) != started.end();
}

// ---- lifecycle ----

void FacebookManager::Start() {
    if (Current().Enabled) InitAndActive();
}

void FacebookManager::OnApplicationPause(bool paused) {
    if (!paused) InitAndActive();
}

void FacebookManager::OnDestroy() {
    Core::Manager<FacebookManager>::OnDestroy();
    SessionStateChanged.Clear();
}

// Has three outcomes: client ready and started here, activate at once; started but not ready, wait
// for the pending callback; not started, start it. A resume during start-up therefore doesn't call
// Init twice.
void FacebookManager::InitAndActive() {
    Platform::SocialService& service = Service();
    const bool initCalled = InitCalled(service);
    if (service.IsInitialized() && initCalled) {
        ActivateApp();
        return;
    }
    if (initCalled) return;  // initialisation under way
    // Recorded before Init, so a call that arrives before the client has finished finds it already
    // started.
    InitStartedDefault().push_back(&service);
    Engine::Ref<FacebookManager> self(this);
    service.Init([self] {
        if (FacebookManager* manager = self.get()) manager->ActivateApp();
    });
}

// Takes effect once per manager; later calls stop at the guard. The flag is set first because
// IsLoggedIn and Login both test it, and a deferred login run below would otherwise be deferred
// again.
void FacebookManager::ActivateApp() {
    if (_isInitialized) return;
    _isInitialized = true;
    // A session kept by the client is taken up before the deferred login runs, so that login finds
    // it open and answers true without a dialog.
    if (Service().IsLoggedIn()) OnLoggedIn();
    if (_initialized) {
        // Moved out and emptied before the call, so the slot is already free while the deferred
        // login runs.
        std::function<void()> deferred = std::move(_initialized);
        _initialized = nullptr;
        deferred();
    }
    Service().ActivateApp();
}

// Replaces the user record with one that has an empty name and the placeholder picture, the two
// marks by which QueryLocalUser knows what to fetch. The record exists before SessionStateChanged
// fires, but listeners may still see an empty name; UserChanged follows when the details arrive.
void FacebookManager::OnLoggedIn() {
    _localUser = std::make_unique<User>(UserId(), std::string(), _emptyProfilePicture);
    QueryAll();
    SessionStateChanged.Invoke();
}

// ---- the session ----

bool FacebookManager::IsLoggedIn() const { return _isInitialized && Service().IsLoggedIn() && _localUser; }

std::string FacebookManager::LocalUserName() const { return IsLoggedIn() ? _localUser->Name() : std::string(); }

std::string FacebookManager::UserId() const { return Service().AccessTokenUserId(); }

std::optional<Hub::SocialUser> FacebookManager::LocalUser() const {
    if (!_localUser) return std::nullopt;
    return Hub::SocialUser{_localUser->Id(), _localUser->Name(), true};
}

// The pointers are borrowed from _friends. Each User is a separate heap object, so they stay valid
// when the list grows.
std::vector<const IUser*> FacebookManager::Friends() const {
    std::vector<const IUser*> friends;
    for (const auto& user : _friends) friends.push_back(user.get());
    return friends;
}

User* FacebookManager::FindFriend(const std::string& id) {
    for (const auto& user : _friends)
        if (user->Id() == id) return user.get();
    return nullptr;
}

const IUser* FacebookManager::GetFriend(const std::string& facebookId) const {
    // The cast lets the const lookup share FindFriend, which modifies nothing; the result is const
    // again for the caller.
    return const_cast<FacebookManager*>(this)->FindFriend(facebookId);
}

void FacebookManager::AnnounceUser(const IUser& user) { UserChanged.Invoke(Hub::SocialUser{user.Id(), user.Name(), true}); }

void FacebookManager::Login(std::function<void(bool)> callback) { Login(Permissions(), false, std::move(callback)); }

// The checks run in this order: not activated, defer the login (or answer false when the feature
// is disabled); already logged in, answer true, without looking at permissions even if
// forcePermissions is set; busy, answer false. Past these, the dialog opens and OnLoginResult
// finishes the job.
void FacebookManager::Login(const std::vector<std::string>& permissions, bool forcePermissions, std::function<void(bool)> callback) {
    if (!_isInitialized) {
        if (!Current().Enabled) {
            if (callback) callback(false);
            return;
        }
        // One slot: a later deferral replaces this one, which is then never answered.
        Engine::Ref<FacebookManager> self(this);
        // The arguments are captured by value because the call may run long after this one
        // returns. The replay goes through the checks again from the top.
        _initialized = [self, permissions, forcePermissions, callback] {
            if (FacebookManager* manager = self.get()) manager->Login(permissions, forcePermissions, callback);
        };
        return;
    }
    if (Service().IsLoggedIn()) {
        if (callback) callback(true);
        return;
    }
    if (_isBusy) {
        if (callback) callback(false);
        return;
    }
    Analystic::SocialLoginStart();
    _isBusy = true;
    Engine::Ref<FacebookManager> self(this);
    Service().LogInWithReadPermissions(permissions, [self, forcePermissions, callback](const Platform::SocialLoginResult& result) {
        if (FacebookManager* manager = self.get()) manager->OnLoginResult(result, forcePermissions, callback);
    });
}

void FacebookManager::OnLoginResult(const Platform::SocialLoginResult& result, bool forcePermissions,
                                    const std::function<void(bool)>& callback) {
    if (!result.error.empty() || result.cancelled) {
        // Released before the callback, so the caller may start another login from inside it.
        _isBusy = false;
        if (callback) callback(false);
        Analystic::SocialLoginFailed(!result.error.empty() ? "Error" : "Cancelled");
        return;
    }
    Analystic::SocialLoginSucceeded(UserId());
    // Runs before any permission check, so listeners of SessionStateChanged can hear of the
    // session before the caller learns whether the login counts.
    OnLoggedIn();
    if (!forcePermissions) {
        _isBusy = false;
        if (callback) callback(true);
        return;
    }
    // The caller hears once, after the check.
    Engine::Ref<FacebookManager> self(this);
    // _isBusy stays set until this reply, which keeps a second login or a targeted invite out
    // during the check.
    QueryPermissions([self, callback](bool ok, const std::vector<std::string>& granted) {
        FacebookManager* manager = self.get();
        if (!manager) return;
        manager->_isBusy = false;
        if (!ok) {
            Analystic::SocialLoginFailed("Error");
            if (callback) callback(false);
            return;
        }
        // With just "email" granted, "user_friends" is missing: the session is closed again and
        // the caller gets false.
        if (!GetMissingPermissions(granted).empty()) {
            Analystic::SocialLoginFailed("PermissionDenied");
            manager->Service().LogOut();
            if (callback) callback(false);
            return;
        }
        if (callback) callback(true);
    });
}

void FacebookManager::Logout() { Service().LogOut(); }

// ---- local user and friends ----

void FacebookManager::QueryAll() {
    QueryLocalUser();
    QueryFriends();
}

// Asks only for what is still missing, so repeated calls don't fetch a name or picture that has
// already arrived.
void FacebookManager::QueryLocalUser() {
    if (!_localUser) return;
    Engine::Ref<FacebookManager> self(this);
    if (_localUser->Name().empty()) {
        API("me?fields=email,first_name,last_name", Platform::SocialHttpMethod::Get, [self](const Platform::SocialGraphResult& result) {
            FacebookManager* manager = self.get();
            // The record is tested again because the reply comes later than the test at the top.
            if (!manager || !result.error.empty() || !result.resultDictionary.is_object() || !manager->_localUser) return;
            const Replies::Names names = Replies::LocalUserNames(result.resultDictionary);
            manager->_localUser->SetName(names.DisplayName());
            manager->_localUser->SetEmail(names.email);
            manager->AnnounceUser(*manager->_localUser);
        });
    }
    if (_localUser->Picture() == _emptyProfilePicture) QueryPicture(std::string(), "me");
}

// An empty `id` is the local user.
void FacebookManager::QueryPicture(const std::string& id, const std::string& queryId) {
    Engine::Ref<FacebookManager> self(this);
    API(GetSquarePictureURL(queryId), Platform::SocialHttpMethod::Get, [self, id](const Platform::SocialGraphResult& result) {
        FacebookManager* manager = self.get();
        if (!manager || !result.error.empty()) return;
        // The user is looked up by id when the reply arrives, not captured as a pointer, since
        // OnLoggedIn may have replaced the local user meanwhile.
        User* user = id.empty() ? manager->_localUser.get() : manager->FindFriend(id);
        if (!user) return;
        user->SetPicture(result.texture);
        manager->AnnounceUser(*user);
    });
}

// Merges the reply into _friends: unknown ids are added, known ones keep their record, and nobody
// is removed. An id repeated in the reply is found the second time and not added twice.
void FacebookManager::QueryFriends() {
    Engine::Ref<FacebookManager> self(this);
    API("me/friends?fields=id,name,first_name,last_name&limit=1000", Platform::SocialHttpMethod::Get,
        [self](const Platform::SocialGraphResult& result) {
            FacebookManager* manager = self.get();
            if (!manager || !result.error.empty() || !manager->_localUser) return;
            const std::vector<Replies::FriendItem> items = Replies::Friends(result.resultDictionary);
            if (items.empty()) return;
            const std::size_t before = manager->_friends.size();
            for (const Replies::FriendItem& item : items) {
                User* user = manager->FindFriend(item.id);
                if (!user) {
                    // Skips the item instead of ending the loop, because later items may be
                    // friends already held whose picture is still the placeholder.
                    if (manager->_friends.size() >= static_cast<std::size_t>(MaxFriends)) continue;
                    manager->_friends.push_back(std::make_unique<User>(item.id, item.name, manager->_emptyProfilePicture));
                    user = manager->_friends.back().get();
                    manager->AnnounceUser(*user);
                }
                if (user->Picture() == manager->_emptyProfilePicture) manager->QueryPicture(user->Id(), user->Id());
            }
            // Compares sizes so that listeners hear once per reply, after the whole list is
            // merged, and not at all when no friend was new.
            if (manager->_friends.size() != before) {
                Analystic::SocialFriendsAcquired(static_cast<int>(manager->_friends.size()));
                manager->FriendListChanged.Invoke();
            }
        });
}

// ---- app requests ----

void FacebookManager::SendResource(const std::string& userId, const std::string& title, const std::string& message,
                                   const nlohmann::json& resource, std::function<void(bool)> resultAction) {
    SendResource(std::vector<std::string>{userId}, title, message, resource, std::move(resultAction));
}

// The resource travels as JSON text in the request's data. Success takes both an empty error and a
// reply that ConfirmsRequest accepts. The callback doesn't use the manager, so it can answer even
// after the manager is destroyed.
void FacebookManager::SendResource(const std::vector<std::string>& userIds, const std::string& title, const std::string& message,
                                   const nlohmann::json& resource, std::function<void(bool)> resultAction) {
    Platform::SocialAppRequest request{message, userIds, {}, {}, resource.dump(), title};
    Service().AppRequest(request, [resultAction](const Platform::SocialAppRequestResult& result) {
        if (resultAction) resultAction(result.error.empty() && Replies::ConfirmsRequest(result.rawResult));
    });
}

// The action runs only when a data list could be read; on an error or an unreadable reply it isn't
// called, so callers can't count on an answer.
void FacebookManager::GetRequest(std::function<void(const nlohmann::json&)> action) {
    API("me/apprequests?limit=1000", Platform::SocialHttpMethod::Get, [action](const Platform::SocialGraphResult& result) {
        if (!result.error.empty()) return;
        if (const std::optional<nlohmann::json> data = Replies::DataList(result.rawResult); data && action) action(*data);
    });
}

void FacebookManager::Delete(const std::string& query) {
    // The query is the path of the object to delete; an empty one names nothing and is dropped.
    if (query.empty()) return;
    API(query, Platform::SocialHttpMethod::Delete, [](const Platform::SocialGraphResult&) {});
}

void FacebookManager::Delete(const std::vector<std::string>& queries) {
    for (const std::string& query : queries) Delete(query);
}

// Names no recipients: the filter limits the choice to people who don't have the app, minus
// excludeIds. The action gets the invited ids, or an empty list after a cancel or an error.
void FacebookManager::InviteFriends(const std::vector<std::string>& excludeIds,
                                    std::function<void(const std::vector<std::string>&)> resultAction) {
    Platform::SocialAppRequest request{"Come play Kestrova 3D!", {}, {"app_non_users"}, excludeIds, std::string(), std::string()};
    Service().AppRequest(request, [resultAction](const Platform::SocialAppRequestResult& result) {
        std::vector<std::string> invited;
        if (result.cancelled) {
            Analystic::SocialInviteFriendsCancelled();
        } else if (!result.error.empty()) {
            Analystic::SocialInviteFriendsError(result.error);
        } else {
            invited = Replies::InvitedIds(result.rawResult);
            if (!invited.empty()) Analystic::SocialInviteFriends(static_cast<int>(invited.size()));
        }
        if (resultAction) resultAction(invited);
    });
}

// Reports a count to the named recipients' inviter: 0 when busy, failed, cancelled or when the
// reply shows nobody invited. The last two are both logged as a cancel.
void FacebookManager::InviteFriends(const std::vector<std::string>& to, const std::string& message, const std::string& title,
                                    std::function<void(int)> result) {
    if (_isBusy) {
        if (result) result(0);
        return;
    }
    _isBusy = true;
    Analystic::SocialInviteFriendsStart(static_cast<int>(to.size()));
    Engine::Ref<FacebookManager> self(this);
    Platform::SocialAppRequest request{message, to, {}, {}, "{}", title};
    Service().AppRequest(request, [self, result](const Platform::SocialAppRequestResult& reply) {
        // Freed before the result is reported, so the caller may invite or log in again from
        // inside it.
        if (FacebookManager* manager = self.get()) manager->_isBusy = false;
        if (!reply.error.empty()) {
            if (result) result(0);
            Analystic::SocialInviteFriendsError(reply.error);
            return;
        }
        const int invited = reply.cancelled ? 0 : Replies::TargetedInviteCount(reply.rawResult);
        if (invited > 0) {
            if (result) result(invited);
            Analystic::SocialInviteFriends(invited);
            return;
        }
        if (result) result(0);
        Analystic::SocialInviteFriendsCancelled();
    });
}

// ---- queries ----

void FacebookManager::QueryPermissions(std::function<void(bool, const std::vector<std::string>&)> result) {
    API("me/permissions", Platform::SocialHttpMethod::Get, [result](const Platform::SocialGraphResult& reply) {
        // The optional keeps "no readable answer" apart from "nothing granted": the first gives
        // false, the second true with an empty list.
        std::optional<std::vector<std::string>> granted;
        if (reply.error.empty()) granted = Replies::GrantedPermissions(reply.rawResult);
        if (!result) return;
        if (granted) result(true, *granted);
        else result(false, {});
    });
}

std::vector<std::string> FacebookManager::GetMissingPermissions(const std::vector<std::string>& fbPermissions) {
    std::vector<std::string> missing;
    for (const std::string& permission : Permissions())
        if (!Contains(fbPermissions, permission)) missing.push_back(permission);
    return missing;
}

std::string FacebookManager::GetSquarePictureURL(const std::string& id) { return GetPictureURL(id, 0, 0, "square"); }

// Builds a path without a host. Each parameter brings its own "&", so the "g" after "?" is a
// filler that lets them be joined uniformly: "me" with type "square" gives
// "/me/picture?g&type=square". A zero width or height is left out, and with no parameters the bare
// path is returned.
std::string FacebookManager::GetPictureURL(const std::string& id, int width, int height, const std::optional<std::string>& type) {
    std::string parameters;
    if (width != 0) parameters += "&width=" + std::to_string(width);
    if (height != 0) parameters += "&height=" + std::to_string(height);
    if (type) parameters += "&type=" + *type;
    const std::string path = "/" + id + "/picture";
    return parameters.empty() ? path : path + "?g" + parameters;
}

// Text that can't be read as an object gives an empty object, so callers can look up keys without
// a null check; DeserializeDataList instead reports failure as nullopt.
nlohmann::json FacebookManager::Deserialize(const std::string& text) {
    std::optional<nlohmann::json> object = Replies::Object(text);
    return object ? std::move(*object) : nlohmann::json::object();
}

std::optional<nlohmann::json> FacebookManager::DeserializeDataList(const std::string& json) { return Replies::DataList(json); }

void FacebookManager::API(const std::string& query, Platform::SocialHttpMethod method,
                          std::function<void(const Platform::SocialGraphResult&)> callback,
                          const std::map<std::string, std::string>& formData) {
    Service().API(query, method, std::move(callback), formData);
}

// Also registers the gifts types, so one call covers both managers.
void RegisterFacebookTypes() {
    Engine::RegisterType<FacebookManager>("HVFramework.Services.SocialNetworking.Facebook.FacebookManager");
    RegisterFacebookGiftsTypes();
}

}  // namespace HVFramework::Services::SocialNetworking::Facebook
