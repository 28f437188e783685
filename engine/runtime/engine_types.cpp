#include "engine/runtime/engine_types.hpp"

#include "engine/animation/animation.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/core/type_builder.hpp"
#include "engine/mesh/mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/ui/image.hpp"

namespace Engine {

void RegisterEngineTypes() {
    RegisterType<Transform>("Engine.Transform", true);
    RegisterType<RectTransform>("Engine.RectTransform", true);
    RegisterType<Camera>("Engine.Camera", true);
    RegisterType<UI::Image>("Engine.UI.Image", true);
    RegisterType<Tween>("Engine.Tween", true);
    RegisterType<Animation>("Engine.Animation", true);
    RegisterType<AnimationClip>("Engine.AnimationClip", true);
    RegisterType<Animator>("Engine.Animator", true);
    RegisterType<Mesh>("Engine.Mesh", true);
    RegisterType<BoxCollider>("Engine.BoxCollider", true);
    RegisterType<SphereCollider>("Engine.SphereCollider", true);
    RegisterType<CapsuleCollider>("Engine.CapsuleCollider", true);
    RegisterType<MeshCollider>("Engine.MeshCollider", true);
    RegisterType<Rigidbody>("Engine.Rigidbody", true);
    RegisterType<NavMeshSurface>("Engine.NavMeshSurface", true);
    RegisterType<NavMeshAgent>("Engine.NavMeshAgent", true);
}

}  // namespace Engine
