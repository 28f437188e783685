#pragma once
// Registers the engine's own component and asset types under their full names ("Engine.UI.Image",
// "Engine.Tween", "Engine.Animation", "Engine.AnimationClip"), so scene and template descriptions and
// AddComponent(name) find them. Engine types are found after game types of the same short name.
// Safe to call more than once (boot code and test fixtures call it).
namespace Engine {

void RegisterEngineTypes();

}  // namespace Engine
