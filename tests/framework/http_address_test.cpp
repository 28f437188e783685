#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/network/address_normalizer.hpp"
#include "framework/network/http_client.hpp"
#include "tests/framework/http_test_helpers.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace {

using HVFramework::Network::HttpClient::Core::NormalizeAddress;

std::string Refusal(const std::string& address) {
    try {
        NormalizeAddress(address);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "(accepted)";
}

}  // namespace

TEST(HttpAddressTest, EveryByteOutsideTheUnreservedAndReservedSetsIsPercentEncodedAndEscapesAreKept) {
    struct Case {
        const char* given;
        const char* sent;
    };
    const std::vector<Case> cases = {
        {"http://example.org/plain/path?a=1&b=2#top", "http://example.org/plain/path?a=1&b=2#top"},
        {"http://example.org/search?q=\xC3\xBC", "http://example.org/search?q=%C3%BC"},
        {"http://example.org/\xC3\xA9t\xC3\xA9/k\xC3\xB8ln", "http://example.org/%C3%A9t%C3%A9/k%C3%B8ln"},
        {"https://example.org/p#\xE2\x9C\x93", "https://example.org/p#%E2%9C%93"},
        {"http://example.org/r:@!$&'()*+,;=/x?k=[v]/?", "http://example.org/r:@!$&'()*+,;=/x?k=[v]/?"},
        {"http://example.org/-._~", "http://example.org/-._~"},
        {"http://example.org/a%2Fb?q=%c3%bc", "http://example.org/a%2Fb?q=%c3%bc"},
        {"http://example.org/100%?x=%zz&y=%4", "http://example.org/100%25?x=%25zz&y=%254"},
        {"http://example.org/\"<>\\^`{|}", "http://example.org/%22%3C%3E%5C%5E%60%7B%7C%7D"},
        {"HTTPS://Example.ORG:8443", "https://example.org:8443"},
        {"http://127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
        {"http://[::1]:8080/x", "http://[::1]:8080/x"},
        {"http://user:p\xC3\xA4ss@example.org/", "http://user:p%C3%A4ss@example.org/"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(NormalizeAddress(c.given), c.sent);
        EXPECT_EQ(NormalizeAddress(NormalizeAddress(c.given)), c.sent) << "encoding twice changes nothing";
    }
}

TEST(HttpAddressTest, AddressesTheClientCannotSendAreRefusedWithAMessageNamingThem) {
    struct Case {
        std::string given;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"http://example.org/a b", "The address \"http://example.org/a b\" holds a space or a control character"},
        {"http://example.org/a\r\nX-Admin: 1",
         "The address \"http://example.org/a%0D%0AX-Admin: 1\" holds a space or a control character"},
        {"http://example.org/\t", "The address \"http://example.org/%09\" holds a space or a control character"},
        {"ftp://example.org/file", "The address \"ftp://example.org/file\" is not an absolute http or https address"},
        {"file:///etc/passwd", "The address \"file:///etc/passwd\" is not an absolute http or https address"},
        {"example.org/x", "The address \"example.org/x\" is not an absolute http or https address"},
        {"http:/example.org", "The address \"http:/example.org\" is not an absolute http or https address"},
        {"http:///path", "The address \"http:///path\" has no host name or IP address the client can use"},
        {"http://exa mple.org", "The address \"http://exa mple.org\" holds a space or a control character"},
        {"http://b\xC3\xBC\x63her.example/", "The address \"http://b\xC3\xBC\x63her.example/\" has no host name or IP address the client can use"},
        {"http://example.org:80a/", "The address \"http://example.org:80a/\" has a port that is not a number"},
        {"http://example.org:/", "The address \"http://example.org:/\" has a port that is not a number"},
        {"http://user:secret@example.org/a b", "The address \"http://user:***@example.org/a b\" holds a space or a control character"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(Refusal(c.given), c.message);
    }
}

class HttpAddressWireTest : public TestSupport::EngineTest {};

TEST_F(HttpAddressWireTest, TheRequestLineCarriesTheEncodedAddressAndARefusedOneIsNeverSent) {
    namespace Http = HVFramework::Network::HttpClient;
    TestSupport::LoopbackHttpServer server;
    server.AnswerStatus("GET", ".*", 200, "ok");
    server.Start();
    Http::HttpClient client;
    auto sent = std::make_shared<HttpTest::Recorder>();
    auto refused = std::make_shared<HttpTest::Recorder>();
    client.GetString(server.Url("/caf\xC3\xA9/a%2Fb?q=\xC3\xBC&r=[1]"), HttpTest::OnText(sent));
    client.GetString(server.Url("/a b"), HttpTest::OnText(refused));
    ASSERT_TRUE(HttpTest::DrainUntil([&] { return sent->responses() == 1 && refused->responses() == 1; }));
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].target, "/caf%C3%A9/a%2Fb?q=%C3%BC&r=[1]");
    ASSERT_NE(sent->texts[0].OriginalRequest(), nullptr);
    EXPECT_EQ(sent->texts[0].OriginalRequest()->uri, server.Url("/caf%C3%A9/a%2Fb?q=%C3%BC&r=[1]"));
    EXPECT_EQ(refused->texts[0].StatusCode(), 0);
    ASSERT_NE(refused->texts[0].Exception(), nullptr);
    EXPECT_EQ(std::string(refused->texts[0].Exception()->what()),
              "The address \"" + server.Url("/a b") + "\" holds a space or a control character");
    server.Stop();
}
