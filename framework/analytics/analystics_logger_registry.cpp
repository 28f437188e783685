/*
 * Keeps one factory per type name and calls it anew for each sink requested.
 */
#include "framework/analytics/analystics_logger_registry.hpp"

#include <map>

namespace HVFramework::Services::Analystics::LoggerRegistry {
namespace {

// Built on first use, so Register also works during static initialization.
std::map<std::string, Factory, std::less<>>& Factories() {
    static std::map<std::string, Factory, std::less<>> factories;
    return factories;
}

}  // namespace

void Register(const std::string& typeName, Factory factory) { Factories()[typeName] = std::move(factory); }

// Looks up with find, since [] would add an empty entry for an unknown name.
std::shared_ptr<IAnalysticLogger> Create(const std::string& typeName) {
    auto it = Factories().find(typeName);
    if (it == Factories().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace HVFramework::Services::Analystics::LoggerRegistry
