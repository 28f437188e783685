#include "game/state/startup/app_initializer.hpp"

#include "game/state/app/app.hpp"
#include "game/state/startup/startup_services.hpp"

void AppInitializer::Start() { StartCoroutine("Initialize", Initialize()); }

Engine::IEnumerator AppInitializer::Initialize() {
    co_await Engine::WaitForSeconds{kStartDelay};
    CrashReporting::Start();
    IAP::Create();
    App::Instance();
}
