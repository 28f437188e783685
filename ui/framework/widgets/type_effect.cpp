/*
 * Replays a label's text one character at a time. SetContent copies the text and blanks the label,
 * then Update checks the label and the clock and lets TypeOne append the next character until the
 * copy is used up.
 */
#include "ui/framework/widgets/type_effect.hpp"

#include "engine/core/time.hpp"
#include "engine/scene/game_object.hpp"

void TypeEffect::OnEnable() {
    if (!_showText) _showText = gameObject()->GetComponent<Engine::UI::Text>();
    SetContent();
}

void TypeEffect::SetContent() {
    _startTime = Engine::Time::realtimeSinceStartup();
    _curPos = 0;
    _sContent = _showText ? _showText->text() : std::string();
    // Blanked only after the copy above is taken, or there would be nothing left to type.
    if (_showText) _showText->set_text("");
    _canType = true;
    if (_CloseBtn) _CloseBtn->Rewind();
}

void TypeEffect::Update() {
    if (!_showText) return;
    if (_sContent.find(_showText->text()) == std::string::npos) {
        _canType = false;  // someone else wrote the label
        return;
    }
    if (!_canType) return;
    const float now = Engine::Time::realtimeSinceStartup();
    if (now - _startTime < _fSpeed) return;
    TypeOne();
    // Counted from now, so a stall is not caught up: 0.5 s at 0.1 per character still adds one.
    _startTime = now;
}

void TypeEffect::TypeOne() {
    if (_curPos >= _sContent.size()) {
        _canType = false;  // an empty text types nothing
        return;
    }
    _showText->set_text(_showText->text() + _sContent[_curPos]);
    ++_curPos;
    if (_curPos >= _sContent.size()) {
        _canType = false;
        if (_CloseBtn) _CloseBtn->PlayForward();
    }
}
