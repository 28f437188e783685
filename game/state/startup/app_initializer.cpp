/*
 * Runs the start-up as one coroutine and keeps the bridge maker in a function-local static, so it
 * can be installed even during static initialisation. The maker runs again on each
 * MakePurchaseBridge call, and the loading page calls it too.
 */
#include "game/state/startup/app_initializer.hpp"

#include "game/state/app/app.hpp"
#include "game/state/startup/startup_services.hpp"

namespace {
std::function<void()>& PurchaseBridgeMaker() {
    static std::function<void()> maker;
    return maker;
}
}  // namespace

void AppInitializer::MakePurchaseBridge() {
    if (auto& maker = PurchaseBridgeMaker()) maker();
}

void AppInitializer::SetPurchaseBridgeMaker(std::function<void()> maker) { PurchaseBridgeMaker() = std::move(maker); }

void AppInitializer::Start() { StartCoroutine("Initialize", Initialize()); }

Engine::IEnumerator AppInitializer::Initialize() {
    co_await Engine::WaitForSeconds{kStartDelay};
    CrashReporting::Start();
    MakePurchaseBridge();
    App::Instance();
}
