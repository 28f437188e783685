#pragma once
// Kestrova::UI::Menus::Mission::WordsSizeControl: fits its text into `_height` units by shrinking the
// font one point per frame. It starts at `_maxFontSize` for the two Chinese languages and at
// `_minFontSize` otherwise; a text unchanged since its last fit is not measured again. The font never
// goes below 1 point: a text that cannot fit at all stays at 1 point instead of shrinking without end.
//
// Authored: "_height" (150), "_maxFontSize" (25), "_minFontSize" (20).
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Menus::Mission {

class WordsSizeControl : public Engine::Behaviour {
public:
    static void Reflect(auto& t) {
        t.Field("_height", &WordsSizeControl::_height)
            .Field("_maxFontSize", &WordsSizeControl::_maxFontSize)
            .Field("_minFontSize", &WordsSizeControl::_minFontSize);
    }

    static constexpr int SmallestFontSize = 1;

    int Size() const { return _size; }

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float _height = 150.0f;
    int _maxFontSize = 25;
    int _minFontSize = 20;
    Engine::Ref<Engine::UI::Text> _text;
    std::string _strText;
    int _size = 20;
};

}  // namespace Kestrova::UI::Menus::Mission
