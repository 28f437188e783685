/*
 * Collects screens and popups once on waking, then switches them by activating and deactivating
 * their objects. ShowPopup shows a popup at once or queues it, OnClosePopup takes the next from
 * the queue, and _showingPopup links the two.
 */
#include "game/mission/ui/ui_screen_manager.hpp"

namespace Kestrova::UI::Game::GameScreen {

void UIScreenManager::Awake() {
    for (Engine::Transform* child : transform()->children())
        if (auto* screen = child->gameObject()->GetComponent<UIScreen>()) _screenList.emplace_back(screen);
    if (Engine::GameObject* container = _popupsWindowManager.get())
        for (Engine::Transform* child : container->transform()->children()) _popupList.emplace_back(child->gameObject());
}

void UIScreenManager::ShowScreenOf(const Engine::Component* component) {
    const Engine::GameObject* target = component ? component->gameObject() : nullptr;
    const std::vector<Engine::Ref<UIScreen>> screens = _screenList;
    for (const Engine::Ref<UIScreen>& screen : screens)
        if (UIScreen* s = screen.get()) s->gameObject()->SetActive(s->gameObject() == target);
}

void UIScreenManager::OnClosePopup() {
    _showingPopup = nullptr;
    // A queued popup destroyed meanwhile is passed over.
    while (!_popupToShow.empty()) {
        Engine::Ref<Engine::GameObject> next = _popupToShow.front();
        _popupToShow.erase(_popupToShow.begin());
        if (Engine::GameObject* popup = next.get()) {
            // Recorded before activation, so a ShowPopup made from the popup's own OnEnable finds
            // the slot taken and queues instead of showing a second popup.
            _showingPopup = popup;
            popup->SetActive(true);
            return;
        }
    }
}

}  // namespace Kestrova::UI::Game::GameScreen
