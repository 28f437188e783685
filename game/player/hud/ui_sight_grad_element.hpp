#pragma once
// Kestrova::UI::Game::CrossHair::UISightGradElement: the label of one reticle mark: an optional "+" for
// values not below 0, the value in its shortest decimal form, then the mark's unit ("40ft", "+2").
#include <string>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/text.hpp"

namespace Kestrova::UI::Game::CrossHair {

class UISightGradElement : public Engine::Behaviour {
public:
    float Value() const { return _value; }
    void SetValue(float value);

    static void Reflect(auto& t) {
        t.Field("_unit", &UISightGradElement::_unit)
            .Field("_usePlus", &UISightGradElement::_usePlus)
            .Field("_text", &UISightGradElement::_text);
    }

private:
    std::string _unit;
    bool _usePlus = false;
    Engine::Ref<Engine::UI::Text> _text;
    float _value = 0.0f;
};

}  // namespace Kestrova::UI::Game::CrossHair
