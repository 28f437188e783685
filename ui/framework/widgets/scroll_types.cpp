/*
 * Moves a content a share of its remaining way per frame and picks the closest of a list of
 * positions.
 */
#include "ui/framework/widgets/scroll_types.hpp"

#include <algorithm>
#include <cmath>

namespace Kestrova::UI::Menus::ScrollAxis {

bool Ease(Engine::RectTransform* content, ScrollDir dir, float target, float speed, float frameTime) {
    const float now = Get(content, dir);
    const float t = std::clamp(speed * frameTime, 0.0f, 1.0f);
    // The share is capped at 1, so a long frame lands on the target without overshooting: at speed
    // 10, a 0.02 s frame moves 0 to 20 toward 100.
    const float next = now + (target - now) * t;
    Set(content, dir, next);
    return std::fabs(target - next) >= 0.01f;
}

int Nearest(const std::vector<float>& positions, float at) {
    int best = -1;
    float bestDistance = 0;
    for (size_t i = 0; i < positions.size(); ++i) {
        const float d = std::fabs(positions[i] - at);
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace Kestrova::UI::Menus::ScrollAxis
