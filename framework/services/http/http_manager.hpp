#pragma once
// The manager of the two small back-end calls besides cloud save: the user record written to the hosted
// database and the gift notice sent to the cloud function that announces a gift to its recipient. Placed
// by the scene's author (one instance, kept across scene loads).
//
// Authored fields: "_databaseServerURL" (root of the database, ending in "/"), "_functionsServerURL"
// (base of the cloud functions, ending in "/"), "_timeOut" (ms, the user-record write; 5000).
//
// Both report through the callback on the main thread, with the answer's success; a failure is also
// reported as one "Http_Error" analytics event. Requests already started finish and report even when the
// manager is destroyed meanwhile (they hold copies of the settings, never the manager).
#include <functional>
#include <string>

#include "framework/core/singleton.hpp"
#include "framework/json/json_helper.hpp"

namespace HVFramework::Services::Http {

class HttpManager : public Core::Manager<HttpManager> {
public:
    using Callback = std::function<void(bool success)>;

    static constexpr int kDefaultTimeOut = 5000;  // ms

    // `user`: a JSON object holding "Id" (a text, or a number written as its JSON text). The whole
    // object is PUT as the record "users/<Id>.json" with the access token. Refused at once (callback
    // false, nothing sent, no analytics event) when "Id" is missing, is not a record id, or the database
    // credentials are not set.
    void SetUser(const Utilities::JsonValue& user, Callback callback);
    // POSTs {"userId", "from", "giftType"} to "<functions>SendGiftNotification" (no token, the client's
    // default time-out).
    void SendGiftNotification(const std::string& toId, const std::string& fromName, const std::string& giftType,
                              Callback callback);

    const std::string& databaseServerURL() const { return _databaseServerURL; }
    void set_databaseServerURL(std::string url) { _databaseServerURL = std::move(url); }
    const std::string& functionsServerURL() const { return _functionsServerURL; }
    void set_functionsServerURL(std::string url) { _functionsServerURL = std::move(url); }
    int timeOut() const { return _timeOut; }
    void set_timeOut(int ms) { _timeOut = ms; }

    static void Reflect(auto& t) {
        t.Field("_databaseServerURL", &HttpManager::_databaseServerURL)
            .Field("_functionsServerURL", &HttpManager::_functionsServerURL)
            .Field("_timeOut", &HttpManager::_timeOut);
    }

private:
    std::string _databaseServerURL;
    std::string _functionsServerURL;
    int _timeOut = kDefaultTimeOut;
};

}  // namespace HVFramework::Services::Http
