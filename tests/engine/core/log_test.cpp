/*
 * Checks that a log line reaches a registered sink with its type, message and context name until
 * the sink is removed, and that an error line announced beforehand leaves the test passing.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "tests/support/log_capture.hpp"

TEST(Log, EverySinkReceivesTheLineWithItsTypeAndContextName) {
    std::vector<Engine::LogEntry> seen;
    int id = Engine::Debug::AddSink([&](const Engine::LogEntry& e) { seen.push_back(e); });
    Engine::Object context("Player");
    Engine::Debug::LogWarning("low ammunition", &context);
    Engine::Debug::Log("plain");
    Engine::Debug::RemoveSink(id);
    Engine::Debug::Log("after removal");
    // ASSERT stops the test on a wrong count, since the lines below index seen[0] and seen[1].
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].type, Engine::LogType::Warning);
    EXPECT_EQ(seen[0].message, "low ammunition");
    EXPECT_EQ(seen[0].context, "Player");
    EXPECT_EQ(seen[1].context, "");
}

TEST(Log, AnAnnouncedErrorLineDoesNotFailTheTest) {
    TestSupport::ExpectError("bad template");
    Engine::Debug::LogError("missing: bad template \"Foo\"");
}
