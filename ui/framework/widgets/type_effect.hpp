#pragma once
// TypeEffect: types a label's text one character at a time, `_fSpeed` seconds of real time apart,
// starting over whenever the component is enabled (or SetContent is called). When the last character
// is shown the close button's tween plays forward. Code that writes another text into the label
// midway stops the typing.
//
// Authored fields: "_fSpeed" (seconds per character, 0.1), "_CloseBtn" (a tween), "_showText" (the
// label; the one on this object when not set).
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/text.hpp"

class TypeEffect : public Engine::Behaviour {
public:
    // Starts typing the label's current text again.
    void SetContent();
    bool Typing() const { return _canType; }
    // For code that builds the label instead of a description.
    void SetCloseButton(Engine::Tween* closeBtn) { _CloseBtn = closeBtn; }

    void OnEnable() override;
    void OnDisable() override { _canType = false; }
    void Update() override;

    static void Reflect(auto& t) {
        t.Field("_fSpeed", &TypeEffect::_fSpeed).Field("_CloseBtn", &TypeEffect::_CloseBtn).Field("_showText", &TypeEffect::_showText);
    }

private:
    void TypeOne();

    float _fSpeed = 0.1f;
    Engine::Ref<Engine::Tween> _CloseBtn;
    Engine::Ref<Engine::UI::Text> _showText;
    std::string _sContent;
    size_t _curPos = 0;
    float _startTime = 0.0f;
    bool _canType = false;
};
