#pragma once
// The application's answers to two questions the framework asks: is this a demo build (the test address
// of the remote configuration, download log lines of the bundle manager) and is it running in the
// engine's editor. The hub installs both callbacks at start; without one the answer is false. Engine::Reset()
// removes both, so each run's hub installs its own.
#include <functional>

namespace HVFramework::Framework {

class AppFramework {
public:
    using IsDemoDelegate = std::function<bool()>;
    using EditorDelegate = std::function<bool()>;

    static IsDemoDelegate DemoDelegate;
    static EditorDelegate Editor;

    static bool IsDemo() { return DemoDelegate ? DemoDelegate() : false; }
    static bool IsEditor() { return Editor ? Editor() : false; }
};

}  // namespace HVFramework::Framework
