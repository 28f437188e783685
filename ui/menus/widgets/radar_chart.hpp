#pragma once
// RadarChart: a mesh modifier on a UI graphic that replaces the graphic's rectangle by a radar polygon,
// one corner per value on spokes spread evenly around the rectangle's centre, the first straight up at
// a start angle of 0 and the others following clockwise. A value of 1 at a ratio of 1 reaches the
// rectangle's edge. The outer polygon is drawn from the inner one (the centre by default) to its
// corners; with an inner ratio above 0 the band between them is filled.
//
// The sine and cosine of every spoke are cached and rebuilt only when the start angle or the number of
// values changes; the three vertex lists are scratch lists shared by every chart (main thread only).
//
// Authored fields: "parameters" (floats; absent leaves the rectangle unchanged), "startAngleDegree",
// "outerColor", "outerRatio", "innerColor", "innerRatio".
#include <optional>
#include <vector>

#include "engine/core/type_builder.hpp"
#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/mesh_effect.hpp"

namespace Kestrova::UI::Menus {

class RadarChart : public Engine::Behaviour, public Engine::UI::IMeshModifier {
public:
    const std::optional<std::vector<float>>& Parameters() const { return parameters; }
    void SetParameters(std::optional<std::vector<float>> values) {
        parameters = std::move(values);
        SetVerticesDirty();
    }
    float StartAngleDegree() const { return startAngleDegree; }
    void SetStartAngleDegree(float degrees) {
        startAngleDegree = degrees;
        SetVerticesDirty();
    }
    Engine::Color OuterColor() const { return outerColor; }
    void SetOuterColor(Engine::Color c) {
        outerColor = c;
        SetVerticesDirty();
    }
    float OuterRatio() const { return outerRatio; }
    void SetOuterRatio(float r) {
        outerRatio = r;
        SetVerticesDirty();
    }
    Engine::Color InnerColor() const { return innerColor; }
    void SetInnerColor(Engine::Color c) {
        innerColor = c;
        SetVerticesDirty();
    }
    float InnerRatio() const { return innerRatio; }
    void SetInnerRatio(float r) {
        innerRatio = r;
        SetVerticesDirty();
    }
    // The graphic is built on request here, so marking only counts the requests for its renderer proxy.
    void SetVerticesDirty() { ++_dirtyMarks; }
    int DirtyMarks() const { return _dirtyMarks; }

    void ModifyMesh(std::vector<Engine::UI::UIVertex>& stream) override;
    void ModifyVertices(std::vector<Engine::UI::UIVertex>& vertices);
    bool NeedsToUpdateCaches() const;
    void CacheSinesAndCosines();
    // Channel by channel a x b / 255, in integers.
    static Engine::Color32 GetMultipliedColor(Engine::Color32 a, Engine::Color32 b);
    // How many times the caches were rebuilt, for tests and benchmarks.
    int CacheBuilds() const { return _cacheBuilds; }

    static void Reflect(auto& t) {
        t.Field("parameters", &RadarChart::parameters)
            .Field("startAngleDegree", &RadarChart::startAngleDegree)
            .Field("outerColor", &RadarChart::outerColor)
            .Field("outerRatio", &RadarChart::outerRatio)
            .Field("innerColor", &RadarChart::innerColor)
            .Field("innerRatio", &RadarChart::innerRatio);
    }

    std::optional<std::vector<float>> parameters;
    float startAngleDegree = 0;
    Engine::Color outerColor = Engine::Color::white();
    float outerRatio = 1;
    Engine::Color innerColor = Engine::Color(0, 0, 0, 0);
    float innerRatio = 0;

private:
    static std::vector<Engine::UI::UIVertex> tempVertexTriangleStream, tempInnerVertices, tempOuterVertices;
    std::optional<float> cacheStartAngleDegree;
    std::vector<float> cacheSines, cacheCosines;
    int _dirtyMarks = 0;
    int _cacheBuilds = 0;
};

}  // namespace Kestrova::UI::Menus

namespace Engine {
// The chart's values: null (or left out) for none, else a list of numbers.
template <>
struct FieldIO<std::optional<std::vector<float>>> {
    using T = std::optional<std::vector<float>>;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        if (j.isNull()) {
            out.reset();
            return true;
        }
        std::vector<float> values;
        if (!FieldIO<std::vector<float>>::Read(j, values, ctx, error)) return false;
        out = std::move(values);
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
