/*
 * Serves database, gift and geolocation requests from memory on a loopback HTTP server. The
 * constructor registers the routes, and a GET or PUT of a record goes through Database, which
 * tries the forced answer first, then the token, then the record map. Handlers run on the server's
 * connection threads while the test calls the setters, so both sides take lock_ before they touch
 * the records or the prepared answers.
 */
#include "tests/support/hosted_database_server.hpp"

#include <memory>

#include <jwt.h>

namespace TestSupport {
namespace {

LoopbackReply Json(int status, std::string body) {
    LoopbackReply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.contentType = "application/json";
    return reply;
}

}  // namespace

HostedDatabaseServer::HostedDatabaseServer(std::string secret)
    : secret_(std::move(secret)), gift_(Json(200, "{}")), geo_(Json(404, "")) {
    // For "users" the pattern becomes "/users/([^/]+)\.json": "/users/42.json" gives the id "42",
    // while a path with one more folder in it matches no route.
    for (const char* folder : {"users", "configs"}) {
        std::string pattern = std::string("/") + folder + "/([^/]+)\\.json";
        std::string name = folder;
        http_.Route("GET", pattern, [this, name](const LoopbackRequest& r) { return Database(r, name); });
        http_.Route("PUT", pattern, [this, name](const LoopbackRequest& r) { return Database(r, name); });
    }
    http_.Route("POST", "/SendGiftNotification", [this](const LoopbackRequest&) {
        std::lock_guard lock(lock_);
        return gift_;
    });
    http_.Route("GET", "/geoip", [this](const LoopbackRequest&) {
        std::lock_guard lock(lock_);
        return geo_;
    });
}

// Ends the handler threads while the records and the lock they use still exist.
HostedDatabaseServer::~HostedDatabaseServer() { http_.Stop(); }

bool HostedDatabaseServer::VerifyToken(const std::string& token, const std::string& secret, std::string* uid) {
    jwt_t* raw = nullptr;
    if (jwt_decode(&raw, token.c_str(), reinterpret_cast<const unsigned char*>(secret.data()),
                   static_cast<int>(secret.size())) != 0 || !raw)
        return false;
    std::unique_ptr<jwt_t, void (*)(jwt_t*)> jwt(raw, jwt_free);
    // A token signed with the same secret under HS384 or HS512 can decode too, so the algorithm is
    // checked apart.
    if (jwt_get_alg(jwt.get()) != JWT_ALG_HS256) return false;
    const char* claim = jwt_get_grant(jwt.get(), "uid");
    if (!claim) return false;
    // The claim's text belongs to the decoded token, so it is copied before that token is freed on
    // return.
    if (uid) *uid = claim;
    return true;
}

LoopbackReply HostedDatabaseServer::Database(const LoopbackRequest& request, const std::string& folder) {
    std::lock_guard lock(lock_);
    // Runs before the token check, so a forced status also answers requests without a token, and a
    // PUT then stores nothing.
    if (databaseStatus_ != 0) return Json(databaseStatus_, databaseBody_);
    const std::string* auth = request.Param("auth");
    if (!auth || !VerifyToken(*auth, secret_)) return Json(401, "{\"error\":\"Permission denied\"}");
    // Group 0 is the whole path and group 1 the id, so "/users/42.json" is kept under
    // "users/42.json", the form that Record and SetRecord take.
    std::string path = folder + "/" + request.matches.at(1) + ".json";
    if (request.method == "PUT") {
        records_[path] = request.body;
        return Json(200, request.body);
    }
    auto found = records_.find(path);
    return Json(200, found == records_.end() ? "null" : found->second);
}

std::optional<std::string> HostedDatabaseServer::Record(const std::string& path) const {
    std::lock_guard lock(lock_);
    auto found = records_.find(path);
    if (found == records_.end()) return std::nullopt;
    return found->second;
}

void HostedDatabaseServer::SetRecord(const std::string& path, std::string body) {
    std::lock_guard lock(lock_);
    records_[path] = std::move(body);
}

void HostedDatabaseServer::SetDatabaseStatus(int status, std::string body) {
    std::lock_guard lock(lock_);
    databaseStatus_ = status;
    databaseBody_ = std::move(body);
}

void HostedDatabaseServer::SetGiftAnswer(int status, std::string body) {
    std::lock_guard lock(lock_);
    gift_ = Json(status, std::move(body));
}

void HostedDatabaseServer::SetGeoAnswer(int status, std::string body) {
    std::lock_guard lock(lock_);
    geo_ = Json(status, std::move(body));
}

}  // namespace TestSupport
