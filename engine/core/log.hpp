#pragma once
// The engine's log: every line goes to each registered sink; with no sink it goes to standard error.
// Sinks belong to whoever installed them (the runner, the test harness) and outlive Engine::Reset().
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string context;  // the context object's name, empty when none was given
};

namespace Debug {

void Log(std::string_view message, const Object* context = nullptr);
void LogWarning(std::string_view message, const Object* context = nullptr);
void LogError(std::string_view message, const Object* context = nullptr);
void LogException(std::string_view what, const Object* context = nullptr);
void Write(LogType type, std::string_view message, const Object* context = nullptr);
// The one line for a failure escaping a call into game code: "<what> of <name>: <failure>". Pass the
// context only while it is alive (a handle's get() after the call), else nullptr: it shows as "?".
void LogCallbackFailure(const Object* aliveContext, std::string_view what, std::string_view failure);

using Sink = std::function<void(const LogEntry&)>;
// Returns an id for RemoveSink. Sinks are called on the thread that logs (the main thread in practice).
int AddSink(Sink sink);
void RemoveSink(int id);

const char* TypeName(LogType type);

}  // namespace Debug
}  // namespace Engine
