#pragma once
// Marks an authored reference to be edited with a picker of engine objects of `type` (the scene-object
// type by default). A tag of the type registry (TypeBuilder::Tag) for the authoring tools only: nothing
// at run time reads it.
#include <typeindex>
#include <typeinfo>

#include "engine/scene/game_object.hpp"

struct EngineObjectPickerAttribute {
    std::type_index type = typeid(Engine::GameObject);

    EngineObjectPickerAttribute() = default;
    explicit EngineObjectPickerAttribute(std::type_index objectType) : type(objectType) {}
};
