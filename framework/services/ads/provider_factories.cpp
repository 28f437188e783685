/*
 * Keeps a process-wide map from type name to maker and builds providers from it on request, with
 * each function reaching the map through Table.
 */
#include "framework/services/ads/provider_factories.hpp"

#include <map>
#include <stdexcept>

namespace HVFramework::Services::AdsModule {

namespace {

// The function-local static is built on first use, so registration works even from another file's
// static initialisers.
std::map<std::string, ProviderFactory>& Table() {
    static std::map<std::string, ProviderFactory> table;
    return table;
}

}  // namespace

void RegisterProviderType(const std::string& typeName, ProviderFactory factory) {
    Table()[typeName] = std::move(factory);
}

void UnregisterProviderType(const std::string& typeName) { Table().erase(typeName); }

std::shared_ptr<IProvider> CreateProvider(const std::string& typeName) {
    auto found = Table().find(typeName);
    // An entry holding an empty function counts as not registered, since calling it would throw
    // std::bad_function_call instead.
    if (found == Table().end() || !found->second) throw std::runtime_error("no provider type named \"" + typeName + "\"");
    std::shared_ptr<IProvider> provider = found->second();
    if (!provider) throw std::runtime_error("the maker of \"" + typeName + "\" made no provider");
    return provider;
}

}  // namespace HVFramework::Services::AdsModule
