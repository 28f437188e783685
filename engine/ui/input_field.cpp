/*
 * Cuts incoming text to the limit, then stores, shows and announces it, so listeners find the
 * widgets already updated.
 */
#include "engine/ui/input_field.hpp"

#include <cstddef>

#include "engine/scene/game_object.hpp"

namespace Engine::UI {
namespace {

// The text cut after `limit` code points (0: whole); a cut never splits a character's bytes.
std::string Limited(const std::string& text, int limit) {
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Bytes of the form 10xxxxxx continue a character; with limit 2, "aéb" is cut at byte 3.
        if ((byte & 0xC0) != 0x80) {
            if (count == limit) return text.substr(0, i);
            ++count;
        }
    }
    return text;
}

}  // namespace

void InputField::set_text(std::string value) {
    value = Limited(value, characterLimit_);
    // Compared after the cut, so overlong input that shortens to the current text raises no event.
    if (value == text_) return;
    text_ = std::move(value);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::set_characterLimit(int limit) {
    characterLimit_ = limit < 0 ? 0 : limit;
    // Raising the limit never restores characters already cut.
    set_text(text_);
}

void InputField::Show() {
    if (Text* shown = textComponent.get()) shown->set_text(text_);
    if (Text* hint = placeholder.get()) hint->gameObject()->SetActive(text_.empty());
}

}  // namespace Engine::UI
