#pragma once
// The social network's client services (session, graph calls, app-request dialogs) and, for the headless
// game, one in-process social graph that several game instances share.
//
// A `SocialService` is one device's client: it initialises, logs one account in, answers graph queries
// and opens app-request dialogs. Every answer comes back later, never inside the call: the fake client
// keeps it until a later frame (the frame step's AfterUpdate hook "Platform.Social", or
// `DispatchReplies()` / `DispatchAllReplies()` for tests that step no frames).
//
// The fake graph holds users (id, names, e-mail, picture name, whether they play the game), friendships
// (both ways, in the order they were made), the permissions each user granted, and app requests with ids
// "<number>_<recipient>" and the created time of the platform clock ("2020-01-01T00:00:00+0000").
// Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace Platform {

// What a graph call answers: an error text (empty on success), the raw reply, the reply as a key-value
// map (null when the reply is not a JSON object) and, for picture queries, the picture's name.
struct SocialGraphResult {
    std::string error;
    std::string rawResult;
    nlohmann::json resultDictionary;
    std::string texture;
};

// What an app-request dialog answers.
struct SocialAppRequestResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};

struct SocialLoginResult {
    std::string error;
    bool cancelled = false;
};

enum class SocialHttpMethod { Get, Post, Delete };

struct SocialAppRequest {
    std::string message;
    std::vector<std::string> to;         // empty: the player picks in the dialog
    std::vector<std::string> filters;    // e.g. "app_non_users"
    std::vector<std::string> excludeIds;
    std::string data;
    std::string title;
};

class SocialService {
public:
    virtual ~SocialService() = default;
    virtual void Init(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(const SocialLoginResult&)> done) = 0;
    virtual void LogOut() = 0;
    virtual void ActivateApp() = 0;
    // The user id of the current access token; empty without one.
    virtual std::string AccessTokenUserId() const = 0;
    virtual void API(const std::string& query, SocialHttpMethod method,
                     std::function<void(const SocialGraphResult&)> done,
                     const std::map<std::string, std::string>& formData = {}) = 0;
    virtual void AppRequest(const SocialAppRequest& request, std::function<void(const SocialAppRequestResult&)> done) = 0;
};

// ---- the fake graph ----

struct SocialGraphUser {
    std::string id;
    std::string firstName;
    std::string lastName;
    std::string email;
    std::string picture;        // a picture name; empty: the user has none
    bool playsGame = false;     // set once the user logged in to the game
    std::vector<std::string> declinedPermissions;
    std::string Name() const;   // "First Last", or whichever is not empty
};

struct SocialGraphRequest {
    std::string id;
    std::string fromId;
    std::string toId;
    std::string message;
    std::string title;
    std::string data;
    std::int64_t createdTicks = 0;  // platform clock, UTC
};

class SocialGraph {
public:
    SocialGraphUser& AddUser(std::string id, std::string firstName, std::string lastName, std::string email = {},
                             std::string picture = {});
    SocialGraphUser* FindUser(const std::string& id);
    // Both ways; a friendship made twice is kept once.
    void AddFriendship(const std::string& a, const std::string& b);
    std::vector<std::string> FriendsOf(const std::string& id) const;

    // Stores one request per recipient; answers the new ids in recipient order.
    std::vector<std::string> AddRequests(const std::string& fromId, const SocialAppRequest& request);
    std::vector<SocialGraphRequest> RequestsTo(const std::string& id) const;
    bool DeleteRequest(const std::string& requestId);
    const std::vector<SocialGraphRequest>& Requests() const { return requests_; }

    // The text a query to `prefix` answers instead of the graph's own (first match in order), kept until
    // cleared; for malformed and unusual replies.
    void ScriptReply(std::string queryPrefix, std::string rawReply);
    // Every query to `prefix` fails with `error` until cleared.
    void ScriptError(std::string queryPrefix, std::string error);
    void ClearScripts();
    const std::string* ScriptedReply(const std::string& query) const;
    const std::string* ScriptedError(const std::string& query) const;

private:
    std::vector<SocialGraphUser> users_;
    std::map<std::string, std::vector<std::string>> friends_;
    std::vector<SocialGraphRequest> requests_;
    std::int64_t nextRequest_ = 1000;
    std::vector<std::pair<std::string, std::string>> replies_;
    std::vector<std::pair<std::string, std::string>> errors_;
};

// The created-time text of a request: "YYYY-MM-DDTHH:MM:SS+0000".
std::string SocialTimeText(std::int64_t utcTicks);

enum class SocialLoginOutcome { Success, Cancel, Error, MissingPermission };

// One device's client on a shared graph, logged in as the account it was given.
class FakeSocialClient final : public SocialService, public std::enable_shared_from_this<FakeSocialClient> {
public:
    FakeSocialClient(std::shared_ptr<SocialGraph> graph, std::string accountId);
    ~FakeSocialClient() override;

    void Init(std::function<void()> done) override;
    bool IsInitialized() const override { return initialized_; }
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> done) override;
    void LogOut() override;
    void ActivateApp() override { ++activations_; }
    std::string AccessTokenUserId() const override { return loggedIn_ ? accountId_ : std::string(); }
    void API(const std::string& query, SocialHttpMethod method, std::function<void(const SocialGraphResult&)> done,
             const std::map<std::string, std::string>& formData = {}) override;
    void AppRequest(const SocialAppRequest& request, std::function<void(const SocialAppRequestResult&)> done) override;

    // ---- scripting ----
    // Logins answer these outcomes in order, then Success.
    void QueueLoginOutcome(SocialLoginOutcome outcome) { loginOutcomes_.push_back(outcome); }
    // The next dialogs answer these results in order; after them a dialog with recipients sends its
    // requests and answers {"request": id, "to": "id1,id2"}, and one without recipients invites the
    // account's friends who do not play yet (filters and exclusions applied), cancelled when none is left.
    void QueueDialogResult(SocialAppRequestResult result) { dialogResults_.push_back(std::move(result)); }
    // A session kept from an earlier run: logged in as soon as initialisation completes.
    void KeepSession() { keptSession_ = true; }
    // Initialisation completes only when released (false: at the next dispatch, as usual).
    void HoldInitialization(bool hold) { holdInit_ = hold; }

    // Answers queued before this frame (all of them when `all`).
    void DispatchReplies(bool all = false);
    std::size_t PendingReplies() const { return pending_.size(); }
    // Every call in order: "init", "login user_friends,email", "logout", "activate", "GET query",
    // "DELETE id", "dialog to=a,b filters=app_non_users exclude=c title=T data=D".
    const std::vector<std::string>& Calls() const { return calls_; }
    int Activations() const { return activations_; }
    const std::string& AccountId() const { return accountId_; }
    SocialGraph& Graph() { return *graph_; }

private:
    void Later(std::function<void()> reply);
    SocialGraphResult Answer(const std::string& query, SocialHttpMethod method);

    std::shared_ptr<SocialGraph> graph_;
    std::string accountId_;
    bool initialized_ = false;
    bool loggedIn_ = false;
    bool keptSession_ = false;
    bool holdInit_ = false;
    int activations_ = 0;
    std::deque<SocialLoginOutcome> loginOutcomes_;
    std::deque<SocialAppRequestResult> dialogResults_;
    struct Pending {
        int frame;
        std::function<void()> reply;
    };
    std::deque<Pending> pending_;
    std::vector<std::string> calls_;
};

// Delivers the replies of every live fake client (DispatchReplies(all) on each).
void DispatchAllSocialReplies(bool all = true);

// The client in use: a fake client on an empty graph with account "0" until set; nullptr restores it.
SocialService& CurrentSocialService();
void SetCurrentSocialService(std::shared_ptr<SocialService> service);

}  // namespace Platform
