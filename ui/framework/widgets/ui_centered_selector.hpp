#pragma once
// UICenteredSelector: a list item's two looks, the plain one and the one it wears while centred.
// Authored fields: "_mainObject", "_centeredObject".
#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus {

class UICenteredSelector : public Engine::Behaviour {
public:
    // For code that builds the item instead of a description.
    void Setup(Engine::GameObject* mainObject, Engine::GameObject* centeredObject) {
        _mainObject = mainObject;
        _centeredObject = centeredObject;
    }
    void SetIsCenter(bool centered) {
        _isCentered = centered;
        if (_centeredObject) _centeredObject->SetActive(centered);
        if (_mainObject) _mainObject->SetActive(!centered);
    }
    // The look now shown.
    Engine::GameObject* ActiveObject() const { return _isCentered ? _centeredObject.get() : _mainObject.get(); }

    static void Reflect(auto& t) {
        t.Field("_mainObject", &UICenteredSelector::_mainObject).Field("_centeredObject", &UICenteredSelector::_centeredObject);
    }

private:
    Engine::Ref<Engine::GameObject> _mainObject;
    Engine::Ref<Engine::GameObject> _centeredObject;
    bool _isCentered = false;
};

}  // namespace Kestrova::UI::Menus
