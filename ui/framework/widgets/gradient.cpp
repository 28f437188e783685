/*
 * Recolours a graphic's vertices in two passes, first measuring the mesh's extent along the chosen
 * axis, then sampling the gradient at each vertex's share of it. Because the extent comes from the
 * vertices themselves, the gradient always spans the whole mesh, whatever its size. The reader at
 * the end turns authored key lists into the sorted form that sampling relies on.
 */
#include "ui/framework/widgets/gradient.hpp"

#include <algorithm>

namespace Kestrova::UI::Menus {

// Keys must be in ascending time order, which the setter does not enforce. Two keys at the same
// time make a hard step: exactly at that time the earlier key's colour is returned, just past it
// the blend starts from the later one.
Engine::Color ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return Engine::Color::white();
    if (t <= keys.front().time) return keys.front().color;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (t <= b.time) {
            const float span = b.time - a.time;
            return span > 0 ? Engine::Color::LerpUnclamped(a.color, b.color, (t - a.time) / span) : b.color;
        }
    }
    return keys.back().color;
}

void Gradient::ModifyMesh(std::vector<Engine::UI::UIVertex>& stream) {
    if (stream.empty()) return;
    auto coordinate = [this](const Engine::UI::UIVertex& v) {
        return _gradientType == TypeGradient::Horizontal ? v.position.x : v.position.y;
    };
    float smallest = coordinate(stream.front()), largest = smallest;
    for (size_t i = stream.size() - 1; i > 0; --i) {
        smallest = std::min(smallest, coordinate(stream[i]));
        largest = std::max(largest, coordinate(stream[i]));
    }
    const float span = largest - smallest;
    for (Engine::UI::UIVertex& v : stream) {
        // The offset is subtracted after normalising, so a positive one slides the gradient
        // towards larger coordinates. With x from 10 to 30, a vertex at 15 and offset 0.1 give t =
        // 5 / 20 - 0.1 = 0.15.
        const float t = (span > 0 ? (coordinate(v) - smallest) / span : 0.0f) - _offset;
        const Engine::Color g = _effectGradient.Evaluate(t);
        const Engine::Color c = v.color;
        switch (_blendMode) {
            case Blend::Override:
                v.color = g;
                break;
            case Blend::Add:
                v.color = Engine::Color(c.r + g.r, c.g + g.g, c.b + g.b, c.a + g.a);
                break;
            case Blend::Multiply:
                v.color = c * g;
                break;
        }
    }
}

}  // namespace Kestrova::UI::Menus

namespace Engine {

bool FieldIO<Kestrova::UI::Menus::ColorGradient>::Read(const FieldValue& value, Kestrova::UI::Menus::ColorGradient& out,
                                                       FieldContext&, std::string& error) {
    if (!value.isArray() || value.size() == 0) {
        error = "expected a list of [r, g, b, a, time] keys";
        return false;
    }
    Kestrova::UI::Menus::ColorGradient read;
    // A new ColorGradient already holds the default black and white keys, which would otherwise
    // mix with the authored ones.
    read.keys.clear();
    for (size_t i = 0; i < value.size(); ++i) {
        float v[5] = {0, 0, 0, 1, 0};
        const std::optional<FieldValue> key = value.item(i);
        if (!key || !detail::ReadFloats(*key, v, 5, error)) {
            error = "key " + std::to_string(i) + ": expected [r, g, b, a, time]" + (error.empty() ? "" : " (" + error + ")");
            return false;
        }
        read.keys.push_back({Color(v[0], v[1], v[2], v[3]), v[4]});
    }
    // Stable, so keys sharing a time keep their authored order and a hard step runs the way it was
    // written.
    std::stable_sort(read.keys.begin(), read.keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
    // Assigned only once every key has been read, so a bad key leaves the caller's gradient
    // untouched.
    out = std::move(read);
    return true;
}

}  // namespace Engine
