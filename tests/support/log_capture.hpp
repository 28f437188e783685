#pragma once
// Captures the engine log during each test. An error or exception line that the test did not announce
// with ExpectLog fails the test, and so does an announced line that never came.
#include <string>
#include <vector>

#include "engine/core/log.hpp"

namespace TestSupport {

class LogCapture {
public:
    static LogCapture& Get();

    const std::vector<Engine::LogEntry>& entries() const { return entries_; }
    // True when a captured line of this type contains the text.
    bool Contains(Engine::LogType type, const std::string& text) const;
    int Count(Engine::LogType type) const;
    void Clear() { entries_.clear(); }

    // Announces a line of this type containing the text: it must come before the test ends, and an
    // error line it matches no longer fails the test.
    void Expect(Engine::LogType type, std::string text);
    // Any error line is allowed for the rest of the current test.
    void AllowErrors() { allowAll_ = true; }

    // Called by the test listener.
    void BeginTest();
    void EndTest();

private:
    void Record(const Engine::LogEntry& entry);
    struct Expectation {
        Engine::LogType type;
        std::string text;
        bool met = false;
    };
    std::vector<Engine::LogEntry> entries_;
    std::vector<Expectation> expected_;
    std::vector<std::string> unexpected_;
    bool allowAll_ = false;
    int sinkId_ = 0;
};

inline void ExpectLog(Engine::LogType type, std::string text) { LogCapture::Get().Expect(type, std::move(text)); }
inline void ExpectError(std::string text) { LogCapture::Get().Expect(Engine::LogType::Error, std::move(text)); }
inline void ExpectWarning(std::string text) { LogCapture::Get().Expect(Engine::LogType::Warning, std::move(text)); }

}  // namespace TestSupport
