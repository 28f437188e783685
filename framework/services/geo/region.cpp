#include "framework/services/geo/region.hpp"

#include "engine/app/application.hpp"
#include "engine/core/log.hpp"
#include "platform/native_activity.hpp"

namespace HVFramework::Services::Geo {

std::optional<std::string> Region::Id() {
    Region* region = Instance();
    return region ? region->_id : std::nullopt;
}

std::optional<std::string> Region::TimeZone() {
    Region* region = Instance();
    return region ? region->_timeZone : std::nullopt;
}

std::optional<std::string> Region::Local() {
    Region* region = Instance();
    return region ? region->_local : std::nullopt;
}

void Region::Awake() {
    AutoCreateSingleton<Region>::Awake();
    if (Engine::Application::platform() != Engine::RuntimePlatform::Android) {
        _id = "US";
        return;
    }
    const Platform::NativeActivity& device = Platform::CurrentActivity();
    _id = device.RegionCode();
    Engine::Debug::Log("Region:" + *_id);
    _timeZone = device.TimeZoneName();
    _local = device.LanguageCode();
}

}  // namespace HVFramework::Services::Geo
