/*
 * Builds a graphic's quad from its rectangle and colour, then hands the one vertex list to each
 * active modifier in turn, so later modifiers see earlier ones' output.
 */
#include "engine/ui/graphic.hpp"

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"

namespace Engine::UI {

std::vector<UIVertex> Graphic::BuildMesh() const {
    RectTransform::RectValue r;
    if (const RectTransform* rt = gameObject()->rectTransform()) r = rt->rect();
    const Color32 c(color_);
    const UIVertex bl{{r.x, r.y, 0}, c, {0, 0}};
    const UIVertex tl{{r.x, r.y + r.height, 0}, c, {0, 1}};
    const UIVertex tr{{r.x + r.width, r.y + r.height, 0}, c, {1, 1}};
    const UIVertex br{{r.x + r.width, r.y, 0}, c, {1, 0}};
    std::vector<UIVertex> stream{bl, tl, tr, tr, br, bl};
    for (IMeshModifier* modifier : gameObject()->GetComponents<IMeshModifier>()) {
        // A modifier that is not a Behaviour has no enabled switch to test, so it runs regardless.
        auto* b = dynamic_cast<Behaviour*>(modifier);
        if (b && !(b->enabled() && b->gameObject()->activeInHierarchy())) continue;
        modifier->ModifyMesh(stream);
    }
    return stream;
}

}  // namespace Engine::UI
