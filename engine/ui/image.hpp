#pragma once
// Engine::UI::Image: an interface image, data only (nothing is drawn). It holds what the game sets and
// reads: the colour (multiplied with the sprite, from Graphic), the sprite's name, the fill amount of
// filled images, and the `enabled` switch of every behaviour (a disabled image is not shown).
// Engine::UI::RawImage shows a texture by name instead of a sprite.
//
// Authored fields: those of Graphic, "sprite" (a sprite name, empty for none), "fillAmount" (0 to 1);
// RawImage: "texture".
#include <string>

#include "engine/ui/graphic.hpp"

namespace Engine::UI {

class Image : public Graphic {
public:
    const std::string& sprite() const { return sprite_; }
    void set_sprite(std::string spriteName) { sprite_ = std::move(spriteName); }

    // Within [0, 1], also when authored outside it.
    float fillAmount() const;
    void set_fillAmount(float amount);

    static void Reflect(auto& t) {
        Graphic::Reflect(t);
        t.Field("sprite", &Image::sprite_).Field("fillAmount", &Image::fillAmount_);
    }

private:
    std::string sprite_;
    float fillAmount_ = 1.0f;
};

class RawImage : public Graphic {
public:
    const std::string& texture() const { return texture_; }
    void set_texture(std::string name) { texture_ = std::move(name); }

    static void Reflect(auto& t) {
        Graphic::Reflect(t);
        t.Field("texture", &RawImage::texture_);
    }

private:
    std::string texture_;
};

}  // namespace Engine::UI
