#pragma once
// The device's own region code, time-zone name and language code, read once per run from the phone's
// native layer (Platform::CurrentActivity()) when the region object is created on first read. Off
// Android the region code is "US" and the other two are absent.
#include <optional>
#include <string>

#include "framework/core/singleton.hpp"

namespace HVFramework::Services::Geo {

class Region : public Core::AutoCreateSingleton<Region> {
public:
    // Each creates the region object on first read; absent while the application quits.
    static std::optional<std::string> Id();
    static std::optional<std::string> TimeZone();
    static std::optional<std::string> Local();

    void Awake() override;

private:
    std::optional<std::string> _timeZone;
    std::optional<std::string> _id;
    std::optional<std::string> _local;
};

}  // namespace HVFramework::Services::Geo
