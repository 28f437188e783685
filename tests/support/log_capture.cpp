/*
 * Collects engine log lines through one sink and judges them per test. Record stores each line and
 * settles it against the announced ones, Expect does the same backwards for lines that already
 * came, and EndTest turns what is left over into test failures.
 */
#include "tests/support/log_capture.hpp"

#include <gtest/gtest.h>

namespace TestSupport {

LogCapture& LogCapture::Get() {
    static LogCapture capture;
    return capture;
}

bool LogCapture::Contains(Engine::LogType type, const std::string& text) const {
    for (auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(Engine::LogType type) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.type == type) ++n;
    return n;
}

void LogCapture::Expect(Engine::LogType type, std::string text) {
    Expectation ex{type, std::move(text)};
    // A line that already came counts.
    for (auto& e : entries_)
        if (e.type == type && e.message.find(ex.text) != std::string::npos) ex.met = true;
    // Record has already listed this error as unexpected, so it is taken off again; the
    // announcement may thus follow the line.
    if (ex.met && (type == Engine::LogType::Error || type == Engine::LogType::Exception))
        std::erase_if(unexpected_, [&](const std::string& u) { return u.find(ex.text) != std::string::npos; });
    expected_.push_back(std::move(ex));
}

void LogCapture::Record(const Engine::LogEntry& entry) {
    entries_.push_back(entry);
    bool matched = false;
    // The loop goes on after a match: one line meets every expectation whose text it contains, so
    // two equal expectations need only one line.
    for (auto& ex : expected_) {
        if (ex.type == entry.type && entry.message.find(ex.text) != std::string::npos) {
            ex.met = true;
            matched = true;
        }
    }
    bool isError = entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception;
    if (isError && !matched && !allowAll_) unexpected_.push_back(entry.message);
}

void LogCapture::BeginTest() {
    entries_.clear();
    expected_.clear();
    unexpected_.clear();
    allowAll_ = false;
    // Zero means no sink yet. The sink is added once and serves all later tests.
    if (sinkId_ == 0) sinkId_ = Engine::Debug::AddSink([this](const Engine::LogEntry& e) { Record(e); });
}

void LogCapture::EndTest() {
    for (auto& line : unexpected_) ADD_FAILURE() << "unexpected error in the log: " << line;
    for (auto& ex : expected_)
        if (!ex.met)
            ADD_FAILURE() << "expected a " << Engine::Debug::TypeName(ex.type) << " line containing \"" << ex.text
                          << "\", none came";
    // The entries stay readable until the next BeginTest.
    expected_.clear();
    unexpected_.clear();
    allowAll_ = false;
}

}  // namespace TestSupport
