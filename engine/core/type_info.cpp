/*
 * Maps names to type descriptions and searches a description's fields and methods by name.
 * Registration files a description under its full name or an alias; lookup tries the exact name,
 * then compares last dotted segments. The map stores pointers, not copies, so a registered
 * description must stay alive and in place. Registrations survive a reset, while the record of
 * names already warned about is cleared.
 */
#include "engine/core/type_info.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/core/log.hpp"
#include "engine/core/reset_hooks.hpp"

namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (auto& f : fields)
        if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (auto& m : methods)
        if (m.name == name) return &m;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name, ParamKind kind) const {
    for (auto& m : methods)
        if (m.name == name && m.kind == kind) return &m;
    return nullptr;
}

int TypeInfo::CountMethods(std::string_view name) const {
    int count = 0;
    for (auto& m : methods)
        if (m.name == name) ++count;
    return count;
}

namespace {
struct Entry {
    const TypeInfo* info;
    bool engineType;
    long long order;  // registration order: the first registered answers an ambiguous short name
};
// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, Entry, std::less<>>& ByName() {
    static std::map<std::string, Entry, std::less<>> map;
    return map;
}
long long& NextOrder() {
    static long long next = 0;
    return next;
}
// Short names already warned about in this run.
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}
[[maybe_unused]] const bool kResetRegistered = RegisterResetHook("TypeRegistry.AmbiguityWarnings", [] { Warned().clear(); });

// The order number is given once per name: if A gets 0 and B gets 1, registering A again leaves it
// at 0, so it still wins a shared short name. The description and the tier follow the latest call.
void Put(const std::string& name, const TypeInfo& info, bool engineType) {
    auto& map = ByName();
    if (auto it = map.find(name); it != map.end()) {
        // Registering again (each test's set-up does) keeps the original place.
        it->second.info = &info;
        it->second.engineType = engineType;
        return;
    }
    map.emplace(name, Entry{&info, engineType, NextOrder()++});
}

// "Engine.UI.Image" gives "Image"; a name without a dot comes back whole. The result is a view
// into the argument's characters.
std::string_view ShortName(std::string_view full) {
    size_t dot = full.rfind('.');
    return dot == std::string_view::npos ? full : full.substr(dot + 1);
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& info, bool engineType) { Put(info.fullName, info, engineType); }

void TypeRegistry::AddAlias(const std::string& alias, const TypeInfo& info) { Put(alias, info, false); }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& map = ByName();
    // An exact match ends the search, with no tier comparison and no warning.
    if (auto it = map.find(name); it != map.end()) return it->second.info;
    // Per tier (game, engine), the first registered entry of that short name.
    std::pair<const std::string*, const Entry*> first[2] = {{nullptr, nullptr}, {nullptr, nullptr}};
    // The map is walked alphabetically, so order must be compared explicitly: if "A.Item" has
    // order 5 and "B.Item" order 3, A is met first and B then replaces it.
    for (auto& [full, entry] : map) {
        if (ShortName(full) != name) continue;
        auto& f = first[entry.engineType ? 1 : 0];
        if (!f.second || entry.order < f.second->order) f = {&full, &entry};
    }
    // Without a game type, the earliest engine type answers, or nullptr; engine types sharing a
    // short name give no warning.
    if (!first[0].second) return first[1].second ? first[1].second->info : nullptr;
    if (!Warned().count(name)) {
        for (auto& [full, entry] : map) {
            // An alias of the same type is no ambiguity.
            if (entry.engineType || entry.info == first[0].second->info || ShortName(full) != name) continue;
            Warned().emplace(name);
            Debug::LogWarning(fmt::format("type name \"{}\" is ambiguous: {} and {} share it; {}, registered first, is used",
                                          name, *first[0].first, full, *first[0].first));
            // One differing type is enough for the warning, so the rest are not named.
            break;
        }
    }
    return first[0].second->info;
}

// Sorted by registered name; a type filed under several names appears once for each.
std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, entry] : ByName()) out.push_back(entry.info);
    return out;
}

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used. The text is copied here because the buffer
    // is freed next; freeing null does nothing.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            // Steps over the second colon, so "Engine::UI" becomes "Engine.UI" with a single dot.
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace Engine
