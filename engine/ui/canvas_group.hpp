#pragma once
// Engine::UI::CanvasGroup: fades and locks a whole subtree. The alpha multiplies into every widget
// below (Visible() of the test driver reads the product); a group that is not interactable makes every
// selectable below it refuse presses; one that does not block raycasts lets the UI raycast pass through
// its subtree. A group with `ignoreParentGroups` stops the groups above it from counting.
//
// Authored fields: "alpha" (0 to 1), "interactable", "blocksRaycasts", "ignoreParentGroups".
#include "engine/scene/behaviour.hpp"

namespace Engine::UI {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Reflect(auto& t) {
        t.Field("alpha", &CanvasGroup::alpha)
            .Field("interactable", &CanvasGroup::interactable)
            .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
            .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    }

    // The product of the alphas of the enabled groups on `go` and above it, and whether they all let
    // presses and raycasts through (stopping at a group that ignores its parents).
    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static Effect For(class GameObject* go);
};

}  // namespace Engine::UI
