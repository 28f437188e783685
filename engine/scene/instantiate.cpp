/*
 * Copies a game object tree and wakes the copy. A first pass clones objects, transforms and
 * components and records each source beside its copy; a second pass copies component fields and
 * uses those pairs to point references within the source tree at the matching copies. Both passes
 * run with callbacks suspended, so an Awake finds the tree complete, renamed and placed. The copy
 * is then activated if it is active in the hierarchy.
 */
#include <unordered_map>

#include <fmt/format.h>

#include "engine/scene/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/internal/world.hpp"

namespace Engine {
namespace {

using Map = std::vector<std::pair<const Object*, Object*>>;

struct Cloner {
    Map map;
    // The pairs whose fields are still to be copied. Clone fills this list, and InstantiateImpl
    // reads it once the whole tree exists.
    std::vector<std::pair<const Component*, Component*>> components;

    GameObject* Clone(const GameObject* src, Transform* parent, int sceneHandle) {
        World& w = World::Get();
        const RectTransform* srcRect = src->rectTransform();
        // With a parent the object is created under handle 0 and takes its place through
        // SetParent; only a copy without a parent is created in sceneHandle.
        GameObject* go = w.NewGameObject(src->name(), srcRect != nullptr, parent ? 0 : sceneHandle);
        go->set_tag(src->tag());
        go->set_layer(src->layer());
        go->set_isStatic(src->isStatic());
        if (parent) go->transform()->SetParent(parent, false);
        Transform* t = go->transform();
        const Transform* st = src->transform();
        t->set_localPosition(st->localPosition());
        t->set_localRotation(st->localRotation());
        t->set_localScale(st->localScale());
        if (srcRect) {
            RectTransform* rt = go->rectTransform();
            rt->set_anchorMin(srcRect->anchorMin());
            rt->set_anchorMax(srcRect->anchorMax());
            rt->set_pivot(srcRect->pivot());
            rt->anchoredPosition = srcRect->anchoredPosition;
            rt->set_sizeDelta(srcRect->sizeDelta());
        }
        map.emplace_back(src, go);
        map.emplace_back(st, t);
        for (Component* c : src->components()) {
            // The new object already has its transform, whose values were copied above, so the
            // source's transform must not be added as a further component.
            if (c == st || !IsAlive(c)) continue;
            const TypeInfo& type = c->type();
            if (!type.create) {
                Debug::LogWarning(fmt::format("Instantiate: {} on \"{}\" cannot be created and is not copied", type.fullName,
                                              src->name()));
                continue;
            }
            Component* copy = go->AddComponent(type);
            if (!copy) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) static_cast<Behaviour*>(copy)->set_enabled(b->enabled());
            map.emplace_back(c, copy);
            components.emplace_back(c, copy);
        }
        for (Transform* child : st->children()) Clone(child->gameObject(), t, sceneHandle);
        if (!src->activeSelf()) go->SetActive(false);
        return go;
    }
};

}  // namespace

namespace detail {

GameObject* InstantiateImpl(const GameObject* original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation, Map* mapOut) {
    if (!IsAlive(original)) {
        Debug::LogError("Instantiate: the object to copy is absent (never set or destroyed)");
        return nullptr;
    }
    World& w = World::Get();
    Cloner cloner;
    GameObject* root;
    {
        World::SuspendCallbacks hold;
        int sceneHandle = SceneManager::GetActiveScene().handle();
        root = cloner.Clone(original, parent, sceneHandle);
        std::unordered_map<const Object*, Object*> copies(cloner.map.begin(), cloner.map.end());
        // If A has a child B, a field in A that points to B gets B's copy. A field that points
        // outside the tree finds no pair and keeps its target.
        auto remap = [&copies](Object* o) -> Object* {
            auto it = copies.find(o);
            return it == copies.end() ? o : it->second;
        };
        // This has to wait for the complete map: a component on the root may refer to a child that
        // was cloned after it.
        for (auto& [src, dst] : cloner.components)
            for (const FieldInfo& field : src->type().fields) field.copy(*dst, *src, remap);
        root->set_name(original->name() + "(Clone)");
        // Applied after parenting and after the local values were copied, so a given position
        // replaces the one taken from the original.
        if (position) root->transform()->set_position(*position);
        if (rotation) root->transform()->set_rotation(*rotation);
    }
    World::Scope scope;  // an Awake of the copy may destroy it; answer absent then, never a freed pointer
    Ref<GameObject> copy(root);
    if (root->activeInHierarchy()) w.ActivateTree(root);
    if (mapOut) {
        // Only what is still alive after the copy woke up.
        for (auto& [from, to] : cloner.map)
            if (IsAlive(to)) mapOut->emplace_back(from, to);
    }
    return copy.get();
}

}  // namespace detail

GameObject* Instantiate(const GameObject* original, Transform* parent) {
    return detail::InstantiateImpl(original, parent, nullptr, nullptr, nullptr);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    return detail::InstantiateImpl(original, parent, &position, &rotation, nullptr);
}

}  // namespace Engine
