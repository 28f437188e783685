#pragma once
// Reports a failed call to the hosted back end as the analytics event "Http_Error".
#include <string>

#include "framework/json/json_helper.hpp"

namespace HVFramework::Services::Http {

class HttpAnalystic {
public:
    HttpAnalystic() = delete;

    // `dictionary`: the failed answer's body as a JSON object, or null for none. The event's parameters
    // are its members unchanged plus "method"; the event is not one-time. Nothing happens without an
    // analytics manager.
    static void LogError(const std::string& method, const Utilities::JsonValue& dictionary);
};

}  // namespace HVFramework::Services::Http
