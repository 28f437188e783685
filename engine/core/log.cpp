/*
 * Builds one entry per logged line and hands it to the registered sinks in the order they were
 * added, or prints it to standard error when there are none. One mutex guards the sink list and
 * the id counter, and is held only to copy or change them.
 */
#include "engine/core/log.hpp"

#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/core/object.hpp"

namespace Engine::Debug {
namespace {

struct SinkSlot {
    int id;
    Sink sink;
};

// Function-local statics are built on first use, so logging and adding sinks work even during
// another file's static initialisation.
std::mutex& Mutex() {
    static std::mutex m;
    return m;
}
std::vector<SinkSlot>& Sinks() {
    static std::vector<SinkSlot> sinks;
    return sinks;
}
int nextId = 1;

}  // namespace

const char* TypeName(LogType type) {
    switch (type) {
        case LogType::Log: return "Log";
        case LogType::Warning: return "Warning";
        case LogType::Error: return "Error";
        case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Write(LogType type, std::string_view message, const Object* context) {
    LogEntry entry{type, std::string(message), context ? context->name() : std::string()};
    std::vector<SinkSlot> sinks;
    {
        // Sinks run from a copy, after the lock is released: this mutex is not recursive, so a
        // sink that logs or adds or removes sinks would otherwise deadlock. A sink removed
        // meanwhile can still receive the line in progress.
        std::lock_guard lock(Mutex());
        sinks = Sinks();
    }
    if (sinks.empty()) {
        if (entry.context.empty())
            std::fprintf(stderr, "[%s] %s\n", TypeName(type), entry.message.c_str());
        else
            std::fprintf(stderr, "[%s] %s (%s)\n", TypeName(type), entry.message.c_str(), entry.context.c_str());
        return;
    }
    for (auto& slot : sinks) slot.sink(entry);
}

void Log(std::string_view message, const Object* context) { Write(LogType::Log, message, context); }
void LogWarning(std::string_view message, const Object* context) { Write(LogType::Warning, message, context); }
void LogError(std::string_view message, const Object* context) { Write(LogType::Error, message, context); }
void LogException(std::string_view what, const Object* context) { Write(LogType::Exception, what, context); }

void LogCallbackFailure(const Object* aliveContext, std::string_view what, std::string_view failure) {
    std::string line(what);
    line.append(" of ").append(aliveContext ? aliveContext->name() : std::string("?")).append(": ").append(failure);
    LogException(line, aliveContext);
}

int AddSink(Sink sink) {
    std::lock_guard lock(Mutex());
    int id = nextId++;
    Sinks().push_back({id, std::move(sink)});
    return id;
}

// Ids are not reused, so removing an unknown or already removed id does nothing.
void RemoveSink(int id) {
    std::lock_guard lock(Mutex());
    auto& sinks = Sinks();
    std::erase_if(sinks, [id](const SinkSlot& s) { return s.id == id; });
}

}  // namespace Engine::Debug
