#pragma once
// Kestrova::UI::Game::GameScreen::UIScreenManager: the in-level screen and popup switcher of "UIGameUI".
// Screens are its direct children carrying the UIScreen marker; exactly the screens whose component is
// of the asked type (not a derived one) are shown. Popups are the direct children of the popup container
// and are shown one at a time through a first-in, first-out queue; a popup shown through the queue
// reports its closing with OnClosePopup. There is no stack and no back-key handling here.
//
// The popup container is any object (the menu framework's window manager where it exists): only its
// direct children are read, once, when the manager wakes.
#include <typeinfo>
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Kestrova::UI::Game::GameScreen {

// Marks a direct child of the screen manager as a screen.
class UIScreen final : public Engine::Behaviour {};

class UIScreenManager final : public Engine::Behaviour {
public:
    template <class T>
    void ShowScreen();
    // Shows exactly the screen that carries `component` (a screen found through a face, whose type the
    // template cannot match exactly); with none, every screen is hidden.
    void ShowScreenOf(const Engine::Component* component);
    template <class T>
    T* GetScreen() const;
    template <class T>
    T* GetPopup() const;
    template <class T>
    void ShowPopup();
    void OnClosePopup();

    Engine::GameObject* ShowingPopup() const { return _showingPopup.get(); }
    size_t QueuedPopups() const { return _popupToShow.size(); }

    static void Reflect(auto& t) { t.Field("_popupsWindowManager", &UIScreenManager::_popupsWindowManager); }

    void Awake() override;

private:
    Engine::Ref<Engine::GameObject> _popupsWindowManager;
    std::vector<Engine::Ref<UIScreen>> _screenList;
    std::vector<Engine::Ref<Engine::GameObject>> _popupList;
    std::vector<Engine::Ref<Engine::GameObject>> _popupToShow;
    Engine::Ref<Engine::GameObject> _showingPopup;
};

template <class T>
void UIScreenManager::ShowScreen() {
    // Handles taken first: an OnEnable or OnDisable may change the screens.
    const std::vector<Engine::Ref<UIScreen>> screens = _screenList;
    for (const Engine::Ref<UIScreen>& screen : screens) {
        UIScreen* s = screen.get();
        if (!s) continue;
        T* component = s->GetComponent<T>();
        const bool match = component && typeid(*component) == typeid(T);
        s->gameObject()->SetActive(match);
    }
}

template <class T>
T* UIScreenManager::GetScreen() const {
    for (const Engine::Ref<UIScreen>& screen : _screenList)
        if (UIScreen* s = screen.get())
            if (T* component = s->GetComponent<T>()) return component;
    return nullptr;
}

template <class T>
T* UIScreenManager::GetPopup() const {
    for (const Engine::Ref<Engine::GameObject>& popup : _popupList)
        if (Engine::GameObject* p = popup.get())
            if (T* component = p->GetComponent<T>()) return component;
    return nullptr;
}

template <class T>
void UIScreenManager::ShowPopup() {
    Engine::GameObject* candidate = nullptr;
    for (const Engine::Ref<Engine::GameObject>& popup : _popupList)
        if (Engine::GameObject* p = popup.get(); p && p->GetComponent<T>()) candidate = p;
    if (!candidate) return;
    if (!_showingPopup) {
        _showingPopup = candidate;
        candidate->SetActive(true);
        return;
    }
    _popupToShow.emplace_back(candidate);
}

}  // namespace Kestrova::UI::Game::GameScreen
