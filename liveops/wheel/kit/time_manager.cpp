#include "liveops/wheel/kit/time_manager.hpp"

#include <algorithm>

#include "engine/app/application.hpp"
#include "engine/core/time.hpp"

namespace Kestrova::UI::Menus::Wheel {

namespace {
TimeManager* gInstance = nullptr;
}

TimeManager::TimeManager() : ownedMaster_(std::make_unique<TimeSource>()), masterSource_(ownedMaster_.get()) {
    sources_.push_back(masterSource_);
    gInstance = this;
}

TimeManager::~TimeManager() {
    if (gInstance == this) gInstance = nullptr;
}

TimeManager* TimeManager::Instance() { return gInstance; }

void TimeManager::OnDestroy() {
    // A master clock paused as its scene goes (the menus left while the app was in the background or
    // without focus) would leave the engine's time scale at 0 and freeze the next scene for good.
    if (gInstance == this && masterSource_ && masterSource_->IsPaused()) Engine::Time::set_timeScale(masterSource_->timeMultiplier);
    if (gInstance == this) gInstance = nullptr;
}

void TimeManager::SetMasterSource(TimeSource* source) {
    auto at = std::find(sources_.begin(), sources_.end(), masterSource_);
    if (source && at != sources_.end()) *at = source;
    else if (source) sources_.insert(sources_.begin(), source);
    else if (at != sources_.end()) sources_.erase(at);
    masterSource_ = source;
}

void TimeManager::AddSource(TimeSource* source) {
    if (source) sources_.push_back(source);
}

bool TimeManager::RemoveSource(TimeSource* source) {
    auto at = std::find(sources_.begin(), sources_.end(), source);
    if (at == sources_.end()) return false;
    sources_.erase(at);
    return true;
}

void TimeManager::Update() {
    for (TimeSource* source : sources_)
        if (source) source->Update();
}

void TimeManager::OnApplicationPause(bool paused) {
    const bool was = appIsPaused_;
    appIsPaused_ = paused;
    if (!masterSource_) return;
    if (!was && paused) masterSource_->Pause();
    else if (was && !paused) masterSource_->Resume();
}

void TimeManager::OnApplicationFocus(bool focused) {
    // A phone never runs in the background; on Android the pause callback alone follows the app.
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) return;
    appIsFocused_ = focused;
    if (!masterSource_) return;
    if (focused) masterSource_->Resume();
    else masterSource_->Pause();
}

}  // namespace Kestrova::UI::Menus::Wheel
