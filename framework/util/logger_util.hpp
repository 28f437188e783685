#pragma once
// Debug-log calls placed where debug messages belong; the debug log is switched off, so all of
// them do nothing.
#include <string_view>

namespace Engine {
class Object;
}

namespace HVFramework::Util::LoggerUtil {

inline void Log(std::string_view) {}
inline void Log(std::string_view, const Engine::Object*) {}
inline void LogWarning(std::string_view) {}
inline void LogWarning(std::string_view, const Engine::Object*) {}
inline void LogError(std::string_view) {}
inline void LogError(std::string_view, const Engine::Object*) {}

}  // namespace HVFramework::Util::LoggerUtil
