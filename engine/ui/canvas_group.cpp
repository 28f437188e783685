/*
 * Walks from an object up to its root, folding each enabled group into one Effect; alphas
 * multiply, so 0.5 under 0.5 gives 0.25.
 */
#include "engine/ui/canvas_group.hpp"

#include "engine/scene/game_object.hpp"

namespace Engine::UI {

CanvasGroup::Effect CanvasGroup::For(GameObject* go) {
    Effect e;
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        auto* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (!group || !group->enabled()) continue;
        e.alpha *= group->alpha;
        e.interactable = e.interactable && group->interactable;
        e.blocksRaycasts = e.blocksRaycasts && group->blocksRaycasts;
        // Tested after the folding, so this group itself still counts.
        if (group->ignoreParentGroups) break;
    }
    return e;
}

}  // namespace Engine::UI
