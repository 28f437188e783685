#pragma once
// Components that adapt the menus to the screen they run on.
//
// UIScaleChanged: scales its node for the main camera's screen against a base of
// `_baseScreenWidth` x `_baseScreenHeight`, undoing its earlier scaling first so that enabling it again
// never compounds. heightScale = base height / camera pixel height; aspectScale = base height x camera
// aspect / base width. Authored: "_baseScreenHeight" (800), "_baseScreenWidth" (1280), "_scalingType"
// (0 None, 1 KeepPixelSize, 2 KeepScreenSize, 3 Scale, 4 KeepScreenSizeMin, 5 KeepScreenSizeAsHeight).
//
// UIAdapter: when created, multiplies its canvas scalers' reference resolutions (and the orthographic
// size of a camera their canvas renders through) by the screen's diagonal in inches over 5, a reported
// density outside 25..1000 counting as 150. Authored: "UICanvas".
//
// UIDestoryByAspect: on its first frame, destroys its object on a screen narrower than `_aspect`
// (width / height, 1.7 by default). Authored: "_aspect".
#include <vector>

#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"

namespace Kestrova::UI::Menus {

class UIScaleChanged : public Engine::Behaviour {
public:
    enum class ScalingType { None = 0, KeepPixelSize = 1, KeepScreenSize = 2, Scale = 3, KeepScreenSizeMin = 4, KeepScreenSizeAsHeight = 5 };

    void SetScalingType(ScalingType type) { _scalingType = type; }

    void Awake() override;
    void OnEnable() override;

    static void Reflect(auto& t) {
        t.Field("_baseScreenHeight", &UIScaleChanged::_baseScreenHeight)
            .Field("_baseScreenWidth", &UIScaleChanged::_baseScreenWidth)
            .Field("_scalingType", &UIScaleChanged::_scalingType);
    }

private:
    void Undo();
    void ApplyLayout();

    int _baseScreenHeight = 800;
    int _baseScreenWidth = 1280;
    ScalingType _scalingType = ScalingType::None;
    Engine::Vector3 _initialPivot;
    Engine::Vector3 _initialScale{1, 1, 1};
    bool _doReset = false;
    Engine::Ref<Engine::Camera> _uiCamera;
};

}  // namespace Kestrova::UI::Menus

class UIAdapter : public Engine::Behaviour {
public:
    float ScreenScale() const { return screenScale; }
    float DiagonalInches() const { return diagonalInches; }
    float Dpi() const { return dpi; }

    void Awake() override;

    static void Reflect(auto& t) { t.Field("UICanvas", &UIAdapter::UICanvas); }

    std::vector<Engine::Ref<Engine::UI::CanvasScaler>> UICanvas;

private:
    float diagonalInches = 0, width = 0, height = 0, ypotinousa = 0, dpi = 0, screenScale = 1;
};

class UIDestoryByAspect : public Engine::Behaviour {
public:
    void Start() override;

    static void Reflect(auto& t) { t.Field("_aspect", &UIDestoryByAspect::_aspect); }

private:
    float _aspect = 1.7f;
};

namespace Engine {
template <>
struct FieldIO<Kestrova::UI::Menus::UIScaleChanged::ScalingType>
    : detail::RangedEnumIO<Kestrova::UI::Menus::UIScaleChanged::ScalingType, 5> {};
}  // namespace Engine
