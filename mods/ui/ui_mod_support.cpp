/*
 * Small helpers without state of their own: slot membership is read afresh from the app's mod
 * manager on every call, and a node's place is worked out from screen rectangles and the root
 * canvas's scale.
 */
#include "mods/ui/ui_mod_support.hpp"

#include <algorithm>

#include "engine/ui/canvas.hpp"
#include "framework/core/singleton.hpp"
#include "game/state/app/app.hpp"
#include "mods/mod_item.hpp"

namespace Player::Mod::UI {

ModManager* ScreenModManager() {
    return App::IsVaild() ? dynamic_cast<ModManager*>(App::ModManager()) : nullptr;
}

bool IsInSlot(const ModItem* item) {
    ModManager* manager = ScreenModManager();
    if (!manager || !item) return false;
    // Compared by address below, so an equal but separate item does not count as equipped.
    const auto equipped = manager->ModSlotInfoListContainer().EquippedMods();
    return std::any_of(equipped.begin(), equipped.end(), [item](const auto& e) { return e.get() == item; });
}

Engine::Vector3 CanvasPoint(const Engine::Transform* node) {
    const auto* rect = dynamic_cast<const Engine::RectTransform*>(node);
    if (!rect) return node ? node->position() : Engine::Vector3{};
    Engine::UI::Canvas* canvas = Engine::UI::CanvasOf(rect->gameObject());
    // Steps out of nested canvases through each one's parent; if the tree ends before a root
    // canvas, the point stays in screen units, unshifted and unscaled.
    while (canvas && !canvas->isRootCanvas()) {
        Engine::Transform* parent = canvas->transform()->parent();
        canvas = parent ? Engine::UI::CanvasOf(parent->gameObject()) : nullptr;
    }
    const Engine::UI::ScreenRect screen = Engine::UI::GetScreenRect(rect);
    Engine::Vector2 centre = screen.center();
    float scale = 1.0f;
    if (canvas) {
        const auto* canvasRect = dynamic_cast<const Engine::RectTransform*>(canvas->transform());
        if (canvasRect) centre = centre - Engine::UI::GetScreenRect(canvasRect).center();
        scale = canvas->scaleFactor();
    }
    if (scale <= 0) scale = 1.0f;
    // A node centred at (700, 500) on a canvas centred at (400, 300) with scale 2 gives (150, 100,
    // 0).
    return {centre.x / scale, centre.y / scale, 0};
}

void PauseTween(Engine::Tween* tween) {
    if (tween) tween->Seek(tween->fraction());
}

}  // namespace Player::Mod::UI
