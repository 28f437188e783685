#pragma once
// Registers the engine's own component and asset types under their full names ("Engine.Transform",
// "Engine.Camera", "Engine.UI.Image", "Engine.Tween", ...), so scene and template descriptions and
// AddComponent(name) find them. Engine types are found after game types of the same short name.
// Engine::Initialize calls it; calling it again is harmless.
namespace Engine {

void RegisterEngineTypes();

}  // namespace Engine
