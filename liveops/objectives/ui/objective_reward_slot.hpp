#pragma once
// One reward slot of the daily objective screens (a row's reward grid, the day-bonus area): an object
// whose child "Icon" carries the item's picture and whose child "Num" carries the amount's text. A
// slot without either child shows what it has.
#include <string>

#include "engine/scene/game_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace DailyObjective::UI {

inline void FillRewardSlot(Engine::GameObject* slot, const std::string& icon, const std::string& amount) {
    if (!slot) return;
    if (Engine::Transform* child = slot->transform()->Find("Icon"))
        if (auto* image = child->gameObject()->GetComponent<Engine::UI::Image>()) image->set_sprite(icon);
    if (Engine::Transform* child = slot->transform()->Find("Num"))
        if (auto* text = child->gameObject()->GetComponent<Engine::UI::Text>()) text->set_text(amount);
}

}  // namespace DailyObjective::UI
