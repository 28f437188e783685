#pragma once
// Kestrova::UI::Menus::Gradient: colours the vertices of the graphic on its object along a colour
// gradient, horizontally (by x) or vertically (by y), blending each vertex colour with the gradient's
// colour at t = (coordinate - smallest) / (largest - smallest) - `_offset`: Override takes the
// gradient's colour, Add adds it, Multiply multiplies, channel by channel (alpha too). A graphic with
// no extent along the direction colours every vertex at t = -offset.
//
// ColorGradient: colour keys at times in 0..1, linear between them, the end keys' colours beyond.
//
// Authored fields: "_gradientType" (0 Horizontal, 1 Vertical), "_blendMode" (0 Override, 1 Add,
// 2 Multiply), "_offset", "_effectGradient" ([[r, g, b, a, time], ...], black at 0 and white at 1 by
// default).
#include <vector>

#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/mesh_effect.hpp"

namespace Kestrova::UI::Menus {

struct ColorGradient {
    struct Key {
        Engine::Color color;
        float time = 0;
    };
    std::vector<Key> keys{{Engine::Color(0, 0, 0, 1), 0.0f}, {Engine::Color(1, 1, 1, 1), 1.0f}};
    Engine::Color Evaluate(float t) const;
};

enum class TypeGradient { Horizontal = 0, Vertical = 1 };
enum class Blend { Override = 0, Add = 1, Multiply = 2 };

class Gradient : public Engine::Behaviour, public Engine::UI::IMeshModifier {
public:
    TypeGradient GradientType() const { return _gradientType; }
    void SetGradientType(TypeGradient value) { _gradientType = value; }
    Blend BlendMode() const { return _blendMode; }
    void SetBlendMode(Blend value) { _blendMode = value; }
    float Offset() const { return _offset; }
    void SetOffset(float value) { _offset = value; }
    const ColorGradient& EffectGradient() const { return _effectGradient; }
    void SetEffectGradient(ColorGradient value) { _effectGradient = std::move(value); }

    void ModifyMesh(std::vector<Engine::UI::UIVertex>& stream) override;

    static void Reflect(auto& t) {
        t.Field("_gradientType", &Gradient::_gradientType)
            .Field("_blendMode", &Gradient::_blendMode)
            .Field("_offset", &Gradient::_offset)
            .Field("_effectGradient", &Gradient::_effectGradient);
    }

private:
    TypeGradient _gradientType = TypeGradient::Horizontal;
    Blend _blendMode = Blend::Multiply;
    float _offset = 0.0f;
    ColorGradient _effectGradient;
};

}  // namespace Kestrova::UI::Menus

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::TypeGradient> : detail::RangedEnumIO<Kestrova::UI::Menus::TypeGradient, 1> {};
template <>
struct FieldIO<Kestrova::UI::Menus::Blend> : detail::RangedEnumIO<Kestrova::UI::Menus::Blend, 2> {};
template <>
struct FieldIO<Kestrova::UI::Menus::ColorGradient> {
    static bool Read(const FieldValue& value, Kestrova::UI::Menus::ColorGradient& out, FieldContext& context, std::string& error);
    static void Copy(Kestrova::UI::Menus::ColorGradient& t, const Kestrova::UI::Menus::ColorGradient& s, const RemapFunction&) { t = s; }
};
}  // namespace Engine
