#pragma once
// What the engine's load-time hook does for the platform services, once per run before the first scene
// (the runner at start, tests that need the services): the analytics sink types are registered, the
// crash-reporting service is started, the analytics manager is created from its settings asset and the
// game's vocabulary and the rating prompt are put behind the mission runtime's faces, and the notification manager is created
// (it reads the launch's notification).
namespace KestrovaServices {

void StartUp();

}  // namespace KestrovaServices
