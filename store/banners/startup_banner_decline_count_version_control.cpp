/*
 * Keeps decline counts by kind and version, and falls back on the control's unversioned counts
 * where it has none. The version is looked up from the control at each read and write, so a
 * changed version entry takes effect at once without touching stored counts. Save and Load
 * exchange the nested map as objects with text keys.
 */
#include "store/banners/startup_banner_decline_count_version_control.hpp"

#include <charconv>
#include <memory>
#include <string>

#include "framework/save/save_object.hpp"
#include "framework/system/enum_names.hpp"
#include "store/banners/startup_banner_control.hpp"

namespace Store::Offer::StartupBanner {

int32_t StartupBannerDeclineCountVersionControl::CurrentVersion(StartupBannerType type) const {
    // The first match wins; a kind without an entry counts under version 0.
    for (const StartupBannerVersion& entry : _control->BannerVersion())
        if (entry.Type == type) return entry.Version;
    return 0;
}

int32_t StartupBannerDeclineCountVersionControl::Get(StartupBannerType type) const {
    if (auto kind = _counts.find(type); kind != _counts.end()) {
        auto count = kind->second.find(CurrentVersion(type));
        // A stored 0 reads like no entry: with 2 under the current version the answer is 2, with 0
        // there and an unversioned 1 it is 1.
        if (count != kind->second.end() && count->second != 0) return count->second;
    }
    const auto& unversioned = _control->DeclineCounts();
    auto old = unversioned.find(type);
    return old == unversioned.end() ? 0 : old->second;
}

void StartupBannerDeclineCountVersionControl::Set(StartupBannerType type, int32_t count) {
    // Creates the kind and version if needed, so Contains is true for the kind afterwards, even
    // for a count of 0.
    _counts[type][CurrentVersion(type)] = count;
}

HVFramework::Core::SaveValuePtr StartupBannerDeclineCountVersionControl::Save() const {
    using HVFramework::Core::SaveObject;
    auto record = std::make_shared<SaveObject>();
    for (const auto& [type, versions] : _counts) {
        auto inner = std::make_shared<SaveObject>();
        for (const auto& [version, count] : versions) inner->Set(std::to_string(version), count);
        record->Set(type, inner);
    }
    return record;
}

void StartupBannerDeclineCountVersionControl::Load(const HVFramework::Core::SaveValuePtr& saveValue) {
    using HVFramework::Core::SaveObject;
    using HVFramework::Core::SaveValue;
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    _counts.clear();
    for (const auto& [key, value] : *record) {
        const auto type = System::EnumParse<StartupBannerType>(key);
        auto inner = std::dynamic_pointer_cast<SaveObject>(value);
        if (!type || !inner) continue;
        auto& versions = _counts[*type];
        for (const auto& [versionText, count] : *inner) {
            int32_t version = 0;
            const char* last = versionText.data() + versionText.size();
            auto [end, error] = std::from_chars(versionText.data(), last, version);
            // The whole text must be a number that fits: "12" loads, while "12a" stops short of
            // the end and is skipped.
            if (error != std::errc() || end != last) continue;
            versions[version] = SaveValue::AsInt(count);
        }
    }
}

}  // namespace Store::Offer::StartupBanner
