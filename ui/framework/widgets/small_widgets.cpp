/*
 * Runs the per-frame and pointer work of the small widgets. Each works alone on its own fields;
 * the fill and the spin advance by frame time, the others act only when called.
 */
#include "ui/framework/widgets/small_widgets.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"

void UISyncValue::Excute() {
    if (!SyncFrom) return;
    switch (type) {
        case SyncType::Active:
            gameObject()->SetActive(SyncFrom->activeInHierarchy());
            break;
        case SyncType::UGUILabel: {
            auto* from = SyncFrom->GetComponent<Engine::UI::Text>();
            auto* own = gameObject()->GetComponent<Engine::UI::Text>();
            if (from && own) own->set_text(from->text());
            break;
        }
        case SyncType::None:
            break;
    }
}

void FillImage::Update() {
    // The clamp stops the fill at either end: a speed of 0.5 fills an empty image in two seconds,
    // a negative speed drains it to 0.
    if (image) image->set_fillAmount(std::clamp(image->fillAmount() + speed * Engine::Time::deltaTime(), 0.0f, 1.0f));
}

void AutoRotate::Update() {
    const float dt = _ignoreTimeScale ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    transform()->Rotate(_speed * dt);
}

Engine::UI::Toggle* UIToggleMove::Toggle() {
    // A found toggle is kept for later calls; a failed lookup is tried again on the next one.
    if (!_toggle) _toggle = gameObject()->GetComponent<Engine::UI::Toggle>();
    return _toggle.get();
}

bool UIToggleMove::Value() {
    Engine::UI::Toggle* toggle = Toggle();
    return toggle && toggle->isOn();
}

void UIToggleMove::OnPointerDown(Engine::UI::PointerEventData& e) { m_StartDrag = {e.position.x, e.position.y, 0}; }

void UIToggleMove::OnDrop(Engine::UI::PointerEventData& e) {
    m_EndDrag = {e.position.x, e.position.y, 0};
    // Both points have z 0, so the length is the plain 2D distance.
    if ((m_EndDrag - m_StartDrag).magnitude() < 0.1f && _toggle) _toggle->set_isOn(!_toggle->isOn());
}
