#pragma once
// A loopback stand-in of the hosted JSON database and its neighbours, on a LoopbackHttpServer:
//   GET/PUT  /users/{id}.json, /configs/{key}.json   records kept in memory; a GET of a record never
//            written answers "null", as the database does
//   POST     /SendGiftNotification                    the gift function (answers 200 "{}" unless set)
//   GET      /geoip                                   the geolocation answer (set by the test)
// Every database request must carry "auth": an HS256 token signed with the stand-in's secret that
// asserts a "uid"; anything else is answered 401 {"error":"Permission denied"} and changes nothing.
// Every request is recorded (the underlying server's record).
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/loopback_http_server.hpp"

namespace TestSupport {

class HostedDatabaseServer {
public:
    explicit HostedDatabaseServer(std::string secret);
    ~HostedDatabaseServer();
    HostedDatabaseServer(const HostedDatabaseServer&) = delete;
    HostedDatabaseServer& operator=(const HostedDatabaseServer&) = delete;

    void Start() { http_.Start(); }
    void Stop() { http_.Stop(); }

    // "http://127.0.0.1:<port>/": the database root and the functions base.
    std::string RootUrl() const { return http_.Url("/"); }
    std::string UsersUrl() const { return http_.Url("/users/"); }
    std::string ConfigsUrl() const { return http_.Url("/configs/"); }
    std::string GeoUrl() const { return http_.Url("/geoip"); }

    // "users/<id>.json" or "configs/<key>.json": the body last stored, if any.
    std::optional<std::string> Record(const std::string& path) const;
    void SetRecord(const std::string& path, std::string body);

    // The answer of every database request from now on, before any check (0: the normal behaviour).
    void SetDatabaseStatus(int status, std::string body = {});
    void SetGiftAnswer(int status, std::string body);
    void SetGeoAnswer(int status, std::string body);

    std::vector<LoopbackRequest> Requests() const { return http_.Requests(); }
    LoopbackHttpServer& http() { return http_; }

    // True when the token is an HS256 token signed with `secret` holding the claim "uid" (written to *uid).
    static bool VerifyToken(const std::string& token, const std::string& secret, std::string* uid = nullptr);

private:
    LoopbackReply Database(const LoopbackRequest& request, const std::string& folder);

    std::string secret_;
    mutable std::mutex lock_;
    std::map<std::string, std::string> records_;
    int databaseStatus_ = 0;
    std::string databaseBody_;
    LoopbackReply gift_;
    LoopbackReply geo_;
    LoopbackHttpServer http_;
};

}  // namespace TestSupport
