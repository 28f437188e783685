#pragma once
// Registers the developer scenes' bundle, camera, rig, widget and language test components and the value
// holders with the engine's type registry, each under its own type name, so developer scenes can author
// them. The runner and the test support call it.
namespace DevTools {

void RegisterWidgetTestTypes();

}  // namespace DevTools
