#include "framework/app/app_framework.hpp"

#include "engine/core/reset_hooks.hpp"

namespace HVFramework::Framework {

AppFramework::IsDemoDelegate AppFramework::DemoDelegate;
AppFramework::EditorDelegate AppFramework::Editor;

namespace {

// The hub installs both at its start; what they capture may be the hub of a run already torn down.
[[maybe_unused]] const bool kResetRegistered = Engine::RegisterResetHook("AppFramework.Delegates", [] {
    AppFramework::DemoDelegate = nullptr;
    AppFramework::Editor = nullptr;
});

}  // namespace

}  // namespace HVFramework::Framework
