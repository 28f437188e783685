#pragma once
// The vertex stream of a UI graphic and the hook that lets a component on the same object change it.
// Nothing is drawn: a graphic's mesh is built on request (Graphic::BuildMesh), as a renderer proxy or a
// test asks for it, and every enabled modifier on the graphic's object then rewrites the stream in
// component order.
#include <vector>

#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"
#include "engine/math/vector3.hpp"

namespace Engine::UI {

struct UIVertex {
    Vector3 position;  // local to the graphic's node
    Color32 color;
    Vector2 uv0;
};

class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    // `stream` is the graphic's triangle list, three vertices a triangle.
    virtual void ModifyMesh(std::vector<UIVertex>& stream) = 0;
};

}  // namespace Engine::UI
