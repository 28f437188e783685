#pragma once
// Sink type names to factories: the analytics manager turns the settings asset's entries into sinks
// through it. The sinks themselves live above the framework and register their names at start-up;
// registrations are configuration and survive engine resets.
#include <functional>
#include <memory>
#include <string>

#include "framework/analytics/i_analystic_logger.hpp"

namespace HVFramework::Services::Analystics::LoggerRegistry {

using Factory = std::function<std::shared_ptr<IAnalysticLogger>()>;

// A second registration of a name replaces the first.
void Register(const std::string& typeName, Factory factory);
// A new sink of that type, or nullptr for a name nobody registered (or a factory answering none).
std::shared_ptr<IAnalysticLogger> Create(const std::string& typeName);

}  // namespace HVFramework::Services::Analystics::LoggerRegistry
