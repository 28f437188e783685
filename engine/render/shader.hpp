#pragma once
// Shaders by name, for their level-of-detail limits: nothing is drawn, so a shader is a name in a
// registry and the limits are recorded for game code and tests to read. "FX/Mirror Reflection",
// "Standard", "Hidden/RadialBlur" (a blur around the screen centre), "Hidden/FastBlur" (the fast blur's
// five passes), "Kestrova/BlurAndColorBlur" and "Kestrova/BlurAndColorTint" (the blur-and-colour
// effect's), "Kestrova/ScopeLens" and "Kestrova/PlanarReflection" are known from the start; content and tests add more with Register. A shader's own limit
// of -1 means it has none (the global limit alone applies); the global limit starts with no limit
// (the largest int). Engine::Reset() forgets the added names and every limit. Main thread only.
#include <optional>
#include <string>

namespace Engine {

class Shader {
public:
    static constexpr int kNoLimit = -1;

    // The shader of that name, or absent when no shader of that name is known.
    static std::optional<Shader> Find(const std::string& name);
    // Makes the name known (a second registration changes nothing).
    static void Register(const std::string& name);

    const std::string& name() const { return name_; }
    int maximumLOD() const;
    void set_maximumLOD(int lod) const;

    static int globalMaximumLOD();
    static void set_globalMaximumLOD(int lod);

    friend bool operator==(const Shader&, const Shader&) = default;

private:
    explicit Shader(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

}  // namespace Engine
