/*
 * Runs the NTP clock against a local responder that replies with prepared datagrams, and checks
 * which replies set the server time and which also make the clock ready. A test sets the answers
 * first, then builds a clock on the responder's port and syncs. The query runs on a worker, so the
 * helper waits for it and then drains the main-thread dispatcher before anything is checked. The
 * remaining tests cover server rotation, name lookup and the byte swap.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/clock/ntp_clock.hpp"
#include "framework/network/http_client.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/log_capture.hpp"
#include "tests/support/sntp_responder.hpp"

namespace {

using HVFramework::Core::Ntp::NtpClock;
using System::DateTime;
using System::DateTimeKind;
using TestSupport::SntpResponder;
using namespace std::chrono_literals;

// NTP counts seconds from 1900. The 120 years to 2020 hold 29 leap days, so 43,829 days times
// 86,400 gives this value.
constexpr std::uint32_t k2020Seconds = 3'786'825'600u;  // 2020-01-01T00:00:00Z in NTP seconds
// The fraction field counts units of 1/2^32 s, so 2^31 is half a second and shows up as 500 ms.
constexpr std::uint32_t kHalfSecond = 2'147'483'648u;

class NtpClockTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The responder must run before a test builds its clock, because LoopbackClock reads the
        // port from it.
        responder.Start();
    }
    void TearDown() override {
        responder.Stop();
        EngineTest::TearDown();
    }
    // One query against the responder; the worker's warnings reach the log on the main thread.
    void SyncOnce(NtpClock& clock) {
        clock.Sync();
        // A failed assertion leaves this helper only; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(clock.WaitIdle(10s));
        HVFramework::Network::HttpClient::HttpClient::Dispatcher().Drain();
    }
    // All nine entries lead to the same responder, so a sync reaches it whichever index the
    // rotation has come to.
    NtpClock LoopbackClock() { return NtpClock(std::vector<std::string>(9, "127.0.0.1"), responder.port()); }
    SntpResponder responder;
};

TEST_F(NtpClockTest, AKnownAnswerGivesItsTransmitTimeAndReady) {
    responder.SetAnswer({{SntpResponder::Packet(k2020Seconds, kHalfSecond)}});
    NtpClock clock = LoopbackClock();
    EXPECT_FALSE(clock.Ready());
    SyncOnce(clock);
    EXPECT_TRUE(clock.Ready());
    EXPECT_EQ(clock.ServerTime(), DateTime(2020, 1, 1, 0, 0, 0, 500, DateTimeKind::Utc));
    auto queries = responder.Queries();
    ASSERT_EQ(queries.size(), 1u);
    std::vector<std::uint8_t> request(48, 0);
    // The first byte packs leap indicator 0, version 3 and mode 3 (client): 00 011 011 in bits.
    // The other 47 bytes stay zero.
    request[0] = 0x1B;
    EXPECT_EQ(queries[0], request);
}

TEST_F(NtpClockTest, AnswersThatAreNotPlausibleOrNotAnswersLeaveReadyFalse) {
    struct Case {
        const char* name;
        std::vector<SntpResponder::Datagram> answer;
        const char* warning;
        // A well-formed answer with an implausible time still updates the server time although the
        // clock stays not ready. Without a value here, the time must remain at tick zero.
        std::optional<DateTime> serverTime;  // set by the answer, when it is read
    };
    auto shortPacket = SntpResponder::Packet(k2020Seconds, 0);
    shortPacket.resize(47);
    const std::vector<Case> cases = {
        {"zero transmit time", {{SntpResponder::Packet(0, 0)}}, "before 2017", DateTime(1900, 1, 1, DateTimeKind::Utc)},
        {"a 2016 time", {{SntpResponder::Packet(3'660'000'000u, 0)}}, "before 2017",
         DateTime(1900, 1, 1, DateTimeKind::Utc).AddSeconds(3'660'000'000.0)},
        {"short", {{shortPacket}}, "47 bytes", std::nullopt},
        {"client mode", {{SntpResponder::Packet(k2020Seconds, 0, 3)}}, "mode 3", std::nullopt},
        {"broadcast mode", {{SntpResponder::Packet(k2020Seconds, 0, 5)}}, "mode 5", std::nullopt},
        {"from another port only", {{SntpResponder::Packet(k2020Seconds, 0), true}}, "is ignored", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        responder.SetAnswer(c.answer);
        NtpClock clock = LoopbackClock();
        // When the only datagram is ignored, the wait ends by this timeout, which has to run out
        // within the 10 s that SyncOnce allows.
        clock.SetReceiveTimeout(300);
        TestSupport::ExpectWarning(c.warning);
        SyncOnce(clock);
        EXPECT_FALSE(clock.Ready());
        EXPECT_EQ(clock.ServerTime(), c.serverTime.value_or(DateTime(0, DateTimeKind::Utc)));
    }
}

TEST_F(NtpClockTest, AnAnswerFromAnotherSourceIsIgnoredAndTheServersAnswerStillCounts) {
    // The foreign datagram comes first and carries a time more than three years later, which is
    // plausible by itself. Taking it would therefore show in the server time.
    responder.SetAnswer({{SntpResponder::Packet(3'900'000'000u, 0), true}, {SntpResponder::Packet(k2020Seconds, 0)}});
    NtpClock clock = LoopbackClock();
    TestSupport::ExpectWarning("is ignored");
    SyncOnce(clock);
    EXPECT_TRUE(clock.Ready());
    EXPECT_EQ(clock.ServerTime(), DateTime(2020, 1, 1, DateTimeKind::Utc));
}

TEST_F(NtpClockTest, SyncsUseTheServersInRotationStartingWithTheSecond) {
    responder.SetAnswer({{SntpResponder::Packet(k2020Seconds, 0)}});
    NtpClock clock = LoopbackClock();
    std::vector<int> used;
    for (int i = 0; i < 10; ++i) {
        SyncOnce(clock);
        EXPECT_TRUE(clock.Ready());
        used.push_back(clock.LastServer());
    }
    // The index advances before it is used, so index 0 comes up ninth and the tenth sync is back
    // at 1.
    EXPECT_EQ(used, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0, 1}));
    EXPECT_EQ(responder.Queries().size(), 10u);
}

TEST_F(NtpClockTest, TheLookupAnswersTheNextServersAddress) {
    std::vector<std::string> hosts;
    for (int i = 1; i <= 9; ++i) hosts.push_back("127.0.0." + std::to_string(i));
    NtpClock clock(hosts, responder.port());
    std::vector<std::string> addresses;
    for (int i = 0; i < 3; ++i)
        clock.AcquireServer([&](const std::optional<std::string>& address) { addresses.push_back(address.value_or("none")); });
    // Read straight after the loop, so the callbacks must have run before AcquireServer returned.
    EXPECT_EQ(addresses, (std::vector<std::string>{"127.0.0.2", "127.0.0.3", "127.0.0.4"}));
}

TEST_F(NtpClockTest, AServerThatDoesNotResolveLeavesReadyFalseWithAWarning) {
    // The top-level name "invalid" is reserved and does not resolve, so the failure does not
    // depend on the network.
    NtpClock clock(std::vector<std::string>(2, "name.invalid"), responder.port());
    TestSupport::ExpectWarning("Exception ocurred acquiring ntp server :");
    SyncOnce(clock);
    EXPECT_FALSE(clock.Ready());
    EXPECT_TRUE(responder.Queries().empty());
}

TEST(NtpClockParts, SwapEndianReversesTheBytes) {
    EXPECT_EQ(NtpClock::swapEndian(0x11223344u), 0x44332211u);
    EXPECT_EQ(NtpClock::swapEndian(NtpClock::swapEndian(0xDEADBEEFu)), 0xDEADBEEFu);
    EXPECT_EQ(NtpClock::srvs().size(), 9u);
}

}  // namespace
