#pragma once
// CautionImagePosition: places a caution icon just left of a label once the first frame's layout is
// done: its x is the label's x less half the text's width and half the icon's, its y kept; the icon is
// shown exactly when `_isShowPng`.
//
// Authored fields: "_targetText", "_image", "_isShowPng" (true).
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/tasks/task.hpp"
#include "engine/ui/text.hpp"

class CautionImagePosition : public Engine::Behaviour {
public:
    void Setup(Engine::UI::Text* targetText, Engine::GameObject* image, bool isShowPng) {
        _targetText = targetText;
        _image = image;
        _isShowPng = isShowPng;
    }

    void Start() override { StartCoroutine(Place()); }

    static void Reflect(auto& t) {
        t.Field("_targetText", &CautionImagePosition::_targetText)
            .Field("_image", &CautionImagePosition::_image)
            .Field("_isShowPng", &CautionImagePosition::_isShowPng);
    }

private:
    Engine::IEnumerator Place();

    Engine::Ref<Engine::UI::Text> _targetText;
    Engine::Ref<Engine::GameObject> _image;
    bool _isShowPng = true;
};
