#pragma once
// The kinds of start-up banner and the authored content version of one kind. The kind values and names
// are stored (save tags, analytics "Product"), so they keep their spelling.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "game/state/authored_record.hpp"

namespace Store::Offer::StartupBanner {

enum class StartupBannerType : int32_t {
    Currency = 0,
    Weapon = 1,
    Region = 2,
    Monthly = 3,
    ZevadEre = 4,
    Event = 5,
    BlastFromThePast = 6,
    StartPack = 7,
};
inline constexpr int32_t kStartupBannerTypeCount = 8;

constexpr auto EnumNames(StartupBannerType) {
    using enum StartupBannerType;
    using P = std::pair<StartupBannerType, std::string_view>;
    return std::array{P{Currency, "Currency"}, P{Weapon, "Weapon"},   P{Region, "Region"},
                      P{Monthly, "Monthly"},   P{ZevadEre, "ZevadEre"}, P{Event, "Event"},
                      P{BlastFromThePast, "BlastFromThePast"}, P{StartPack, "StartPack"}};
}

// The content version of one kind: a new version starts the kind's decline count afresh.
struct StartupBannerVersion {
    StartupBannerType Type = StartupBannerType::Currency;
    int32_t Version = 0;
    bool operator==(const StartupBannerVersion&) const = default;
};

}  // namespace Store::Offer::StartupBanner

namespace Engine {
template <>
struct FieldIO<Store::Offer::StartupBanner::StartupBannerVersion> {
    using T = Store::Offer::StartupBanner::StartupBannerVersion;
    static bool Read(const FieldValue& j, T& out, FieldContext& ctx, std::string& error) {
        int32_t type = 0;
        int32_t version = 0;
        if (!AuthoredRecord::ExpectObject(j, error) || !AuthoredRecord::Member(j, "Type", type, ctx, error) ||
            !AuthoredRecord::Member(j, "Version", version, ctx, error))
            return false;
        out = T{static_cast<Store::Offer::StartupBanner::StartupBannerType>(type), version};
        return true;
    }
    static void Copy(T& target, const T& source, const RemapFunction&) { target = source; }
};
}  // namespace Engine
