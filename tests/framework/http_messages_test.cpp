#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/network/http_errors.hpp"
#include "framework/network/http_response_message.hpp"
#include "framework/network/text_encoding.hpp"
#include "framework/network/upload_status_message.hpp"

using namespace HVFramework::Network::HttpClient;

TEST(HttpMessages, AnErrorWithoutAResponseTakesItsStatusFromTheMessage) {
    struct Case {
        std::string message;
        int status;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"The remote server returned an error: (404) Not Found.", 404, "Not Found."},
        {"The remote server returned an error: (503) Server Unavailable", 503, "Server Unavailable"},
        {"The remote server returned an error: (abc) Odd", 500, "Odd"},
        {"The remote server returned an error: nothing in brackets", 500, "Unknown"},
        {"Failed to connect to 127.0.0.1 port 9: Connection refused", 500, "Unknown"},
        {"", 500, "Unknown"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.message);
        auto status = ErrorStatusFromMessage(c.message);
        EXPECT_EQ(status.statusCode, c.status);
        EXPECT_EQ(status.reasonPhrase, c.reason);
    }
}

TEST(HttpMessages, PercentagesTruncateAndAnUnknownOrEmptyLengthCountsAsComplete) {
    struct Case {
        std::int64_t length, done;
        int percent;
    };
    for (auto c : std::vector<Case>{{3, 1, 33}, {3, 2, 66}, {10, 10, 100}, {0, 0, 100}, {-1, 500, 100},
                                    {8000000000LL, 4000000000LL, 50}}) {
        HttpResponseMessage<std::string> response;
        response.SetContentLength(c.length);
        response.SetTotalContentRead(c.done);
        EXPECT_EQ(response.PercentageComplete(), c.percent) << c.length << " " << c.done;
        EXPECT_EQ(UploadStatusMessage(c.length, c.done, 0).PercentageComplete(), c.percent) << c.length << " " << c.done;
    }
}

TEST(HttpMessages, OnlyStatusesFrom200To299AreSuccesses) {
    for (auto [status, success] : std::vector<std::pair<int, bool>>{{199, false}, {200, true}, {204, true},
                                                                     {299, true}, {300, false}, {404, false}, {0, false}}) {
        HttpResponseMessage<std::string> response;
        response.SetStatusCode(status);
        EXPECT_EQ(response.IsSuccessStatusCode(), success) << status;
    }
}

TEST(HttpMessages, ResponseTextIsUtf8UnlessAByteOrderMarkNamesAnotherEncoding) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"plain utf-8", "h\xC3\xA9", "h\xC3\xA9"},
        {"utf-8 mark dropped", "\xEF\xBB\xBFhi", "hi"},
        {"utf-16 little-endian", std::string("\xFF\xFEh\0\xE9\0", 6), "h\xC3\xA9"},
        {"utf-16 big-endian surrogate pair", std::string("\xFE\xFF\xD8\x3C\xDF\xAF", 6), "\xF0\x9F\x8E\xAF"},
        {"utf-32 little-endian", std::string("\xFF\xFE\0\0A\0\0\0", 8), "A"},
        {"a stray byte reads as U+FFFD", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
        {"a cut sequence reads as U+FFFD", "a\xE2\x82", "a\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"an overlong form reads as U+FFFD", "\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeResponseText(reinterpret_cast<const std::uint8_t*>(c.bytes.data()), c.bytes.size()), c.text);
    }
}
