/*
 * An in-memory social graph and a client that answers logins, queries and request dialogs from it.
 * Client calls are written to a log, and their answers are queued with the current frame; a hook
 * after the update runs them once a later frame has come. The graph and login state are read when
 * an answer runs, so a login queued before a query has taken effect by the time that query is
 * answered. The service in use is created on demand, and such a default is dropped at engine
 * reset.
 */
#include "platform/social_service.hpp"

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "engine/core/reset_hooks.hpp"
#include "engine/core/time.hpp"
#include "engine/runtime/frame.hpp"
#include "platform/clock.hpp"

namespace Platform {

namespace {

// Weak pointers let a client be destroyed without unregistering. Expired entries are removed the
// next time a client queues a reply.
std::vector<std::weak_ptr<FakeSocialClient>>& LiveClients() {
    static std::vector<std::weak_ptr<FakeSocialClient>> clients;
    return clients;
}

void EnsureDeliveryHook() {
    // The initialiser of the static runs on the first call only, so the hook is registered once
    // however many replies are queued.
    static const bool registered = [] {
        Engine::Frame::Register(Engine::Frame::Hook::AfterUpdate, "Platform.Social", [] { DispatchAllSocialReplies(false); });
        return true;
    }();
    (void)registered;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string joined;
    for (const std::string& item : items) joined += (joined.empty() ? "" : ",") + item;
    return joined;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

// The number after "limit=" in a query, or `fallback`.
std::size_t Limit(const std::string& query, std::size_t fallback) {
    // The offset of 6 skips "limit=" itself, so "me/friends?limit=50" gives 50. When no number
    // follows, or one too large for the type, std::stoul throws and the fallback is used.
    const std::size_t at = query.find("limit=");
    if (at == std::string::npos) return fallback;
    try {
        return static_cast<std::size_t>(std::stoul(query.substr(at + 6)));
    } catch (const std::exception&) {
        return fallback;
    }
}

// The dictionary is filled only from a JSON object. Malformed text or a JSON array does not throw;
// it is kept in rawResult alone.
SocialGraphResult FromRaw(std::string raw) {
    SocialGraphResult result;
    result.rawResult = std::move(raw);
    nlohmann::json parsed = nlohmann::json::parse(result.rawResult, nullptr, false);
    if (parsed.is_object()) result.resultDictionary = std::move(parsed);
    return result;
}

}  // namespace

std::string SocialGraphUser::Name() const {
    if (firstName.empty()) return lastName;
    if (lastName.empty()) return firstName;
    return firstName + " " + lastName;
}

// The Unix epoch is subtracted before dividing down to whole seconds, and fractions of a second
// are dropped. An input equal to UnixEpochTicks gives "1970-01-01T00:00:00+0000".
std::string SocialTimeText(std::int64_t utcTicks) {
    const std::time_t seconds = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S+0000", &parts);
    return text;
}

// ---- graph ----

SocialGraphUser& SocialGraph::AddUser(std::string id, std::string firstName, std::string lastName, std::string email,
                                      std::string picture) {
    // An id already present returns the stored user unchanged, and the other arguments are
    // ignored.
    if (SocialGraphUser* existing = FindUser(id)) return *existing;
    users_.push_back({std::move(id), std::move(firstName), std::move(lastName), std::move(email), std::move(picture), false, {}});
    return users_.back();
}

SocialGraphUser* SocialGraph::FindUser(const std::string& id) {
    for (SocialGraphUser& user : users_)
        if (user.id == id) return &user;
    return nullptr;
}

// The link is stored in both directions so that FriendsOf works from either side. Repeating a call
// adds nothing, and each list keeps the order in which friends were added.
void SocialGraph::AddFriendship(const std::string& a, const std::string& b) {
    if (a == b) return;
    auto link = [this](const std::string& from, const std::string& to) {
        std::vector<std::string>& list = friends_[from];
        if (std::find(list.begin(), list.end(), to) == list.end()) list.push_back(to);
    };
    link(a, b);
    link(b, a);
}

std::vector<std::string> SocialGraph::FriendsOf(const std::string& id) const {
    const auto found = friends_.find(id);
    return found == friends_.end() ? std::vector<std::string>() : found->second;
}

std::vector<std::string> SocialGraph::AddRequests(const std::string& fromId, const SocialAppRequest& request) {
    std::vector<std::string> ids;
    // One number is shared by all recipients of a call: with number 7, sending to "a" and "b"
    // stores "7_a" and "7_b". AppRequest relies on this when it takes the part before the
    // underscore as the id of the whole request.
    const std::int64_t number = nextRequest_++;
    for (const std::string& to : request.to) {
        SocialGraphRequest stored{std::to_string(number) + "_" + to, fromId, to, request.message, request.title,
                                  request.data, CurrentClock().UtcNowTicks()};
        // The id is copied out first, because the next line moves from the stored request.
        ids.push_back(stored.id);
        requests_.push_back(std::move(stored));
    }
    return ids;
}

std::vector<SocialGraphRequest> SocialGraph::RequestsTo(const std::string& id) const {
    std::vector<SocialGraphRequest> found;
    for (const SocialGraphRequest& request : requests_)
        if (request.toId == id) found.push_back(request);
    return found;
}

bool SocialGraph::DeleteRequest(const std::string& requestId) {
    const auto at = std::find_if(requests_.begin(), requests_.end(), [&](const auto& r) { return r.id == requestId; });
    if (at == requests_.end()) return false;
    requests_.erase(at);
    return true;
}

void SocialGraph::ScriptReply(std::string queryPrefix, std::string rawReply) {
    replies_.emplace_back(std::move(queryPrefix), std::move(rawReply));
}
void SocialGraph::ScriptError(std::string queryPrefix, std::string error) {
    errors_.emplace_back(std::move(queryPrefix), std::move(error));
}
void SocialGraph::ClearScripts() {
    replies_.clear();
    errors_.clear();
}
// Entries are tried in the order they were added and the first matching prefix wins, so a narrow
// prefix must be scripted before a broader one. A match does not use the entry up; it answers
// again until ClearScripts.
const std::string* SocialGraph::ScriptedReply(const std::string& query) const {
    for (const auto& [prefix, reply] : replies_)
        if (StartsWith(query, prefix)) return &reply;
    return nullptr;
}
const std::string* SocialGraph::ScriptedError(const std::string& query) const {
    for (const auto& [prefix, error] : errors_)
        if (StartsWith(query, prefix)) return &error;
    return nullptr;
}

// ---- client ----

FakeSocialClient::FakeSocialClient(std::shared_ptr<SocialGraph> graph, std::string accountId)
    : graph_(std::move(graph)), accountId_(std::move(accountId)) {}

FakeSocialClient::~FakeSocialClient() = default;

// The common path for delayed answers: it makes sure the frame hook exists and knows this client,
// then stamps the reply with the current frame. Replies capture this, and they are held in the
// client's own queue.
void FakeSocialClient::Later(std::function<void()> reply) {
    EnsureDeliveryHook();
    auto& live = LiveClients();
    live.erase(std::remove_if(live.begin(), live.end(), [](const auto& weak) { return weak.expired(); }), live.end());
    // The client is looked up by address so that it is listed once, however many replies it
    // queues.
    const bool known = std::any_of(live.begin(), live.end(), [this](const auto& weak) { return weak.lock().get() == this; });
    if (!known) {
        try {
            live.push_back(weak_from_this());
        } catch (const std::bad_weak_ptr&) {
        }
    }
    pending_.push_back({Engine::Time::frameCount(), std::move(reply)});
}

void FakeSocialClient::DispatchReplies(bool all) {
    const int frame = Engine::Time::frameCount();
    // A reply may queue another; those wait for a later dispatch.
    std::size_t count = pending_.size();
    // The count is fixed before the loop. With 2 replies pending, the first of which queues a
    // third, only 2 run in this pass, even when all is true.
    while (count-- > 0 && !pending_.empty()) {
        // A reply queued in frame 10 is held until frame 11 unless all is set. The pass ends here
        // rather than skipping ahead, so replies keep the order of their calls.
        if (!all && pending_.front().frame >= frame) break;
        // Moved out and removed before it runs, because the reply may itself append to pending_.
        std::function<void()> reply = std::move(pending_.front().reply);
        pending_.pop_front();
        reply();
    }
}

// Strong references are collected before any reply runs. A reply may add to LiveClients() by
// queuing on a new client, which would disturb a loop over that list, or may release the last
// other reference to a client being dispatched.
void DispatchAllSocialReplies(bool all) {
    std::vector<std::shared_ptr<FakeSocialClient>> clients;
    for (const auto& weak : LiveClients())
        if (auto client = weak.lock()) clients.push_back(std::move(client));
    for (const auto& client : clients) client->DispatchReplies(all);
}

void FakeSocialClient::Init(std::function<void()> done) {
    calls_.push_back("init");
    // While initialisation is held the call is logged but nothing is queued, so this call never
    // reaches done.
    if (holdInit_) return;
    Later([this, done = std::move(done)] {
        initialized_ = true;
        // A kept session logs the player in without a login call, provided the account exists in
        // the graph by the time the reply runs.
        if (keptSession_ && graph_->FindUser(accountId_)) loggedIn_ = true;
        if (done) done();
    });
}

void FakeSocialClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                std::function<void(const SocialLoginResult&)> done) {
    calls_.push_back("login " + Joined(permissions));
    // The outcome is taken when the call is made, so scripted outcomes pair with login calls in
    // order. With none left, the login succeeds if the account exists.
    SocialLoginOutcome outcome = SocialLoginOutcome::Success;
    if (!loginOutcomes_.empty()) {
        outcome = loginOutcomes_.front();
        loginOutcomes_.pop_front();
    }
    Later([this, outcome, done = std::move(done)] {
        SocialLoginResult result;
        SocialGraphUser* user = graph_->FindUser(accountId_);
        // Tested before the account lookup matters, so a cancelled login carries no error even for
        // an unknown account.
        if (outcome == SocialLoginOutcome::Cancel) {
            result.cancelled = true;
        } else if (outcome == SocialLoginOutcome::Error || !user) {
            result.error = user ? "The login failed" : "No such account";
        } else {
            loggedIn_ = true;
            user->playsGame = true;
            // The login itself still succeeds, with neither cancelled nor an error set; the
            // refusal shows up in the answer to "me/permissions".
            if (outcome == SocialLoginOutcome::MissingPermission) user->declinedPermissions = {"email"};
        }
        if (done) done(result);
    });
}

void FakeSocialClient::LogOut() {
    calls_.push_back("logout");
    // Takes effect at once, with no queued reply, so queries still waiting in the queue are
    // answered with "Not logged in".
    loggedIn_ = false;
}

// The order of the checks decides who answers. Login comes first, so scripts have no effect while
// logged out. Scripted errors come before scripted replies, and both come before deletions and the
// built-in queries, which lets a script replace any of these.
SocialGraphResult FakeSocialClient::Answer(const std::string& query, SocialHttpMethod method) {
    if (!loggedIn_) return {"Not logged in", {}, nullptr, {}};
    if (const std::string* error = graph_->ScriptedError(query)) return {*error, {}, nullptr, {}};
    if (const std::string* raw = graph_->ScriptedReply(query)) return FromRaw(*raw);
    // For a deletion the whole query is the request id, such as "7_a".
    if (method == SocialHttpMethod::Delete) {
        return graph_->DeleteRequest(query) ? FromRaw(R"({"success":true})")
                                            : SocialGraphResult{"Unknown request " + query, {}, nullptr, {}};
    }
    SocialGraphUser* me = graph_->FindUser(accountId_);
    if (!me) return {"No such account", {}, nullptr, {}};
    if (StartsWith(query, "me?")) {
        nlohmann::json reply = {{"id", me->id}};
        // Empty fields are left out, so the caller finds an absent key rather than an empty
        // string.
        if (!me->firstName.empty()) reply["first_name"] = me->firstName;
        if (!me->lastName.empty()) reply["last_name"] = me->lastName;
        if (!me->email.empty()) reply["email"] = me->email;
        return FromRaw(reply.dump());
    }
    if (StartsWith(query, "me/friends")) {
        nlohmann::json data = nlohmann::json::array();
        // The limit is compared with the entries collected so far, so a friend id without a user
        // in the graph is skipped and does not count towards it.
        const std::size_t limit = Limit(query, 25);
        for (const std::string& id : graph_->FriendsOf(me->id)) {
            if (data.size() >= limit) break;
            if (const SocialGraphUser* user = graph_->FindUser(id))
                data.push_back({{"id", user->id}, {"name", user->Name()}, {"first_name", user->firstName}, {"last_name", user->lastName}});
        }
        return FromRaw(nlohmann::json{{"data", data}}.dump());
    }
    if (StartsWith(query, "me/permissions")) {
        nlohmann::json data = nlohmann::json::array();
        // The list is fixed and does not depend on what the login asked for. Whatever is not in
        // declinedPermissions is reported as granted.
        for (const char* permission : {"public_profile", "user_friends", "email"}) {
            const bool declined = std::find(me->declinedPermissions.begin(), me->declinedPermissions.end(), permission) !=
                                  me->declinedPermissions.end();
            data.push_back({{"permission", permission}, {"status", declined ? "declined" : "granted"}});
        }
        return FromRaw(nlohmann::json{{"data", data}}.dump());
    }
    if (StartsWith(query, "me/apprequests")) {
        nlohmann::json data = nlohmann::json::array();
        const std::size_t limit = Limit(query, 25);
        // Requests come in the order they were stored, so a limit keeps the earliest ones.
        for (const SocialGraphRequest& request : graph_->RequestsTo(me->id)) {
            if (data.size() >= limit) break;
            // A sender missing from the graph still gives an entry, with an empty name.
            const SocialGraphUser* from = graph_->FindUser(request.fromId);
            data.push_back({{"id", request.id},
                            {"from", {{"id", request.fromId}, {"name", from ? from->Name() : std::string()}}},
                            {"to", {{"id", me->id}, {"name", me->Name()}}},
                            {"message", request.message},
                            {"data", request.data},
                            {"created_time", SocialTimeText(request.createdTicks)}});
        }
        return FromRaw(nlohmann::json{{"data", data}}.dump());
    }
    const std::size_t pictureAt = query.find("/picture");
    if (StartsWith(query, "/") && pictureAt != std::string::npos) {
        // The id lies between the leading slash and "/picture". In "/42/picture" pictureAt is 3,
        // so two characters from position 1 give "42".
        std::string id = query.substr(1, pictureAt - 1);
        if (id == "me") id = me->id;
        const SocialGraphUser* user = graph_->FindUser(id);
        if (!user || user->picture.empty()) return {"No picture for " + id, {}, nullptr, {}};
        SocialGraphResult result;
        result.texture = user->picture;
        return result;
    }
    return {"Unknown query " + query, {}, nullptr, {}};
}

void FakeSocialClient::API(const std::string& query, SocialHttpMethod method, std::function<void(const SocialGraphResult&)> done,
                           const std::map<std::string, std::string>&) {
    // Post has its own word in the log but is answered as Get is, because Answer tells only Delete
    // apart. The last argument is not used.
    calls_.push_back(std::string(method == SocialHttpMethod::Delete ? "DELETE " : method == SocialHttpMethod::Post ? "POST " : "GET ") + query);
    Later([this, query, method, done = std::move(done)] {
        const SocialGraphResult result = Answer(query, method);
        if (done) done(result);
    });
}

void FakeSocialClient::AppRequest(const SocialAppRequest& request, std::function<void(const SocialAppRequestResult&)> done) {
    // Logged as the caller gave it, so "to=" stays empty when the recipients are chosen later from
    // the friends.
    calls_.push_back("dialog to=" + Joined(request.to) + " filters=" + Joined(request.filters) +
                     " exclude=" + Joined(request.excludeIds) + " title=" + request.title + " data=" + request.data);
    // A scripted result is taken when the call is made and returned as it stands: the login is not
    // checked and no request is stored in the graph.
    std::optional<SocialAppRequestResult> scripted;
    if (!dialogResults_.empty()) {
        scripted = std::move(dialogResults_.front());
        dialogResults_.pop_front();
    }
    Later([this, request, scripted = std::move(scripted), done = std::move(done)] {
        SocialAppRequestResult result;
        if (scripted) {
            result = *scripted;
        } else if (!loggedIn_) {
            result.error = "Not logged in";
        } else {
            SocialAppRequest sent = request;
            // Filters and excluded ids apply only when no recipient is named; named recipients are
            // used as given. With "app_non_users", friends whose playsGame is set are left out,
            // and a successful login sets that flag.
            if (sent.to.empty()) {
                const bool nonUsers = std::find(sent.filters.begin(), sent.filters.end(), "app_non_users") != sent.filters.end();
                for (const std::string& id : graph_->FriendsOf(accountId_)) {
                    const SocialGraphUser* user = graph_->FindUser(id);
                    if (!user || (nonUsers && user->playsGame)) continue;
                    if (std::find(sent.excludeIds.begin(), sent.excludeIds.end(), id) != sent.excludeIds.end()) continue;
                    sent.to.push_back(id);
                }
            }
            // Nobody left to ask is reported as a cancelled dialog. This also guarantees that ids
            // has a first element in the branch below.
            if (sent.to.empty()) {
                result.cancelled = true;
            } else {
                const std::vector<std::string> ids = graph_->AddRequests(accountId_, sent);
                // With ids "7_a" and "7_b" this gives "7", the number both share.
                const std::string request = ids.front().substr(0, ids.front().find('_'));
                result.rawResult = nlohmann::json{{"request", request}, {"to", Joined(sent.to)}}.dump();
            }
        }
        if (done) done(result);
    });
}

// ---- current client ----

namespace {
std::shared_ptr<SocialService>& Installed() {
    static std::shared_ptr<SocialService> installed;
    return installed;
}
// Tells a client built on demand from an installed one, so that the reset hook drops only the
// former.
bool& InstalledIsDefault() {
    static bool isDefault = false;
    return isDefault;
}
// The built-in client belongs to the run: its session and pending replies end with it. A client a test
// or the runner installed is configuration and stays.
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("Platform.DefaultSocial", [] {
    // With the pointer empty, the next CurrentSocialService() builds a new client on a new, empty
    // graph. References to the old one must not be kept across a reset.
    if (InstalledIsDefault()) Installed().reset();
});
}  // namespace

SocialService& CurrentSocialService() {
    std::shared_ptr<SocialService>& installed = Installed();
    if (!installed) {
        // The new graph has no users, so a login as "0" answers "No such account" until a user
        // with that id is added.
        installed = std::make_shared<FakeSocialClient>(std::make_shared<SocialGraph>(), "0");
        InstalledIsDefault() = true;
    }
    return *installed;
}

// Null empties the slot, and the next CurrentSocialService() then builds a default client and sets
// the flag again.
void SetCurrentSocialService(std::shared_ptr<SocialService> service) {
    Installed() = std::move(service);
    InstalledIsDefault() = false;
}

}  // namespace Platform
