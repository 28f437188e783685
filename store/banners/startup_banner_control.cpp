/*
 * Decides whether a start-up banner may show and of which kind, and keeps the state behind that
 * choice. CanShowBanner runs its gates in order, and BannerType moves a shared cycle position on
 * to a usable kind. The reports then change that state: a daily show steps the position and sets
 * the next allowed day, a decline raises the count that IsExhausted tests. Counts are read through
 * the version control, which in turn asks this class for content versions and older counts, so the
 * two depend on each other.
 */
#include "store/banners/startup_banner_control.hpp"

#include "framework/clock/app_date_time.hpp"
#include "framework/save/save_array.hpp"
#include "framework/save/save_object.hpp"
#include "framework/save/save_utils.hpp"
#include "framework/services/remote_config/remote_config.hpp"
#include "framework/system/enum_names.hpp"
#include "game/state/app/app.hpp"
#include "game/state/levels/level_data.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/profile/profile_campaign.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "store/banners/startup_banner_analytics.hpp"

namespace Store::Offer::StartupBanner {

namespace {

LevelData* FirstOf(const RegionData::LevelList* list) { return list ? list->First() : nullptr; }
LevelData* TopOf(const RegionData::LevelList* list) { return list ? list->Top() : nullptr; }

// The special-operations notice is due while the selected weapon meets the top special level of the
// top region.
bool CanPlaySpecOps(const User::Profile& profile) {
    const WeaponDatas::WeaponData* weapon = profile.SelectedWeapon();
    if (!weapon) return false;
    RegionData* top = profile.Regions().Top();
    const LevelData* special = top ? TopOf(top->SpecialLevels()) : nullptr;
    return special && weapon->UpgradeParams().IsBetterThan(special->WeaponRequirements());
}

}  // namespace

StartupBannerControl* HubStartupBanners() { return dynamic_cast<StartupBannerControl*>(App::StartupBanners()); }

// The version control only stores the address it gets here and reads nothing through it yet, so
// passing a half-built control works.
StartupBannerControl::StartupBannerControl()
    : _declineCountsVersion(std::make_unique<StartupBannerDeclineCountVersionControl>(*this)) {
    for (int32_t kind = 0; kind < kStartupBannerTypeCount; ++kind) _declineCounts[static_cast<StartupBannerType>(kind)] = 0;
}

StartupBannerConfig StartupBannerControl::GetConfig() {
    return HVFramework::Services::RemoteConfig::Get(StartupBannerConfig::RemoteKey, StartupBannerConfig::Default());
}

bool StartupBannerControl::IsEnabled(StartupBannerType type) const {
    // Of the default cycle 0, 1, 5, 2, 4, 6 only 0 and 1 can pass; the other kinds fall to the
    // default case and are stepped over.
    switch (type) {
        case StartupBannerType::Currency:
        case StartupBannerType::Weapon: return true;
        case StartupBannerType::StartPack: return _starterpackGate.IsVaild();
        default: return false;
    }
}

bool StartupBannerControl::IsExhausted(StartupBannerType type) const {
    // With the limit 3, counts 0 to 2 still allow the kind and 3 ends it; a limit of 0 rules out a
    // kind that was never declined.
    return _declineCountsVersion->Get(type) >= GetConfig().BannerMaxDeclineCount;
}

bool StartupBannerControl::HasBannerLeft() const {
    if (StarterPackOpen()) return true;
    for (int32_t kind : GetConfig().BannerOrder)
        if (IsUsable(static_cast<StartupBannerType>(kind))) return true;
    return false;
}

StartupBannerType StartupBannerControl::BannerType() const {
    if (StarterPackOpen()) return StartupBannerType::StartPack;
    const std::vector<int32_t> order = GetConfig().BannerOrder;
    // Without a cycle only the starter pack could show; nothing does (HasBannerLeft is false).
    if (order.empty()) return StartupBannerType::Currency;
    const auto size = static_cast<int64_t>(order.size());
    auto current = [&] {
        // The second remainder keeps a negative position in range: with 6 entries, -1 gives -1,
        // then 5, then 5, while 7 gives 1, then 7, then 1.
        const int64_t at = ((static_cast<int64_t>(_bannerShowIndex) % size) + size) % size;
        return static_cast<StartupBannerType>(order[static_cast<size_t>(at)]);
    };
    bool found = false;
    // At most one full turn. With the default cycle and position 2, kinds 5, 2, 4 and 6 are passed
    // and the position stops at 6, which is Currency again if that is usable. When no kind is
    // usable the turn ends on the kind it began with, so the answer means something only while
    // HasBannerLeft is true.
    for (int64_t round = 0; round < size; ++round) {
        if (!found && !IsUsable(current())) {
            ++_bannerShowIndex;
        } else {
            found = true;
        }
    }
    return current();
}

bool StartupBannerControl::HasPendingMapPopups() const {
    const User::Profile* profile = App::User();
    if (!profile) return false;
    const User::RegionList& regions = profile->Regions();
    if (User::Campaign::FirstRegionTopNormalNumber(regions) <= 4) return false;
    RegionData* first = regions.At(0);
    const LevelData* firstSpecial = first ? FirstOf(first->SpecialLevels()) : nullptr;
    const bool firstSpecialDone = firstSpecial && firstSpecial->IsCompleted();
    // A special-operations notice counts only while the profile's flag is unset and the first
    // region's first special level is not completed.
    if (!profile->SpecOpsNotify && !firstSpecialDone && CanPlaySpecOps(*profile)) return true;
    if (profile->RegionUnlockNotify()) return true;
    // Placed after the region check, so a region notice still holds banners back once the first
    // special level is completed.
    if (firstSpecialDone) return false;
    return User::Campaign::CanPlayFirstSpecOps(regions, profile->SelectedWeapon());
}

bool StartupBannerControl::CanShowBanner() const {
    const StartupBannerConfig config = GetConfig();
    if (!config.Enabled || App::IsFirstSession()) return false;
    const User::Profile* profile = App::User();
    // Without a top normal level the index counts as -1, below every threshold.
    RegionData* first = profile ? profile->Regions().At(0) : nullptr;
    const LevelData* top = first ? TopOf(first->NormalLevels()) : nullptr;
    if ((top ? top->Number() : -1) < config.MinLevelToShow) return false;
    // Must come before BannerType: that one answers a kind even when none is usable, and it may
    // move the cycle position.
    if (!HasBannerLeft() || HasPendingMapPopups()) return false;
    if (BannerType() == StartupBannerType::StartPack) return true;
    return !(HVFramework::Core::AppDateTime::UtcNow() < _nextBannerDate);
}

std::vector<LongItemData*> StartupBannerControl::StarterPackItems() const {
    std::vector<LongItemData*> items;
    if (StoreItemPackData* pack = _starterpackData.get())
        for (const auto& entry : pack->Items())
            if (!entry.IsMissing() && entry.Item()) items.push_back(entry.Item());
    return items;
}

void StartupBannerControl::BannerShown(StartupBannerType bannerType, const Parameters& parameters) {
    // The starter pack stays outside the daily cycle: showing it neither moves the position nor
    // uses up the day.
    if (bannerType != StartupBannerType::StartPack) {
        ++_bannerShowIndex;
        const System::DateTime today = HVFramework::Core::AppDateTime::UtcNow().Date();
        // Midnight UTC after the show: a banner seen at 23:50 allows the next one ten minutes
        // later.
        _nextBannerDate = System::DateTime::SpecifyKind(today.AddDays(1), System::DateTimeKind::Utc);
        App::SaveGame();
    }
    // Arms the log for this showing: the first accept or decline sends its event and sets the
    // flag, later ones send none.
    _sentCurrentAnalystics = false;
    StartupBannerAnalytics::PromoBannerShowed(System::EnumToString(bannerType), parameters);
}

void StartupBannerControl::DeclineBanner(StartupBannerType bannerType, const Parameters& parameters) {
    if (!_sentCurrentAnalystics) StartupBannerAnalytics::PromoBannerCancel(System::EnumToString(bannerType), parameters);
    _sentCurrentAnalystics = true;
    // A kind's first versioned decline starts at 1: the older unversioned count is no longer read.
    const int32_t count = _declineCountsVersion->Contains(bannerType) ? _declineCountsVersion->Get(bannerType) + 1 : 1;
    _declineCountsVersion->Set(bannerType, count);
    App::SaveGame();
}

void StartupBannerControl::AcceptBanner(StartupBannerType bannerType, const Parameters& parameters) {
    if (!_sentCurrentAnalystics) StartupBannerAnalytics::PromoBannerAccept(System::EnumToString(bannerType), parameters);
    _sentCurrentAnalystics = true;
    App::SaveGame();
}

void StartupBannerControl::ConsumeBanner(StartupBannerType bannerType) {
    // Writing the limit itself, such as 3, brings the kind to the bound IsExhausted tests without
    // logging a decline.
    _declineCountsVersion->Set(bannerType, GetConfig().BannerMaxDeclineCount);
}

void StartupBannerControl::ReplaceRegionVersion() {
    const User::Profile* profile = App::User();
    RegionData* last = profile ? profile->Regions().LastRegion() : nullptr;
    if (!last) return;
    // Old entries must go first, since the version lookup takes the first entry of a kind and
    // would keep answering the old one. With a last region numbered 2 the new version is 3.
    std::erase_if(_bannerVersion, [](const StartupBannerVersion& v) { return v.Type == StartupBannerType::Region; });
    _bannerVersion.push_back({StartupBannerType::Region, last->Number() + 1});
}

// Not in Awake: the hub's own object wakes after this component, and asking for it earlier would make a
// second hub.
void StartupBannerControl::Start() { ReplaceRegionVersion(); }

HVFramework::Core::SaveValuePtr StartupBannerControl::Save(HVFramework::Core::SaveDocument&) {
    using namespace HVFramework::Core;
    auto record = std::make_shared<SaveObject>();
    record->Set(SaveTag::ShowCount, _bannerShowIndex);
    // Zero ticks mean no daily date was set yet; the current time is past it, so the day check
    // passes.
    if (_nextBannerDate.Ticks() != 0) record->Set(SaveTag::NextBannerDate, SaveUtils::SaveDateTime(_nextBannerDate));
    if (_declineCountsVersion) record->Set(SaveTag::DeclineCountsVersion, _declineCountsVersion->Save());
    auto counts = std::make_shared<SaveArray>();
    // Position is the key here: element 5 is the Event count, so the kind values must keep their
    // numbers, and a kind without a count is written as 0.
    for (int32_t kind = 0; kind < kStartupBannerTypeCount; ++kind) {
        auto found = _declineCounts.find(static_cast<StartupBannerType>(kind));
        counts->Add(found == _declineCounts.end() ? 0 : found->second);
    }
    record->Set(SaveTag::DeclineCounts, counts);
    return record;
}

void StartupBannerControl::Load(const HVFramework::Core::SaveValuePtr& saveValue, HVFramework::Core::SaveDocument&) {
    using namespace HVFramework::Core;
    auto record = std::dynamic_pointer_cast<SaveObject>(saveValue);
    if (!record) return;
    if (auto index = record->Get(SaveTag::ShowCount)) _bannerShowIndex = SaveValue::AsInt(index);
    if (auto date = record->Get(SaveTag::NextBannerDate))
        _nextBannerDate = SaveUtils::LoadDateTime(date, System::DateTime(0, System::DateTimeKind::Utc));
    if (auto counts = std::dynamic_pointer_cast<SaveArray>(record->Get(SaveTag::DeclineCounts))) {
        // A shorter list leaves the later kinds at their present counts, and surplus numbers are
        // ignored.
        for (int i = 0; i < counts->Count() && i < kStartupBannerTypeCount; ++i)
            _declineCounts[static_cast<StartupBannerType>(i)] = SaveValue::AsInt(counts->At(i));
    }
    if (auto versioned = record->Get(SaveTag::DeclineCountsVersion)) {
        if (!_declineCountsVersion) _declineCountsVersion = std::make_unique<StartupBannerDeclineCountVersionControl>(*this);
        _declineCountsVersion->Load(versioned);
    }
}

}  // namespace Store::Offer::StartupBanner
