/*
 * Installs seven engine services and then enters the engine's types in the type registry, each
 * under the dotted full name that authored descriptions use. Engine::Initialize runs it ahead of
 * its first Reset, so whatever the services set up is in place when the reset hooks run. After
 * that the registry is only read: the description builder takes a "type" text, asks
 * TypeRegistry::Find for it and creates the component from the answer.
 */
#include "engine/runtime/engine_types.hpp"

#include "engine/animation/animation.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/input/input.hpp"
#include "engine/localization/localization.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/effects.hpp"
#include "engine/render/post_effects.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/tween/tween.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/mesh/mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace Engine {

// Initialize may run more than once in a process, as tests do, so each call made here has to bear
// repetition. Frame::Register does not look for an entry of the same name: it would add a second
// one and the callback would run twice a frame. An install that hooks into the frame must
// therefore keep its own guard.
void RegisterEngineTypes() {
    Input::Install();
    AudioSource::Install();
    Localization::Install();
    Screen::Install();
    QualitySettings::Install();
    UI::InstallLayoutPass();
    UI::EventSystem::Install();
    // The texts are written by hand and nothing ties them to the C++ names. A changed text
    // compiles, but descriptions still holding the old one are then logged as an unknown component
    // type and lose that component.
    RegisterType<Transform>("Engine.Transform", true);
    RegisterType<RectTransform>("Engine.RectTransform", true);
    RegisterType<Camera>("Engine.Camera", true);
    RegisterType<MeshRenderer>("Engine.MeshRenderer", true);
    RegisterType<SkinnedMeshRenderer>("Engine.SkinnedMeshRenderer", true);
    RegisterType<Projector>("Engine.Projector", true);
    RegisterType<LineRenderer>("Engine.LineRenderer", true);
    RegisterType<TrailRenderer>("Engine.TrailRenderer", true);
    RegisterType<ParticleSystem>("Engine.ParticleSystem", true);
    RegisterType<Light>("Engine.Light", true);
    RegisterType<LensFlare>("Engine.LensFlare", true);
    // A nested namespace becomes one more dotted part: ImageEffects::FastBlur is listed as
    // "Engine.ImageEffects.FastBlur", and the UI types below follow the same pattern.
    RegisterType<ImageEffects::FastBlur>("Engine.ImageEffects.FastBlur", true);
    RegisterType<UI::Image>("Engine.UI.Image", true);
    RegisterType<UI::RawImage>("Engine.UI.RawImage", true);
    RegisterType<UI::CanvasGroup>("Engine.UI.CanvasGroup", true);
    RegisterType<UI::Text>("Engine.UI.Text", true);
    RegisterType<UI::Canvas>("Engine.UI.Canvas", true);
    RegisterType<UI::CanvasScaler>("Engine.UI.CanvasScaler", true);
    RegisterType<UI::Button>("Engine.UI.Button", true);
    RegisterType<UI::Toggle>("Engine.UI.Toggle", true);
    RegisterType<UI::ToggleGroup>("Engine.UI.ToggleGroup", true);
    RegisterType<UI::Slider>("Engine.UI.Slider", true);
    RegisterType<UI::InputField>("Engine.UI.InputField", true);
    RegisterType<UI::ScrollRect>("Engine.UI.ScrollRect", true);
    RegisterType<UI::HorizontalLayoutGroup>("Engine.UI.HorizontalLayoutGroup", true);
    RegisterType<UI::VerticalLayoutGroup>("Engine.UI.VerticalLayoutGroup", true);
    RegisterType<UI::GridLayoutGroup>("Engine.UI.GridLayoutGroup", true);
    RegisterType<UI::ContentSizeFitter>("Engine.UI.ContentSizeFitter", true);
    RegisterType<Tween>("Engine.Tween", true);
    RegisterType<Animation>("Engine.Animation", true);
    RegisterType<AnimationClip>("Engine.AnimationClip", true);
    RegisterType<Animator>("Engine.Animator", true);
    // Description entries accept a type only when its record is marked as a component and has a
    // create function; any other registered type is refused there.
    RegisterType<Mesh>("Engine.Mesh", true);
    RegisterType<AudioClip>("Engine.AudioClip", true);
    RegisterType<AudioSource>("Engine.AudioSource", true);
    RegisterType<AudioListener>("Engine.AudioListener", true);
    RegisterType<BoxCollider>("Engine.BoxCollider", true);
    RegisterType<SphereCollider>("Engine.SphereCollider", true);
    RegisterType<CapsuleCollider>("Engine.CapsuleCollider", true);
    RegisterType<MeshCollider>("Engine.MeshCollider", true);
    RegisterType<Rigidbody>("Engine.Rigidbody", true);
    RegisterType<NavMeshSurface>("Engine.NavMeshSurface", true);
    RegisterType<NavMeshAgent>("Engine.NavMeshAgent", true);
}

}  // namespace Engine
