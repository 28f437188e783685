/*
 * Sends save documents to a test database over HTTP and reads them back through the cloud save
 * manager. Each call's callback fills a shared `Answer`; a test steps the engine until the answer
 * has come, then compares it with the stored record and the requests the server saw. The tests
 * cover the round trip, calls refused before anything is sent, server errors, and stored bodies
 * that hold no usable document. The credentials and the server's status are shared by the cases of
 * a loop, so loops that vary them set them again for each case.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/save/save_document.hpp"
#include "framework/services/cloud_save/cloud_save_manager.hpp"
#include "framework/services/http/hosted_database.hpp"
#include "tests/framework/save_test_support.hpp"
#include "tests/support/hosted_database_fixture.hpp"
#include "tests/support/log_capture.hpp"

namespace {

using HVFramework::Core::SaveDocument;
using HVFramework::Core::SaveDocumentPtr;
using HVFramework::Core::SaveObject;
using HVFramework::Services::CloudSave::CloudSaveManager;
using TestSupport::HostedDatabaseServer;

// Counts the calls instead of keeping a flag, so a callback raised twice shows up. The document is
// filled by downloads alone and stays null for uploads.
struct Answer {
    int calls = 0;
    bool success = false;
    std::string message;
    SaveDocumentPtr document;
};

class CloudSaveTest : public TestSupport::HostedDatabaseTest {
protected:
    std::shared_ptr<Answer> Upload(const std::string& id, const SaveDocumentPtr& document) {
        auto answer = std::make_shared<Answer>();
        // The callback holds its own share of the answer, so a late reply still has a place to
        // write after the test has let go of it.
        CloudSaveManager::UploadToClound(id, document, [answer](bool success, const std::string& message) {
            ++answer->calls;
            answer->success = success;
            answer->message = message;
        });
        return answer;
    }
    std::shared_ptr<Answer> Download(const std::string& id) {
        auto answer = std::make_shared<Answer>();
        // The document is moved into the answer, and a null one is kept as it is: that is how a
        // download without a backup shows.
        CloudSaveManager::SyncFromCloud(id, [answer](bool success, const std::string& message, SaveDocumentPtr doc) {
            ++answer->calls;
            answer->success = success;
            answer->message = message;
            answer->document = std::move(doc);
        });
        return answer;
    }
    // Returns false when no answer came while stepping, so callers assert on it before they read
    // the other fields.
    bool Done(const std::shared_ptr<Answer>& answer) {
        return PlayUntil([&] { return answer->calls > 0; });
    }
    // Builds a new but equal document on each call, so a test can compare a download with a second
    // sample by content.
    static SaveDocumentPtr Sample() { return std::make_shared<SaveDocument>(7, SaveTestSupport::SampleTree(3)); }
};

TEST_F(CloudSaveTest, UploadThenDownloadGivesTheSameDocumentAndBothCarryTheToken) {
    SaveDocumentPtr document = Sample();
    auto up = Upload("player_42", document);
    ASSERT_TRUE(Done(up));
    EXPECT_TRUE(up->success);
    EXPECT_EQ(up->message, "");
    // The record is an object with one member, "data", which holds the compressed text; the
    // download below must turn that text back into an equal document.
    EXPECT_EQ(database.Record("users/player_42.json"), "{\"data\":\"" + document->ToCompressedBase64String() + "\"}");

    auto down = Download("player_42");
    ASSERT_TRUE(Done(down));
    EXPECT_TRUE(down->success);
    EXPECT_EQ(down->message, "");
    EXPECT_TRUE(SaveTestSupport::SameDocument(down->document, *document));

    // The server keeps requests in the order of arrival: the upload is entry 0 and the download
    // entry 1.
    auto requests = database.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "PUT");
    EXPECT_EQ(requests[1].method, "GET");
    EXPECT_EQ(*requests[0].Header("Content-Type"), "application/json; charset=utf-8");
    for (const auto& request : requests) {
        EXPECT_EQ(request.path, "/users/player_42.json");
        ASSERT_NE(request.Param("auth"), nullptr);
        std::string uid;
        // Checks the token against the secret and takes the user id out of it, so a token signed
        // for another identity fails on the next line.
        EXPECT_TRUE(HostedDatabaseServer::VerifyToken(*request.Param("auth"), kSecret, &uid));
        EXPECT_EQ(uid, kIdentity);
    }
    // Counted at the end, so a second answer to the upload that came while the download was
    // running would be seen.
    EXPECT_EQ(up->calls, 1);
    EXPECT_EQ(down->calls, 1);
}

TEST_F(CloudSaveTest, AnIdWithBlanksAroundItIsTheSameRecordBothWays) {
    auto up = Upload("  p7 \t", Sample());
    ASSERT_TRUE(Done(up));
    EXPECT_TRUE(up->success);
    // Blanks and tabs at the ends are cut before the path is made, so "  p7 " and " p7 " meet in
    // one record. A blank inside an id is refused instead.
    EXPECT_TRUE(database.Record("users/p7.json").has_value());
    auto down = Download(" p7 ");
    ASSERT_TRUE(Done(down));
    EXPECT_TRUE(SaveTestSupport::SameDocument(down->document, *Sample()));
}

TEST_F(CloudSaveTest, RefusedCallsAnswerAtOnceAndSendNothing) {
    struct Case {
        const char* name;
        bool upload;
        std::string id;
        bool withDocument;
        bool network;
        std::string secret;
        std::string identity;
        const char* message;
        const char* warning;
    };
    // One character above the longest id allowed, the smallest length that must be refused.
    const std::string longId(HVFramework::Services::Http::HostedDatabase::kMaxIdLength + 1, 'a');
    // Each case spoils one condition and leaves the others good, so its message belongs to that
    // check. Uploads and downloads word a bad id differently, but share the text for missing
    // credentials.
    const std::vector<Case> cases = {
        {"upload with an empty id", true, "", true, true, kSecret, kIdentity, "Invaild parameters", nullptr},
        {"upload of blanks only", true, "   ", true, true, kSecret, kIdentity, "Invaild parameters", nullptr},
        {"upload without a document", true, "p1", false, true, kSecret, kIdentity, "Invaild parameters", nullptr},
        {"upload with a path in the id", true, "../configs/x", true, true, kSecret, kIdentity, "Invaild parameters", nullptr},
        {"upload with a query in the id", true, "p1.json?x=", true, true, kSecret, kIdentity, "Invaild parameters", nullptr},
        {"upload with a too long id", true, longId, true, true, kSecret, kIdentity, "Invaild parameters", nullptr},
        {"upload without a secret", true, "p1", true, true, "", kIdentity, "Database access is not configured.",
         "no database secret"},
        {"upload without an identity", true, "p1", true, true, kSecret, "", "Database access is not configured.",
         "no service identity"},
        {"download with an empty id", false, "", true, true, kSecret, kIdentity, "Invalid user.", nullptr},
        {"download with a slash in the id", false, "a/b", true, true, kSecret, kIdentity, "Invalid user.", nullptr},
        {"download with a blank inside the id", false, "a b", true, true, kSecret, kIdentity, "Invalid user.", nullptr},
        {"download without network", false, "p1", true, false, kSecret, kIdentity, "Network error.", nullptr},
        {"download without a secret", false, "p1", true, true, "", kIdentity, "Database access is not configured.",
         "no database secret"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Credentials and reachability outlive a case, so both are set every time; otherwise a
        // case would inherit what the one before it spoiled.
        UseCredentials(c.secret, c.identity);
        Engine::Application::set_internetReachability(c.network ? Engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                                 : Engine::NetworkReachability::NotReachable);
        if (c.warning) TestSupport::ExpectWarning(c.warning);
        auto answer = c.upload ? Upload(c.id, c.withDocument ? Sample() : nullptr) : Download(c.id);
        EXPECT_EQ(answer->calls, 1);  // before any frame
        EXPECT_FALSE(answer->success);
        EXPECT_EQ(answer->message, c.message);
        EXPECT_EQ(answer->document, nullptr);
        // One more frame shows that the immediate answer is not followed by a second one.
        Engine::Step(TestSupport::Driver::kFrame);
        EXPECT_EQ(answer->calls, 1);
    }
    // Checked once after the loop, as a request sent by any of the cases would remain in the list.
    EXPECT_TRUE(database.Requests().empty());
}

TEST_F(CloudSaveTest, ADocumentWithoutACompressedFormIsNotUploaded) {
    auto loop = std::make_shared<SaveObject>();
    // An object that contains itself has no finite written form, which makes the compression fail.
    loop->Set("self", loop);
    // Two errors are expected for one failure: the first from writing the document, the second
    // from the upload that got no text.
    TestSupport::ExpectError("Writing compressed save data failed:");
    TestSupport::ExpectError("CloudSave: the save document gives no compressed form");
    auto answer = Upload("p1", std::make_shared<SaveDocument>(1, loop));
    // Breaks the cycle of shared pointers, which would otherwise keep the object alive. It must
    // wait until the upload has tried to write the document.
    loop->Set("self", nullptr);
    EXPECT_EQ(answer->calls, 1);
    EXPECT_FALSE(answer->success);
    EXPECT_EQ(answer->message, "Empty backup.");
    EXPECT_TRUE(database.Requests().empty());
}

TEST_F(CloudSaveTest, UploadAnswersFollowTheStatus) {
    struct Case {
        const char* name;
        int status;  // 0: the stand-in checks the token
        std::string clientSecret;
        bool success;
    };
    const std::vector<Case> cases = {
        {"accepted", 0, kSecret, true},
        {"token signed with another secret", 0, "another-secret", false},
        {"refused by the database", 401, kSecret, false},
        {"server failure", 500, kSecret, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A status other than 0 is sent whatever the token is, so the 401 and 500 cases fail even
        // with the right secret.
        database.SetDatabaseStatus(c.status, c.status ? "{\"error\":\"no\"}" : "");
        UseCredentials(c.clientSecret, kIdentity);
        // The request list grows over the cases, so each one compares with its own start: exactly
        // one request, with no retry after a failure.
        auto before = database.Requests().size();
        auto answer = Upload("p1", Sample());
        ASSERT_TRUE(Done(answer));
        EXPECT_EQ(answer->success, c.success);
        // The message stays empty even for a refused upload; only the flag tells the outcome.
        EXPECT_EQ(answer->message, "");
        EXPECT_EQ(database.Requests().size(), before + 1);
    }
}

TEST_F(CloudSaveTest, DownloadReadsEveryKindOfStoredBody) {
    struct Case {
        const char* name;
        std::string body;
        bool success;
        const char* message;
        const char* warning;
    };
    // The first four bodies hold no backup and count as success. The others hold something
    // unreadable and fail, each with its own warning. The last body is 11 bytes above the limit:
    // the filler alone reaches it, and the JSON around it adds the rest.
    const std::vector<Case> cases = {
        {"a record never written", "null", true, "", nullptr},
        {"an empty record", "{}", true, "", nullptr},
        {"a list", "[1,2]", true, "", nullptr},
        {"an empty body", "", true, "", nullptr},
        {"data that is no compressed form", "{\"data\":\"bm90IGd6aXA=\"}", false, "Corrupt backup.",
         "Reading data from compress exception:"},
        {"data that is not a text", "{\"data\":5}", false, "Corrupt backup.", "\"data\" is not a text"},
        {"a body that is not JSON", "<html>busy</html>", false, "Unreadable reply.", "the backup reply is not JSON"},
        {"a body above the limit", "{\"data\":\"" + std::string(HVFramework::Services::Http::HostedDatabase::kMaxReplyBytes, 'A') + "\"}",
         false, "Reply too large.", "above the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        database.SetRecord("users/p1.json", c.body);
        if (c.warning) TestSupport::ExpectWarning(c.warning);
        auto answer = Download("p1");
        ASSERT_TRUE(Done(answer));
        EXPECT_EQ(answer->success, c.success);
        EXPECT_EQ(answer->message, c.message);
        // No case gives a document, not even a successful one, so a caller must test the pointer
        // as well as the flag.
        EXPECT_EQ(answer->document, nullptr);
    }
}

TEST_F(CloudSaveTest, ADownloadAnsweredWithAnErrorStatusFailsWithTheEmptyText) {
    database.SetDatabaseStatus(503, "busy");
    auto answer = Download("p1");
    ASSERT_TRUE(Done(answer));
    EXPECT_FALSE(answer->success);
    // The server's own text, "busy", is not passed on as the message.
    EXPECT_EQ(answer->message, "");
    EXPECT_EQ(answer->document, nullptr);
}

TEST_F(CloudSaveTest, AFailureMessageNeverHoldsTheToken) {
    // The client refuses an address with a blank and quotes the whole address, query included, in its
    // failure message.
    UseSection("CloudSave", {{"ServerURL", database.RootUrl() + "bad folder/"}});
    auto answer = Download("p1");
    ASSERT_TRUE(Done(answer));
    EXPECT_FALSE(answer->success);
    // Finding the masked parameter proves that the address was quoted at all; without it, the next
    // check would also pass on a message that left the address out.
    EXPECT_NE(answer->message.find("auth=***"), std::string::npos) << answer->message;
    EXPECT_EQ(answer->message.find("eyJ"), std::string::npos) << answer->message;
    // The address was refused in the client, so no request reached the server.
    EXPECT_TRUE(database.Requests().empty());
}

}  // namespace
