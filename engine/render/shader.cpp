/*
 * Keeps a registry from shader name to detail limit, plus one global limit. A Shader object
 * carries just its name and looks its limit up on each call, so equal names share one limit and a
 * change through one object is seen through the others. A reset puts back the starting table.
 */
#include "engine/render/shader.hpp"

#include <limits>
#include <map>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {
struct ShaderState {
    std::map<std::string, int, std::less<>> limits{{"FX/Mirror Reflection", Shader::kNoLimit},
                                                    {"Standard", Shader::kNoLimit},
                                                    {"Hidden/RadialBlur", Shader::kNoLimit},
                                                    {"Hidden/FastBlur", Shader::kNoLimit},
                                                    {"Kestrova/BlurAndColorBlur", Shader::kNoLimit},
                                                    {"Kestrova/BlurAndColorTint", Shader::kNoLimit},
                                                    {"Kestrova/ScopeLens", Shader::kNoLimit},
                                                    {"Kestrova/PlanarReflection", Shader::kNoLimit}};
    int globalLimit = std::numeric_limits<int>::max();
};
ShaderState& S() {
    static ShaderState s;
    return s;
}
[[maybe_unused]] const bool kShadersReset = RegisterResetHook("Render.Shaders", [] { S() = ShaderState{}; });
}  // namespace

std::optional<Shader> Shader::Find(const std::string& name) {
    // Names match exactly, and an unknown one is not added by asking.
    if (S().limits.find(name) == S().limits.end()) return std::nullopt;
    return Shader(name);
}

// try_emplace leaves an existing entry alone, so registering a known name again keeps the limit
// already set on it.
void Shader::Register(const std::string& name) { S().limits.try_emplace(name, kNoLimit); }

// A shader forgotten by a reset answers no limit and takes none.
int Shader::maximumLOD() const {
    auto it = S().limits.find(name_);
    return it == S().limits.end() ? kNoLimit : it->second;
}

// Const because the change goes to the registry entry, not to this object.
void Shader::set_maximumLOD(int lod) const {
    if (auto it = S().limits.find(name_); it != S().limits.end()) it->second = lod;
}

int Shader::globalMaximumLOD() { return S().globalLimit; }
void Shader::set_globalMaximumLOD(int lod) { S().globalLimit = lod; }

}  // namespace Engine
