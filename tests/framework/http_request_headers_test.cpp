#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/network/request_builder.hpp"

using namespace HVFramework::Network::HttpClient;

// The header lines as libcurl receives them. The loopback server's parser drops headers whose value is
// empty, so whether an empty header goes out or is left out is checked here, at the last step before
// the wire.
TEST(HttpRequestHeaders, AnEmptyValueIsSentAsAnEmptyHeaderUnlessItMeansNoSuchHeader) {
    struct Case {
        const char* name;
        std::function<void(Core::RequestSettings&)> setup;
        bool hasBody;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"a custom header", [](Core::RequestSettings& s) { s.customHeaders.Set("X-Empty", ""); }, false, {"X-Empty;"}},
        {"a standard header added by its name", [](Core::RequestSettings& s) { s.headers[HttpRequestHeader::Pragma] = ""; },
         false, {"Pragma;"}},
        {"values are sent as given", [](Core::RequestSettings& s) { s.customHeaders.Set("X-Key", "k 1"); }, false,
         {"X-Key: k 1"}},
        {"an empty Accept asks for no Accept header", [](Core::RequestSettings& s) { s.headers[HttpRequestHeader::Accept] = ""; },
         false, {"Accept:"}},
        {"an empty User-Agent asks for none",
         [](Core::RequestSettings& s) { s.headers[HttpRequestHeader::UserAgent] = ""; }, false, {"User-Agent:"}},
        {"a body suppresses the wait for an interim answer", [](Core::RequestSettings&) {}, true, {"Expect:"}},
        {"a connection not kept is closed", [](Core::RequestSettings& s) { s.keepAlive = false; }, false,
         {"Connection: close"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Core::RequestSettings settings;
        c.setup(settings);
        std::vector<std::string> lines;
        for (auto& line : Core::BuildRequestHeaders(settings, c.hasBody)) lines.push_back(Core::CurlHeaderLine(line));
        EXPECT_EQ(lines, c.lines);
    }
}
