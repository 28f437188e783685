#pragma once
// Engine::UI::Graphic: the base of every visible widget (Image, RawImage, Text): a colour, a material
// name and whether the UI raycast may hit it. Data only; nothing is drawn.
//
// Authored fields: "color" ([r, g, b] or [r, g, b, a], white by default), "material" (a name, empty for
// the default), "raycastTarget" (true by default).
#include <string>
#include <vector>

#include "engine/math/color.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/mesh_effect.hpp"
#include "engine/core/type_builder.hpp"

namespace Engine {

// Colours in descriptions are three or four numbers, r, g, b and an optional a (1 when left out).
template <>
struct FieldIO<Color> {
    static bool Read(const FieldValue& j, Color& c, FieldContext&, std::string& e) {
        float v[4] = {0, 0, 0, 1};
        if (j.isArray() && j.size() == 3) {
            if (!detail::ReadFloats(j, v, 3, e)) return false;
        } else if (!detail::ReadFloats(j, v, 4, e)) {
            return false;
        }
        c = Color(v[0], v[1], v[2], v[3]);
        return true;
    }
    static void Copy(Color& t, const Color& s, const RemapFunction&) { t = s; }
};

// Enumerations in descriptions are integers within their table; any other number is a field error.
namespace detail {
template <class E, int Last>
struct RangedEnumIO {
    static bool Read(const FieldValue& value, E& out, FieldContext&, std::string& error) {
        int raw = 0;
        if (!value.isInteger() || !ReadNumber(value, raw, error) || raw < 0 || raw > Last) {
            error = "expected an integer from 0 to " + std::to_string(Last);
            return false;
        }
        out = static_cast<E>(raw);
        return true;
    }
    static void Copy(E& t, const E& s, const RemapFunction&) { t = s; }
};
}  // namespace detail

namespace UI {

class Graphic : public Behaviour {
public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }
    const std::string& material() const { return material_; }
    void set_material(std::string name) { material_ = std::move(name); }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool value) { raycastTarget_ = value; }

    // The graphic's mesh: its rectangle as two triangles (bottom left, top left, top right; top right,
    // bottom right, bottom left) in its colour, uv 0..1, then rewritten by every enabled mesh modifier on
    // its object (engine/ui/mesh_effect.hpp).
    std::vector<UIVertex> BuildMesh() const;

    static void Reflect(auto& t) {
        t.Field("color", &Graphic::color_).Field("material", &Graphic::material_).Field("raycastTarget", &Graphic::raycastTarget_);
    }

protected:
    Color color_ = Color::white();
    std::string material_;
    bool raycastTarget_ = true;
};

}  // namespace UI
}  // namespace Engine
