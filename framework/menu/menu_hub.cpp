/*
 * Forwards calls to one installed hub through a raw pointer that is not owned, so the hub must be
 * uninstalled before it is destroyed. While the pointer is null, Quit and the sound do nothing and
 * Quitting answers false.
 */
#include "framework/menu/menu_hub.hpp"

#include "engine/core/reset_hooks.hpp"

namespace HVFramework::Menu::MenuHub {

namespace {
IMenuHub*& Slot() {
    static IMenuHub* hub = nullptr;
    static const bool registered = [] {
        Engine::RegisterResetHook("Menu.MenuHub", [] { hub = nullptr; });
        return true;
    }();
    (void)registered;
    return hub;
}
}  // namespace

void Install(IMenuHub* hub) { Slot() = hub; }
IMenuHub* Get() { return Slot(); }
bool Quitting() { return Slot() && Slot()->Quitting(); }
void Quit(bool fadeOut) {
    if (IMenuHub* hub = Slot()) hub->Quit(fadeOut);
}
void PlayBackButtonClip() {
    if (IMenuHub* hub = Slot()) hub->PlayBackButtonClip();
}

}  // namespace HVFramework::Menu::MenuHub
