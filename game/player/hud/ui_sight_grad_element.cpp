/*
 * Builds a reticle mark's label text, and keeps the value even when no text is set.
 */
#include "game/player/hud/ui_sight_grad_element.hpp"

#include "engine/localization/text_format.hpp"

namespace Kestrova::UI::Game::CrossHair {

void UISightGradElement::SetValue(float value) {
    _value = value;
    Engine::UI::Text* text = _text.get();
    if (!text) return;
    // A negative value's minus comes from the formatting.
    const std::string sign = _usePlus && value >= 0.0f ? "+" : "";
    text->set_text(sign + Engine::FormatValue(Engine::FormatArg(value), "") + _unit);
}

}  // namespace Kestrova::UI::Game::CrossHair
