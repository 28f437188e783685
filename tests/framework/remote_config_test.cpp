/*
 * Starts the remote configuration service on a data folder, against a loopback server, and checks
 * what Get answers, what the enciphered cache holds and what is logged. Creating the service reads
 * the cache; fetched sections are then laid over the cached ones by key, the result is saved and
 * Changed is raised, while Initialized comes whether or not the fetch worked. The main fixture
 * counts both events, and its NextRun swaps the engine while the folder, server and settings
 * source stay, so one run's cache feeds the next. Settings and server answer have to be in place
 * before the service is created.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/content_source.hpp"
#include "engine/content/memory_source.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "framework/app/app_framework.hpp"
#include "framework/crypto/save_file.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/services/remote_config/remote_config_data.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/loopback_http_server.hpp"

namespace RemoteConfigTests {

// Settings records as modules declare them: absent members keep these defaults.
struct QualityRecord {
    int level = 1;
    std::string name = "default";
    bool operator==(const QualityRecord&) const = default;
};
// The functions this macro defines are found by argument-dependent lookup, so it has to stand in
// the record's own namespace. That namespace is named, not anonymous, and its name appears in the
// error texts expected further down.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QualityRecord, level, name)

struct ParentalRecord {
    int age = 0;
    bool gate = false;
    bool operator==(const ParentalRecord&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ParentalRecord, age, gate)

// Two modules that read one key with records of their own.
struct StoreOffer {
    int price = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StoreOffer, price)
struct TournamentOffer {
    std::string title = "none";
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TournamentOffer, title)

}  // namespace RemoteConfigTests

namespace {

using namespace RemoteConfigTests;
using namespace std::chrono_literals;
using HVFramework::Core::SaveFile;
using HVFramework::Services::RemoteConfig;
using HVFramework::Services::RemoteConfigData;
namespace fs = std::filesystem;

const std::string kPassword = "pw-Cache-0451";
const std::string kSaltHex = "0a1b2c3d4e5f6071";
// The same eight bytes as kSaltHex, in the form SaveFile takes. The two must change together, or
// the tests could not read the service's cache.
const SaveFile::Salt kSalt = {0x0a, 0x1b, 0x2c, 0x3d, 0x4e, 0x5f, 0x60, 0x71};
// Both fallbacks differ from their record's own defaults in every member, so a result shows where
// it came from: a section {"level": 2} reads as {2, "default"}, while a section that is absent
// gives {7, "built-in"}.
const QualityRecord kQualityDefault{7, "built-in"};
const ParentalRecord kParentalDefault{99, true};

std::vector<uint8_t> Bytes(const fs::path& path) {
    // A file that cannot be opened reads as empty, so comparing bytes before and after means
    // something only if the file was there the first time.
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

int CountLines(const std::string& text) {
    int n = 0;
    for (const auto& e : TestSupport::LogCapture::Get().entries())
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

// A run of the game on a data folder of its own, with the remote configuration's settings asset
// served from memory in front of the shipped one, and a loopback configuration server.
class RemoteConfigTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.Start();
        // The address is taken after the server has started, and the event counters are hooked up
        // last but still before a test creates the service, so no event slips by.
        UseSettings(server.Url("/configs.json"));
        Watch();
    }
    void TearDown() override {
        // The delegate is static and outlives the run; left set, it would send later tests to the
        // test address.
        HVFramework::Framework::AppFramework::DemoDelegate = nullptr;
        server.Stop();
        EngineTest::TearDown();
    }

    void UseSettings(const std::string& url, const std::string& secret = kPassword, const std::string& salt = kSaltHex,
                     const std::string& testUrl = "") {
        nlohmann::json asset = {{"type", "HVFramework.Services.RemoteConfigData"},
                                {"fields",
                                 {{"_configFileName", "config.bin"},
                                  {"_configSecret", secret},
                                  {"_configSalt", salt},
                                  {"_serverURL", url},
                                  {"_serverURLTest", testUrl}}}};
        // Each call puts its asset at the same path. RemoteConfigData keeps the asset once loaded,
        // so settings have to be changed before the run first asks for them.
        settings->Set("resources/RemoteConfigData.json", asset.dump());
        Engine::Content::AddSource(settings, 1);
    }
    void Serve(const std::string& body, int status = 200) {
        server.AnswerStatus("GET", "/configs.json", status, body, "application/json");
    }

    // Ends this run and starts the next on the same data folder, as a new start of the game would.
    void NextRun() {
        // Reset ends the listeners and the service, so the settings source and the subscriptions
        // are put back below. Creating the service is left to the test, which can first change the
        // settings or the cache file.
        Engine::Reset();
        Engine::Settings s;
        s.contentFolder = KESTROVA_CONTENT_DIR;
        s.persistentFolder = dataDir().string();
        s.seed = 12345;
        Engine::Initialize(s);
        Engine::Content::AddSource(settings, 1);
        Watch();
    }
    void Watch() {
        changed = initialized = 0;
        changedConnection = RemoteConfig::Changed().Subscribe([this] { ++changed; });
        initializedConnection = RemoteConfig::Initialized().Subscribe([this] { ++initialized; });
    }
    // Plays frames until the service has raised Initialized (the fetch answer comes from a worker thread).
    bool StepUntilInitialized(std::chrono::milliseconds limit = 10s) {
        // The limit is in real time, since stepped frames do not wait for the clock; the 1 ms
        // sleep leaves room for the worker. If Initialized has already been counted, this returns
        // at once without playing a frame.
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (initialized == 0) {
            Engine::Step(TestSupport::Driver::kFrame);
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (initialized == 0) std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // One whole start: create the service, play until the fetch has ended.
    void StartAndFetch() {
        RemoteConfig::Initialize();
        ASSERT_TRUE(StepUntilInitialized());
    }
    // Valid only between the service's creation and the next Reset: without a service Instance is
    // null, and this dereferences it.
    RemoteConfig& Service() { return *HVFramework::Core::Singleton<RemoteConfig>::Instance(); }

    fs::path CachePath() const { return dataDir() / "config.bin"; }
    SaveFile Cache() const { return SaveFile("config.bin", dataDir().string(), kSalt); }
    std::string CacheText() const {
        std::string error;
        // Read runs before the argument of value_or is built, an order C++17 fixes for chained
        // calls, so a failed read shows its reason in the test's output.
        return Cache().Read(kPassword, error).value_or("<unreadable: " + error + ">");
    }

    // A first run that fetched Quality and Parental, leaving them in the cache.
    void CacheQualityAndParental() {
        Serve(R"({"Quality": {"level": 2}, "Parental": {"age": 12}})");
        StartAndFetch();
        ASSERT_EQ(changed, 1);
        // Ending the run here hands the caller a filled cache, no service yet and counters back at
        // 0.
        NextRun();
    }

    std::shared_ptr<Engine::MemorySource> settings = std::make_shared<Engine::MemorySource>("test settings");
    TestSupport::LoopbackHttpServer server;
    int changed = 0, initialized = 0;
    Engine::Connection changedConnection, initializedConnection;
};

}  // namespace

TEST_F(RemoteConfigTest, AFirstStartWithoutNetworkGivesEveryDefaultWithOneInitializedAndNoChanged) {
    struct Case {
        const char* what;
        std::string url;
    };
    const Case cases[] = {
        {"no server set", ""},
        {"connection refused", "http://127.0.0.1:" + std::to_string(TestSupport::LoopbackHttpServer::ClosedPort()) + "/c"},
        {"server error", server.Url("/configs.json")},
    };
    // The 503 comes with a body that would parse, so the status alone has to reject it.
    Serve("{\"Quality\": {\"level\": 3}}", 503);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextRun();
        UseSettings(c.url);
        StartAndFetch();
        Engine::Step(TestSupport::Driver::kFrame);
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), kQualityDefault);
        EXPECT_EQ(RemoteConfig::Get("Parental", kParentalDefault), kParentalDefault);
        EXPECT_TRUE(Service().Configs().empty());
        EXPECT_FALSE(Service().CacheRead());
        EXPECT_FALSE(fs::exists(CachePath())) << "a failed fetch writes no cache";
    }
    EXPECT_EQ(server.Requests().size(), 1u) << "only the server-error case reached the server";
}

TEST_F(RemoteConfigTest, AFetchMergesNewSectionsOverCachedOnesAndTheFileHoldsBoth) {
    CacheQualityAndParental();
    // Each section is stored as a string of compact JSON inside the outer object, hence the
    // escaped quotes and the missing space after the colon.
    EXPECT_EQ(CacheText(), R"({"Quality":"{\"level\":2}","Parental":"{\"age\":12}"})");

    // The blanks around the document and the member that the record does not know must both be
    // accepted. The cache keeps that member; Get ignores it.
    Serve(R"(  {"Quality": {"level": 3, "name": "high", "unknown": [1]}, "Weather": {"rain": true}}  )");
    StartAndFetch();
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(CacheText(),
              R"({"Quality":"{\"level\":3,\"name\":\"high\",\"unknown\":[1]}","Parental":"{\"age\":12}",)"
              R"("Weather":"{\"rain\":true}"})");
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{3, "high"}));
    EXPECT_EQ(RemoteConfig::Get("Parental", kParentalDefault), (ParentalRecord{12, false}))
        << "a cached section the document lacks stays; its absent members keep the record's defaults";
    EXPECT_FALSE(fs::exists(dataDir() / "config.bin.tmp"));
}

TEST_F(RemoteConfigTest, ACacheThatCannotBeWrittenIsLoggedAndTheRunKeepsWhatItFetched) {
    CacheQualityAndParental();
    const std::vector<uint8_t> cached = Bytes(CachePath());
    fs::create_directory(dataDir() / "config.bin.tmp");  // the temporary file cannot be created
    Serve(R"({"Quality": {"level": 8}})");
    StartAndFetch();
    EXPECT_EQ(changed, 1);
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Warning,
                                                        "the configuration cache \"config.bin\" cannot be written"));
    // Saving goes through config.bin.tmp, so a failure there comes before config.bin is touched.
    EXPECT_EQ(Bytes(CachePath()), cached) << "the last good cache stays";
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault).level, 8);
}

TEST_F(RemoteConfigTest, AStartWithoutNetworkAfterAFetchReadsTheCachedSections) {
    CacheQualityAndParental();
    // With the server gone, whatever Get returns beyond the defaults can only come from the cache.
    server.Stop();
    StartAndFetch();
    EXPECT_EQ(changed, 0);
    EXPECT_TRUE(Service().CacheRead());
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{2, "default"}));
    EXPECT_EQ(RemoteConfig::Get("Parental", kParentalDefault), (ParentalRecord{12, false}));
    EXPECT_EQ(CacheText(), R"({"Quality":"{\"level\":2}","Parental":"{\"age\":12}"})");
}

TEST_F(RemoteConfigTest, AModuleThatReadASectionBeforeTheFetchKeepsItsRecordForTheRun) {
    CacheQualityAndParental();
    Serve(R"({"Quality": {"level": 5}, "Weather": {"level": 4}})");
    // Reading before Initialize creates the service, which reads the cache at once.
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{2, "default"}));
    EXPECT_EQ(RemoteConfig::Get("Weather", kQualityDefault), kQualityDefault) << "neither cache nor fetch had it yet";
    // No Initialize call is needed: the first Get created the service and set off its fetch.
    ASSERT_TRUE(StepUntilInitialized());
    ASSERT_EQ(changed, 1);

    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{2, "default"})) << "the earlier record stays";
    EXPECT_EQ(Service().Configs().at("Quality"), R"({"level":5})") << "the raw section did change";
    EXPECT_EQ(RemoteConfig::Get("Weather", kQualityDefault), (QualityRecord{4, "default"}))
        << "a default answer is not kept: the fetched section is read";
    // Raw sections and the records made from them are held apart. Quality was mapped before the
    // fetch and keeps level 2 while its raw text moves to 5. Weather had only given a default,
    // which is not stored, so the later Get maps level 4 and adds the second record.
    EXPECT_EQ(Service().ConfigsInstance().size(), 2u);
}

TEST_F(RemoteConfigTest, OneKeyReadAsTwoRecordTypesGivesEachItsOwnRecord) {
    Serve(R"({"OneTimeOffer": {"price": 250, "title": "Spring"}})");
    StartAndFetch();
    EXPECT_EQ(RemoteConfig::Get("OneTimeOffer", StoreOffer{}).price, 250);
    EXPECT_EQ(RemoteConfig::Get("OneTimeOffer", TournamentOffer{}).title, "Spring");
    EXPECT_EQ(RemoteConfig::Get("OneTimeOffer", StoreOffer{}).price, 250) << "the first type's record is unchanged";
    // Records are held per key and type: one raw section, two entries. Sharing by key alone would
    // hand the second module a record of the wrong type.
    EXPECT_EQ(Service().ConfigsInstance().size(), 2u);
}

TEST_F(RemoteConfigTest, AnAnswerThatIsNotAJsonObjectChangesNothing) {
    CacheQualityAndParental();
    const std::vector<uint8_t> cached = Bytes(CachePath());
    // These are served with status 200, so only the content can fail. Some are valid JSON, such as
    // 42 or the array, but the top level has to be an object.
    const char* bodies[] = {"", "   ", "null", "[{\"Quality\": {}}]", "\"Quality\"", "42", "{\"Quality\" {}}", "<html>"};
    for (const char* body : bodies) {
        SCOPED_TRACE(body);
        TestSupport::LogCapture::Get().Clear();
        Serve(body);
        StartAndFetch();
        EXPECT_EQ(changed, 0);
        EXPECT_EQ(initialized, 1);
        EXPECT_EQ(Bytes(CachePath()), cached);
        EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{2, "default"}));
        EXPECT_EQ(Service().Configs().size(), 2u);
        EXPECT_EQ(CountLines("the configuration server's answer is not a JSON object"), 1);
        // Each body needs a service of its own. The cache carries over, so the next pass starts
        // from the same two sections.
        NextRun();
    }
}

TEST_F(RemoteConfigTest, AServerThatNeverAnswersEndsByTheFetchTimeout) {
    CacheQualityAndParental();
    server.NeverAnswer("GET", "/configs.json");
    auto started = std::chrono::steady_clock::now();
    RemoteConfig::Initialize();
    ASSERT_TRUE(StepUntilInitialized(30s));
    auto elapsed = std::chrono::steady_clock::now() - started;
    // The lower bound tells a timeout from an early connection failure. The 30 s limit above has
    // to stay longer than the fetch timeout, or the wait would give up first.
    EXPECT_GE(elapsed, std::chrono::milliseconds(RemoteConfig::kFetchTimeoutMs));
    EXPECT_LT(elapsed, std::chrono::milliseconds(RemoteConfig::kFetchTimeoutMs) + 3s);  // a busy machine's margin
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{2, "default"}));
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "the configuration fetch failed"));
}

TEST_F(RemoteConfigTest, ABadCacheFileIsLoggedAndReadAsNoCache) {
    const std::string text = R"({"Quality":"{\"level\":2}"})";
    std::string error;
    const std::vector<uint8_t> good = SaveFile::Encipher(kPassword, text, kSalt, error);
    // The text has 27 characters, and padding brings it to 32, two blocks of 16 bytes. The cuts
    // and flipped bytes below are placed for that layout, so a longer or shorter text would need
    // new positions.
    ASSERT_EQ(good.size(), 32u) << error;
    // Where the byte is flipped decides which check catches it. Byte 31 ends the last block, so
    // the padding comes out wrong; byte 2 lies in the first block, so the padding survives and the
    // damage shows only when the text is parsed. The cut to 16 bytes leaves one whole block, but
    // its plain text ends without padding.
    auto flipped = [&](std::size_t at) {
        std::vector<uint8_t> b = good;
        b[at] ^= 0x41;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* logged;
    };
    const Case cases[] = {
        {"empty", {}, "cannot be read (the file is empty)"},
        {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + 16), "padding"},
        {"not whole blocks", std::vector<uint8_t>(good.begin(), good.begin() + 27), "16-byte blocks"},
        {"badly padded", flipped(31), "padding"},
        {"tampered inside", flipped(2), "does not hold a JSON object"},
        {"another password", SaveFile::Encipher("another-password", text, kSalt, error), "padding"},
        {"another salt", SaveFile::Encipher(kPassword, text, {1, 2, 3, 4, 5, 6, 7, 8}, error), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextRun();
        TestSupport::LogCapture::Get().Clear();
        UseSettings("");
        // The file has to be in place before the service exists, as the cache is read on creation.
        WriteBytes(CachePath(), c.bytes);
        StartAndFetch();
        EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), kQualityDefault);
        EXPECT_TRUE(Service().Configs().empty());
        EXPECT_FALSE(Service().CacheRead());
        EXPECT_EQ(CountLines("RemoteConfig: the configuration cache \"config.bin\""), 1);
        if (*c.logged) {
            EXPECT_EQ(CountLines(c.logged), 1);
        }
    }
    // The fetch still runs after a bad cache and replaces it with a good one.
    NextRun();
    UseSettings(server.Url("/configs.json"));
    WriteBytes(CachePath(), flipped(31));
    Serve(R"({"Parental": {"age": 3}})");
    StartAndFetch();
    EXPECT_EQ(changed, 1);
    // Nothing of the damaged cache is merged in: the new file holds just the fetched section.
    EXPECT_EQ(CacheText(), R"({"Parental":"{\"age\":3}"})");
}

TEST_F(RemoteConfigTest, CachedSectionsThatAreNotJsonTextsAreLeftOutByKey) {
    std::string error;
    // Three sections in a file that deciphers well: a good one, a string that is not JSON, and a
    // bare object where a string is expected. Each is judged alone, so the two bad ones do not
    // cost the good one.
    ASSERT_TRUE(Cache().Write(kPassword, R"({"Quality":"{\"level\":2}","Parental":"{age: 12","Weather":{"rain":1}})", error));
    UseSettings("");
    StartAndFetch();
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), (QualityRecord{2, "default"}));
    EXPECT_EQ(RemoteConfig::Get("Parental", kParentalDefault), kParentalDefault);
    EXPECT_EQ(Service().Configs().size(), 1u);
    EXPECT_EQ(CountLines("section \"Parental\" of the configuration cache is not a JSON text"), 1);
    EXPECT_EQ(CountLines("section \"Weather\" of the configuration cache is not a JSON text"), 1);
}

TEST_F(RemoteConfigTest, ASectionThatDoesNotFitTheRecordGivesTheDefaultAndNamesTheKey) {
    Serve(R"({"Quality": 5, "Parental": {"age": "twelve"}})");
    StartAndFetch();
    // Both values are valid JSON, so the fetch takes them; the mismatch appears when Get maps them
    // to a record. The errors are announced before those calls.
    TestSupport::ExpectError("RemoteConfig: section \"Quality\" cannot be read as RemoteConfigTests.QualityRecord");
    TestSupport::ExpectError("RemoteConfig: section \"Parental\" cannot be read as RemoteConfigTests.ParentalRecord");
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), kQualityDefault);
    EXPECT_EQ(RemoteConfig::Get("Parental", kParentalDefault), kParentalDefault);
    EXPECT_TRUE(Service().ConfigsInstance().empty());
}

TEST_F(RemoteConfigTest, WithoutAPasswordOrAReadableSaltNoCacheIsReadOrWrittenAndThatIsLoggedOnce) {
    struct Case {
        const char* what;
        std::string secret;
        std::string salt;
        const char* logged;
    };
    const Case cases[] = {
        {"empty password", "", kSaltHex, "no cache password is set"},
        {"salt too short", kPassword, "0a1b2c", "the cache salt setting"},
        {"salt not hex", kPassword, "0a6a8f2e1b7n736z", "the cache salt setting"},
    };
    std::string error;
    // A readable cache with level 2 is laid down first; without it, getting the default below
    // would prove nothing about reading.
    ASSERT_TRUE(Cache().Write(kPassword, R"({"Quality":"{\"level\":2}"})", error));
    const std::vector<uint8_t> cached = Bytes(CachePath());
    Serve(R"({"Quality": {"level": 6}})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NextRun();
        UseSettings(server.Url("/configs.json"), c.secret, c.salt);
        EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), kQualityDefault) << "the cache was not read";
        EXPECT_FALSE(Service().CacheRead());
        ASSERT_TRUE(StepUntilInitialized());
        EXPECT_EQ(changed, 1);
        EXPECT_EQ(Service().Configs().at("Quality"), R"({"level":6})") << "the run still uses what it fetched";
        EXPECT_EQ(Bytes(CachePath()), cached) << "nor written";
        // An explicit save is refused like the one after the fetch. The single log line counted
        // below thus covers the read and both saves.
        Service().SaveConfig();
        EXPECT_EQ(Bytes(CachePath()), cached);
        EXPECT_EQ(CountLines(c.logged), 1);
        TestSupport::LogCapture::Get().Clear();
    }
}

TEST_F(RemoteConfigTest, TheLogNamesSectionKeysAndSizesButNeverContentsThePasswordOrTheSalt) {
    Serve(R"({"Database": {"secret": "db-Secret-77"}, "Quality": {"level": 2}})");
    StartAndFetch();
    // A second run that reads its cache under another password, then fails to fetch.
    NextRun();
    // This address has no answer set up and the password does not fit the cache, so the messages
    // of both failures are written and scanned too.
    UseSettings(server.Url("/missing"), "another-password");
    StartAndFetch();
    NextRun();
    UseSettings(server.Url("/configs.json"));
    StartAndFetch();

    // Sizes count the compact text: {"level":2} is 11 characters, though it was served with a
    // space. Finding this line also shows that the scan below has real entries to look through.
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(
        Engine::LogType::Log, R"(fetched sections Database (25 bytes), Quality (11 bytes); sections held)"));
    for (const auto& e : TestSupport::LogCapture::Get().entries()) {
        EXPECT_EQ(e.message.find(kPassword), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("another-password"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find(kSaltHex), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("db-Secret-77"), std::string::npos) << e.message;
    }
}

TEST_F(RemoteConfigTest, ADemoBuildFetchesTheTestAddress) {
    server.AnswerStatus("GET", "/configs-test.json", 200, R"({"Quality": {"level": 9}})");
    UseSettings(server.Url("/configs.json"), kPassword, kSaltHex, server.Url("/configs-test.json"));
    HVFramework::Framework::AppFramework::DemoDelegate = [] { return true; };
    StartAndFetch();
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault).level, 9);
    // Only the test address is answered here, and the request list confirms that the normal one
    // was not tried as well.
    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(server.Requests()[0].path, "/configs-test.json");
}

TEST_F(RemoteConfigTest, AResetEndsTheRunsListenersAndRecords) {
    Serve(R"({"Quality": {"level": 2}})");
    StartAndFetch();
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault).level, 2);
    Engine::Reset();
    EXPECT_FALSE(RemoteConfig::Changed().HasListeners());
    EXPECT_FALSE(RemoteConfig::Initialized().HasListeners());
    EXPECT_EQ(HVFramework::Core::Singleton<RemoteConfig>::Instance(), nullptr);
    NextRun();
    Serve(R"({"Quality": {"level": 3}})");
    StartAndFetch();
    // The first run left level 2 both in the cache and in its mapped record; a 3 proves that
    // neither outlasts the new fetch.
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault).level, 3) << "a new run maps its sections anew";
    EXPECT_EQ(initialized, 1);
}

// The shipped settings: a cache password and salt, no server, so a run with the shipped content makes no
// request and runs on the cache or the defaults.
class ShippedRemoteConfigTest : public TestSupport::EngineTest {};

TEST_F(ShippedRemoteConfigTest, TheShippedSettingsKeepACacheAndNameNoServer) {
    const RemoteConfigData& data = RemoteConfigData::Data();
    EXPECT_EQ(data.ConfigFileName(), "config.bin");
    EXPECT_FALSE(data.ConfigSecret().empty());
    EXPECT_EQ(data.ConfigSalt(), RemoteConfigData::kDefaultConfigSalt);
    EXPECT_TRUE(data.CacheSalt().has_value());
    EXPECT_EQ(data.ServerURL(), "");
    EXPECT_EQ(data.ServerURLTest(), "");
    EXPECT_EQ(data.UploaderSecret(), "");
    EXPECT_EQ(&RemoteConfigData::Data(), &data) << "the asset is kept";

    int initialized = 0;
    // Subscribing comes before Get, because Get creates the service and so starts the work that
    // ends in Initialized.
    auto connection = RemoteConfig::Initialized().Subscribe([&] { ++initialized; });
    EXPECT_EQ(RemoteConfig::Get("Quality", kQualityDefault), kQualityDefault);
    TestSupport::Driver::StepFrames(3);
    EXPECT_EQ(initialized, 1);
    EXPECT_TRUE(TestSupport::LogCapture::Get().Contains(Engine::LogType::Log, "no configuration server is set"));
    EXPECT_FALSE(fs::exists(dataDir() / "config.bin"));
}
