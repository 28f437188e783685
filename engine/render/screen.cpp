/*
 * Stores the screen's size and density in one record, which the reset hook returns to its
 * defaults.
 */
#include "engine/render/screen.hpp"

#include <algorithm>

#include "engine/core/reset_hooks.hpp"

namespace Engine {
namespace {
struct State {
    int width = 1280;
    int height = 720;
    float dpi = 320.0f;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
float Screen::dpi() { return S().dpi; }
void Screen::SetResolution(int width, int height) {
    // Each side is raised on its own: 0 x 600 becomes 1 x 600.
    S().width = std::max(1, width);
    S().height = std::max(1, height);
}
void Screen::SetDpi(float dpi) { S().dpi = dpi; }
void Screen::Install() {
    // Later calls find the static set and register nothing.
    static const bool once = RegisterResetHook("Screen.Size", [] { S() = State{}; });
    (void)once;
}

}  // namespace Engine
