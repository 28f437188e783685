/*
 * Checks the exact bytes, content type, length, read mode and upload reports of the HTTP body
 * kinds: text, raw bytes, streams, URL-encoded forms and multipart bodies. The table-driven tests
 * build a body through a factory, compare its metadata, then drain it through
 * Core::RequestBodyWriter in Render and compare the result with a literal. The remaining tests
 * cover refusals: unsupported reads, a length that has gone stale, a part reused in a second form,
 * nested multipart and unusable boundaries. Some of these surface when the writer is constructed,
 * before a byte is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/network/byte_array_content.hpp"
#include "framework/network/form_url_encoded_content.hpp"
#include "framework/network/http_errors.hpp"
#include "framework/network/multipart_content.hpp"
#include "framework/network/request_body_writer.hpp"
#include "framework/network/stream_content.hpp"
#include "framework/network/string_content.hpp"
#include "tests/framework/http_test_helpers.hpp"

namespace {

using namespace HVFramework::Network::HttpClient;
using HttpTest::Bytes;

// The body as the client writes it, read in small pieces so the splitting is exercised too.
std::string Render(std::shared_ptr<IHttpContent> content, int blockSize = 10000,
                   std::vector<UploadStatusMessage>* reports = nullptr) {
    // The writer takes over this function's reference, so a caller that inspects the content
    // afterwards must keep its own shared_ptr, as the table-driven tests do.
    Core::RequestBodyWriter writer(std::move(content), blockSize);
    std::string out;
    // Seven is deliberately out of step with the block sizes used below (4 and 10000), so a read
    // and a report block need not end at the same byte.
    char buffer[7];
    for (;;) {
        std::size_t n = writer.Read(buffer, sizeof buffer, [&](const UploadStatusMessage& m) {
            // The message is copied into the caller's list, so it outlives the callback. Callers
            // that want only the bytes leave the pointer null and the reports are dropped.
            if (reports) reports->push_back(m);
        });
        if (n == 0) break;
        out.append(buffer, n);
    }
    // A zero-length read ends the loop, and Done must agree that the body is complete. An empty
    // body takes this path on the first read and yields an empty string.
    EXPECT_TRUE(writer.Done());
    return out;
}

std::shared_ptr<StringContent> Text(std::string text, std::string mediaType = "text/plain") {
    return std::make_shared<StringContent>(std::move(text), TextEncoding::Utf8, std::move(mediaType));
}

// One row of the body table. The body field holds the exact bytes expected and also supplies the
// expected length, so the two cannot disagree. The content is built by a function rather than
// stored, which delays construction until the loop has named the case.
struct BodyCase {
    const char* name;
    std::function<std::shared_ptr<IHttpContent>()> make;
    std::string body;
    std::string contentType;
    ContentReadAction readAction;
};

}  // namespace

TEST(HttpContents, EveryKindWritesExactlyItsBytesWithItsTypeAndLength) {
    // Expected bodies containing NUL are built with an explicit size, because a plain literal
    // would stop at the first zero byte. The surrogate pair row encodes U+1F3AF: subtracting
    // 0x10000 leaves 0xF3AF, whose top ten bits give D83C and low ten bits DFAF, written high byte
    // first. The ASCII row turns the two UTF-8 bytes of one character into a single question mark.
    const std::vector<BodyCase> cases = {
        {"utf-8 json text", [] { return Text("\xC3\xA9", "application/json"); }, "\xC3\xA9",
         "application/json; charset=utf-8", ContentReadAction::ByteArray},
        {"default text", [] { return std::make_shared<StringContent>("hi"); }, "hi", "text/plain; charset=utf-8",
         ContentReadAction::ByteArray},
        {"utf-16 text has no byte-order mark", [] { return std::make_shared<StringContent>("h\xC3\xA9", TextEncoding::Utf16); },
         std::string("h\0\xE9\0", 4), "text/plain; charset=utf-16", ContentReadAction::ByteArray},
        {"utf-16BE surrogate pair",
         [] { return std::make_shared<StringContent>("\xF0\x9F\x8E\xAF", TextEncoding::Utf16BE); },
         "\xD8\x3C\xDF\xAF", "text/plain; charset=utf-16BE", ContentReadAction::ByteArray},
        {"ascii replaces what it cannot hold", [] { return std::make_shared<StringContent>("h\xC3\xA9", TextEncoding::Ascii); },
         "h?", "text/plain; charset=us-ascii", ContentReadAction::ByteArray},
        {"latin-1", [] { return std::make_shared<StringContent>("h\xC3\xA9", TextEncoding::Latin1); }, "h\xE9",
         "text/plain; charset=iso-8859-1", ContentReadAction::ByteArray},
        {"bytes with the media type unchanged",
         [] { return std::make_shared<ByteArrayContent>(Bytes(std::string("\0\x01\xFF", 3)), "application/octet-stream"); },
         std::string("\0\x01\xFF", 3), "application/octet-stream", ContentReadAction::ByteArray},
        {"stream", [] { return std::make_shared<StreamContent>(std::make_shared<std::istringstream>("abc\ndef"), "x/y"); },
         "abc\ndef", "x/y", ContentReadAction::Stream},
        {"form pairs cannot be split by their values",
         [] {
             // A space becomes "+", so a literal "+" has to become %2B, and "&" and "=" inside
             // names or values are escaped to keep the pairs apart. The characters "*-._" pass
             // through while "~" becomes %7E. A pair with empty name and value still writes its
             // "=", hence the trailing "&=".
             return std::make_shared<FormUrlEncodedContent>(
                 FormUrlEncodedContent::NameValueCollection{{"a b", "c&d"}, {"e=f", "\xC3\xBC*-._~+"}, {"", ""}});
         },
         "a+b=c%26d&e%3Df=%C3%BC*-._%7E%2B&=", "application/x-www-form-urlencoded", ContentReadAction::ByteArray},
        {"empty form", [] { return std::make_shared<FormUrlEncodedContent>(FormUrlEncodedContent::NameValueCollection{}); },
         "", "application/x-www-form-urlencoded", ContentReadAction::ByteArray},
        {"multipart without parts", [] { return std::make_shared<MultipartContent>("b0", "mixed"); }, "--b0\r\n--b0--\r\n",
         "multipart/mixed; boundary=b0", ContentReadAction::Multi},
        {"multipart parts in order with their own headers",
         [] {
             // With no subtype given, the content type is multipart/form-data, yet this class adds
             // no Content-Disposition to its parts; the form-data rows below do get one.
             auto multipart = std::make_shared<MultipartContent>("XyZ");
             multipart->Add(Text("one"));
             auto raw = std::make_shared<ByteArrayContent>(Bytes("two"), "application/octet-stream");
             // A header added to the part itself is written after its Content-Type, inside that
             // part's header block.
             raw->Headers().Add("X-Part", "2");
             multipart->Add(raw);
             return multipart;
         },
         "--XyZ\r\nContent-Type: text/plain; charset=utf-8\r\n\r\none\r\n"
         "--XyZ\r\nContent-Type: application/octet-stream\r\nX-Part: 2\r\n\r\ntwo\r\n--XyZ--\r\n",
         "multipart/form-data; boundary=XyZ", ContentReadAction::Multi},
        {"form-data text part under a name",
         [] {
             auto form = std::make_shared<MultipartFormDataContent>("bnd");
             form->Add(Text("value"), "field");
             return form;
         },
         "--bnd\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data; name=\"field\"\r\n\r\n"
         "value\r\n--bnd--\r\n",
         "multipart/form-data; boundary=bnd", ContentReadAction::Multi},
        {"form-data parts without a name, and with a file name",
         [] {
             auto form = std::make_shared<MultipartFormDataContent>("bnd");
             // Without a name the part still gets "Content-Disposition: form-data", only with no
             // name parameter.
             form->Add(Text("a"));
             auto file = std::make_shared<StreamContent>(std::make_shared<std::istringstream>("PNG"), "image/png");
             form->Add(file, "picture", "me.png");
             return form;
         },
         "--bnd\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Disposition: form-data\r\n\r\na\r\n"
         "--bnd\r\nContent-Type: image/png\r\nContent-Disposition: form-data; name=\"picture\"; filename=\"me.png\"\r\n\r\n"
         "PNG\r\n--bnd--\r\n",
         "multipart/form-data; boundary=bnd", ContentReadAction::Multi},
        {"form-data names cannot end their quotes or start a header line",
         [] {
             auto form = std::make_shared<MultipartFormDataContent>("bnd");
             // The quote becomes %22 and CR LF becomes %0D%0A, so the file name stays on one
             // header line and "X-Injected" never starts a line of its own. The empty text also
             // shows an empty part: the blank line after the headers is followed directly by the
             // CR LF that closes the part.
             form->Add(Text(""), "a\"b", "x\r\nX-Injected: 1");
             return form;
         },
         "--bnd\r\nContent-Type: text/plain; charset=utf-8\r\n"
         "Content-Disposition: form-data; name=\"a%22b\"; filename=\"x%0D%0AX-Injected: 1\"\r\n\r\n\r\n--bnd--\r\n",
         "multipart/form-data; boundary=bnd", ContentReadAction::Multi},
    };
    for (auto& c : cases) {
        // Set before the factory runs, so a failure while building the content is also reported
        // under the case name.
        SCOPED_TRACE(c.name);
        auto content = c.make();
        EXPECT_EQ(content->GetContentType(), c.contentType);
        EXPECT_EQ(content->ContentReadAction(), c.readAction);
        // The length counts encoded bytes, not characters: the single character in the JSON row
        // has length 2. It is asked for before rendering, so a stream must know its length without
        // having been sent.
        EXPECT_EQ(content->GetContentLength(), static_cast<std::int64_t>(c.body.size()));
        EXPECT_EQ(Render(content), c.body);
    }
}

// Text, bytes and forms offer no stream, a stream offers no byte array, and multipart offers
// neither. The refusal is an exception rather than an empty result, so callers should choose the
// read by ContentReadAction.
TEST(HttpContents, ReadsAKindDoesNotOfferAreNotImplemented) {
    auto text = Text("a");
    auto bytes = std::make_shared<ByteArrayContent>(Bytes("a"), "x/y");
    auto form = std::make_shared<FormUrlEncodedContent>(FormUrlEncodedContent::NameValueCollection{{"a", "b"}});
    auto stream = std::make_shared<StreamContent>(std::make_shared<std::istringstream>("a"), "x/y");
    auto multipart = std::make_shared<MultipartContent>();
    EXPECT_THROW(text->ReadAsStream(), NotImplementedError);
    EXPECT_THROW(bytes->ReadAsStream(), NotImplementedError);
    EXPECT_THROW(form->ReadAsStream(), NotImplementedError);
    EXPECT_THROW(stream->ReadAsByteArray(), NotImplementedError);
    EXPECT_THROW(multipart->ReadAsByteArray(), NotImplementedError);
    EXPECT_THROW(multipart->ReadAsStream(), NotImplementedError);
}

TEST(HttpContents, AMultipartLengthIsKeptFromItsFirstReadingAndAStaleOneCannotBeSent) {
    auto form = std::make_shared<MultipartFormDataContent>("bnd");
    form->Add(Text("a"), "one");
    // Asking for the length fixes it. With one part it is 106 bytes: 97 for the part with its
    // delimiter, headers and line breaks, and 9 for "--bnd--" and its CR LF. The second part would
    // bring the real body to 203.
    auto first = form->GetContentLength();
    form->Add(Text("b"), "two");
    EXPECT_EQ(form->GetContentLength(), first);
    // Sending the kept length would cut the body short: the body refuses to be written.
    EXPECT_THROW(Core::RequestBodyWriter(form, 10000), HttpRequestException);
}

TEST(HttpContents, APartAlreadyInAFormCannotJoinASecondForm) {
    auto part = Text("a");
    MultipartFormDataContent first("b1"), second("b2");
    first.Add(part, "x");
    EXPECT_THROW(second.Add(part, "x"), std::invalid_argument);
    // The refused Add must leave the second form untouched, with no half-added part behind.
    EXPECT_EQ(second.Parts().size(), 0u);
}

TEST(HttpContents, AMultipartPartInsideAMultipartCannotBeWritten) {
    auto outer = std::make_shared<MultipartContent>("outer");
    // Adding the inner multipart is accepted; the refusal comes only when a writer is made for the
    // outer one.
    outer->Add(std::make_shared<MultipartContent>("inner"));
    EXPECT_THROW(Core::RequestBodyWriter(outer, 10000), NotImplementedError);
}

TEST(HttpContents, GeneratedBoundariesAreFreshLowerCaseGuidsAndBadOnesAreRefused) {
    MultipartContent a, b;
    // regex_match must cover the whole string, so extra characters around the GUID or upper-case
    // digits would fail.
    std::regex guid("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(a.Boundary(), guid)) << a.Boundary();
    EXPECT_NE(a.Boundary(), b.Boundary());
    EXPECT_EQ(a.GetContentType(), "multipart/form-data; boundary=" + a.Boundary());
    // The boundary is written unquoted into the Content-Type header and into each delimiter line,
    // so line breaks, quotes, a trailing space or an empty value would make it ambiguous. The last
    // entry is 71 characters long, one past the limit of 70 for multipart boundaries.
    for (const char* bad : {"", "ends with space ", "line\r\nbreak", "quote\"d",
                            "a-boundary-of-seventy-one-characters-which-is-one-more-than-allowed-xyz"})
        EXPECT_THROW(MultipartContent{std::string(bad)}, std::invalid_argument) << bad;
}

TEST(HttpContents, UploadReportsFollowEachBlockOfEachBodyAndMultipartEndsWithOneForTheClosingDelimiter) {
    // Expected figures of one report: the bytes counted for this round, and the running total up
    // to then.
    struct Step {
        std::int64_t thisRound, total;
    };
    struct ReportCase {
        const char* name;
        std::function<std::shared_ptr<IHttpContent>()> make;
        int blockSize;
        std::vector<Step> steps;
    };
    const std::vector<ReportCase> cases = {
        {"25000 bytes in blocks of 10000",
         [] { return std::make_shared<ByteArrayContent>(ByteArray(25000, 'x'), "x/y"); }, 10000,
         {{10000, 10000}, {10000, 20000}, {5000, 25000}}},
        {"a stream fills its blocks", [] {
             // Ten bytes in blocks of 4 give 4, 4 and 2. The reports follow the block size even
             // though Render reads with a 7-byte buffer.
             return std::make_shared<StreamContent>(std::make_shared<std::istringstream>(std::string(10, 's')), "x/y");
         }, 4, {{4, 4}, {4, 8}, {2, 10}}},
        {"an empty body reports nothing", [] { return Text(""); }, 4, {}},
        {"multipart: each part's body in blocks, delimiters counted in the totals",
         [] {
             auto form = std::make_shared<MultipartContent>("b", "mixed");
             form->Add(std::make_shared<ByteArrayContent>(Bytes("12345"), "t"));  // header "Content-Type: t"
             // The empty second part produces no report of its own; its delimiter and headers show
             // up only in the last total. That total is 64, the full length, while the rounds add
             // up to 4 + 1 + 11 = 16, so rounds must not be summed to get multipart progress.
             form->Add(std::make_shared<ByteArrayContent>(ByteArray{}, "t"));
             return form;
         },
         4,
         // "--b\r\n"(5) + "Content-Type: t\r\n\r\n"(19) + 4 = 28; +1 = 29; then "\r\n" and the empty part's 24
         // bytes; its CR LF; "--b--\r\n"; the last report counts the closing delimiter and two line breaks.
         {{4, 28}, {1, 29}, {7 + 4, 5 + 19 + 5 + 2 + 5 + 19 + 0 + 2 + 7}}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto content = c.make();
        std::vector<UploadStatusMessage> reports;
        std::string body = Render(content, c.blockSize, &reports);
        // This has to be an ASSERT, because the loop below indexes the expected steps by report
        // number and would run past their end if there were more reports than steps.
        ASSERT_EQ(reports.size(), c.steps.size());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            // Each report carries the length of the whole body, so progress can be worked out from
            // any single message.
            EXPECT_EQ(reports[i].ContentLength(), content->GetContentLength()) << i;
            EXPECT_EQ(reports[i].ContentUploadedThisRound(), c.steps[i].thisRound) << i;
            EXPECT_EQ(reports[i].TotalContentUploaded(), c.steps[i].total) << i;
        }
        EXPECT_EQ(static_cast<std::int64_t>(body.size()), content->GetContentLength());
    }
}
