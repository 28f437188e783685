#pragma once
// HVFramework::Services::SocialNetworking::Request: one app request received from a friend (an ask or a
// gift), as the gifts manager keeps and saves it. The fields, in this order, are its saved JSON form.
#include <string>

#include "framework/system/date_time.hpp"
#include "services/facebook/request_type.hpp"

namespace HVFramework::Services::SocialNetworking {

struct Request {
    std::string Id;        // the request's object id at the service (deleting it needs it)
    std::string fromId;    // the sender's user id
    std::string fromName;  // the sender's display name
    std::string _createdTime;  // see createdTime()
    RequestType requesType = RequestType::AskForDiamonds;
    std::string message;

    // The creation time read from `_createdTime`: the current UTC time when the text is empty or does not
    // read as a date (the latter with a warning). A service time with a zone offset reads as local time.
    System::DateTime createdTime() const;
    // Stores the value's round-trip text.
    void SetCreatedTime(System::DateTime value);
    bool IsAskfor() const { return IsAskKind(requesType); }

    bool operator==(const Request&) const = default;
};

// Reads a date-time text of the service or of a saved record: the round-trip form, or the service's
// "YYYY-MM-DDTHH:MM:SS+hhmm" (an offset gives the same instant as local time). None for any other text.
std::optional<System::DateTime> ParseRequestTime(const std::string& text);

}  // namespace HVFramework::Services::SocialNetworking
