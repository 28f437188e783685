/*
 * Each frame compares the text with the last fitted one and, while they differ, shrinks the font
 * until the preferred height drops below `_height`.
 */
#include "ui/menus/mission/words_size_control.hpp"

#include "engine/localization/localization.hpp"

namespace Kestrova::UI::Menus::Mission {

void WordsSizeControl::Awake() {
    _text = gameObject()->GetComponent<Engine::UI::Text>();
    if (_text) _strText = _text->text();
}

void WordsSizeControl::OnEnable() {
    const std::string& language = Engine::Localization::language();
    _size = language == "ChineseSimplified" || language == "ChineseTraditional" ? _maxFontSize : _minFontSize;
    if (_text) _text->set_fontSize(_size);
}

void WordsSizeControl::Update() {
    if (!_text || _text->text() == _strText) return;
    if (_text->preferredHeight() >= _height && _size > SmallestFontSize) {
        _size -= 1;
        _text->set_fontSize(_size);
        // Returns without storing the text, so the next frame measures it again at the smaller
        // size.
        return;
    }
    _strText = _text->text();
}

}  // namespace Kestrova::UI::Menus::Mission
