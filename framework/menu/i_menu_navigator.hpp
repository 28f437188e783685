#pragma once
// The face of the menus' navigator that windows of the framework reach it through (the navigator itself
// lives in the menus, above the framework): showing a screen given as its component.
#include "engine/scene/component.hpp"

namespace HVFramework::Menu {

class IMenuNavigator {
public:
    virtual ~IMenuNavigator() = default;
    // Shows the screen whose screen component this is; a component that is no screen is ignored.
    virtual void ShowScreenComponent(Engine::Component* screen) = 0;
};

}  // namespace HVFramework::Menu
