#include "engine/runtime/engine_types.hpp"

#include "engine/animation/animation.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"

namespace Engine {

void RegisterEngineTypes() {
    Input::Install();
    Localization::Install();
    RegisterType<Transform>("Engine.Transform", true);
    RegisterType<RectTransform>("Engine.RectTransform", true);
    RegisterType<Camera>("Engine.Camera", true);
    RegisterType<UI::Image>("Engine.UI.Image", true);
    RegisterType<UI::RawImage>("Engine.UI.RawImage", true);
    RegisterType<UI::CanvasGroup>("Engine.UI.CanvasGroup", true);
    RegisterType<Tween>("Engine.Tween", true);
    RegisterType<Animation>("Engine.Animation", true);
    RegisterType<AnimationClip>("Engine.AnimationClip", true);
}

}  // namespace Engine
