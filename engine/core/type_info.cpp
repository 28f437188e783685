#include "engine/core/type_info.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <map>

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

namespace {
struct Entry {
    const TypeInfo* info;
    bool engineType;
};
std::map<std::string, Entry, std::less<>>& ByName() {
    static std::map<std::string, Entry, std::less<>> map;
    return map;
}
}  // namespace

void TypeRegistry::Add(const TypeInfo& info, bool engineType) { ByName()[info.fullName] = {&info, engineType}; }

void TypeRegistry::AddAlias(const std::string& alias, const TypeInfo& info) { ByName()[alias] = {&info, false}; }

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& map = ByName();
    if (auto it = map.find(name); it != map.end()) return it->second.info;
    const TypeInfo* engineMatch = nullptr;
    for (auto& [full, entry] : map) {
        size_t dot = full.rfind('.');
        std::string_view shortName = dot == std::string::npos ? std::string_view(full) : std::string_view(full).substr(dot + 1);
        if (shortName != name) continue;
        if (!entry.engineType) return entry.info;
        if (!engineMatch) engineMatch = entry.info;
    }
    return engineMatch;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& [name, entry] : ByName()) out.push_back(entry.info);
    return out;
}

std::string DottedTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out += '.';
            ++i;
        } else {
            out += name[i];
        }
    }
    return out;
}

}  // namespace Engine
