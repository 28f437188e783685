#pragma once
// The decline counts of the start-up banners kept per content version of each kind. Reading a kind
// answers the count of its current version (the first authored version entry of that kind, else 0)
// when that count is present and not 0, and otherwise the older unversioned count the control keeps.
// Writing stores under the current version, so a new version of a kind starts counting afresh.
#include <cstdint>
#include <map>

#include "framework/save/save_value.hpp"
#include "store/banners/startup_banner_type.hpp"

namespace Store::Offer::StartupBanner {

class StartupBannerControl;

class StartupBannerDeclineCountVersionControl {
public:
    using Counts = std::map<StartupBannerType, std::map<int32_t, int32_t>>;

    explicit StartupBannerDeclineCountVersionControl(const StartupBannerControl& control) : _control(&control) {}

    int32_t Get(StartupBannerType type) const;
    void Set(StartupBannerType type, int32_t count);
    // Some version of the kind holds a count.
    bool Contains(StartupBannerType type) const { return _counts.contains(type); }
    const Counts& Values() const { return _counts; }

    // {kind name: {version (decimal text): count}}.
    HVFramework::Core::SaveValuePtr Save() const;
    // Only an object loads, and then replaces every count; unknown kind names and versions that are no
    // decimal number are skipped.
    void Load(const HVFramework::Core::SaveValuePtr& saveValue);

private:
    int32_t CurrentVersion(StartupBannerType type) const;

    // Owned by the control that holds this map (a strict-ownership back link).
    const StartupBannerControl* _control;
    Counts _counts;
};

}  // namespace Store::Offer::StartupBanner
