#pragma once
// Engine::UI::Image: an interface image, data only (nothing is drawn). It holds what the game sets and
// reads: the colour (multiplied with the sprite), the sprite's name, the fill amount of filled images, and
// the `enabled` switch of every behaviour (a disabled image is not shown).
//
// Authored fields: "color" ([r, g, b, a], white by default), "sprite" (a sprite name, empty for none),
// "fillAmount" (0 to 1).
#include <string>

#include "engine/scene/behaviour.hpp"
#include "engine/math/color.hpp"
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

namespace UI {

class Image : public Behaviour {
public:
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string spriteName) { sprite_ = std::move(spriteName); }

    // Within [0, 1], also when authored outside it.
    float fillAmount() const;
    void set_fillAmount(float amount);

    static void Reflect(auto& t) {
        t.Field("color", &Image::color_).Field("sprite", &Image::sprite_).Field("fillAmount", &Image::fillAmount_);
    }

private:
    Color color_ = Color::white();
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

}  // namespace UI
}  // namespace Engine
