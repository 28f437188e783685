#pragma once
// Binds an authored button's clicks to a window's operation; the connection ends with the window.
// An unset button binds nothing.
#include <functional>

#include "engine/core/event.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/selectable.hpp"

namespace HVFramework::Menu {

inline Engine::Connection BindButton(const Engine::Ref<Engine::UI::Button>& button, std::function<void()> action) {
    if (!button) return {};
    return button->onClick.Subscribe(std::move(action));
}

}  // namespace HVFramework::Menu
