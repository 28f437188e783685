#pragma once
// Engine::Screen: the display's size in pixels and its dots per inch, as game code reads them. Set by
// the test driver and the runner; a phone held sideways (1280 x 720, 320 dpi) until then.
namespace Engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Sizes below one pixel are raised to one (a zero-sized screen would divide by zero in the UI).
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void Install();
};

}  // namespace Engine
