/*
 * Fits menus to the screen at three moments: a node is rescaled each time it is enabled, canvas
 * scalers are adjusted once on waking, and objects unsuited to a narrow screen are removed on
 * start. Only the node scaling can be undone; it keeps the transform it replaced and a flag saying
 * that there is something to restore.
 */
#include "ui/framework/widgets/screen_adaptation.hpp"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.hpp"
#include "engine/scene/game_object.hpp"

namespace Kestrova::UI::Menus {

void UIScaleChanged::Awake() {
    if (Engine::GameObject* main = Engine::GameObject::FindWithTag("MainCamera")) _uiCamera = main->GetComponent<Engine::Camera>();
}

void UIScaleChanged::OnEnable() {
    Undo();
    _initialPivot = transform()->localPosition();
    _initialScale = transform()->localScale();
    ApplyLayout();
}

// The flag makes a repeated call harmless: ApplyLayout calls this again right after OnEnable did,
// and the second call changes nothing.
void UIScaleChanged::Undo() {
    if (!_doReset) return;
    transform()->set_localPosition(_initialPivot);
    transform()->set_localScale(_initialScale);
    _doReset = false;
}

void UIScaleChanged::ApplyLayout() {
    if (!_uiCamera) return;
    const float heightScale = static_cast<float>(_baseScreenHeight) / static_cast<float>(_uiCamera->pixelHeight());
    // Equals 1 when the camera has the base aspect. With the 1280 x 800 defaults, a 1920 x 1080
    // camera gives 800 * 1.778 / 1280 = 1.11, and heightScale is 800 / 1080 = 0.74.
    const float aspectScale = static_cast<float>(_baseScreenHeight) * _uiCamera->aspect() / static_cast<float>(_baseScreenWidth);
    Undo();
    _doReset = true;
    if (_scalingType != ScalingType::None) {
        // Taken after Undo, so it is the node's own scale and not an earlier result. The modes
        // below replace that scale outright instead of multiplying it.
        _initialScale = transform()->localScale();
        Engine::Vector3 scale = _initialScale;
        switch (_scalingType) {
            case ScalingType::KeepPixelSize:
                scale = {1 / heightScale, 1 / heightScale, 1};
                break;
            case ScalingType::KeepScreenSize:
                scale = {1 / aspectScale, 1 / aspectScale, 1};
                break;
            case ScalingType::Scale:
                scale = {1 / aspectScale, 1, 1};
                break;
            case ScalingType::KeepScreenSizeMin: {
                // The cap at 1 means this mode only enlarges: aspectScale 1.11 gives 1, while a
                // 4:3 camera's 0.83 gives 1.2.
                const float s = 1 / std::min(aspectScale, 1.0f);
                scale = {s, s, 1};
                break;
            }
            case ScalingType::KeepScreenSizeAsHeight:
                scale = {aspectScale, aspectScale, 1};
                break;
            case ScalingType::None:
                break;
        }
        transform()->set_localScale(scale);
    }
    _initialPivot = transform()->localPosition();
}

}  // namespace Kestrova::UI::Menus

void UIAdapter::Awake() {
    const float reported = Engine::Screen::dpi();
    dpi = reported > 1000.0f || reported < 25.0f ? 150.0f : reported;
    // Holds the squared width, as height does the squared height, ready for the diagonal below. A
    // 1200 x 900 screen at 150 dpi has a diagonal of 1500 pixels, so 10 inches and a scale of 2.
    width = static_cast<float>(Engine::Screen::width()) * static_cast<float>(Engine::Screen::width());
    height = static_cast<float>(Engine::Screen::height()) * static_cast<float>(Engine::Screen::height());
    ypotinousa = std::sqrt(width + height);
    diagonalInches = ypotinousa / dpi;
    screenScale = diagonalInches / 5.0f;
    for (const auto& scaler : UICanvas)
        if (scaler) scaler->referenceResolution = scaler->referenceResolution * screenScale;
}

void UIDestoryByAspect::Start() {
    const float h = static_cast<float>(Engine::Screen::height());
    // A zero height skips the division and keeps the object. 1024 x 768 is 1.33 and is destroyed
    // at the default limit; 1920 x 1080 is 1.78 and stays.
    if (h > 0 && static_cast<float>(Engine::Screen::width()) / h < _aspect) Engine::Destroy(gameObject());
}
