/*
 * Builds the world that the profile tests run in and hands out fresh profiles. Setup stops the
 * clock at a known time, registers the types and writes small JSON assets into an in-memory
 * source. Making a profile merges the test's overrides into the default data, loads that as a new
 * asset and constructs the profile on the fixture's store, price factory, hub and weapon queries.
 * Items and levels are loaded assets that outlive a profile, so their counts carry over to the
 * next one in the same test. Events can be turned into text lines, which lets a test compare both
 * their content and their order.
 */
#pragma once
// A small campaign and item set for the profile's tests: soft and hard currency, an energy item (5 by
// default), two weapons, two bullet skins, a timed and an energy store pack, two regions (the first
// with four normal levels worth 30 XP each and a repetition level worth 10 XP), and a profile data
// asset with a three-level authored table (100, 50, 80) over curves. The platform clock is fake
// and starts at 2020-01-01 10:00 UTC.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/memory_source.hpp"
#include "engine/core/type_builder.hpp"
#include "game/state/profile/profile_data.hpp"
#include "game/state/regions/campaign_types.hpp"
#include "game/state/regions/level_list.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "engine/resources/resources.hpp"
#include "framework/save/save_document.hpp"
#include "framework/system/date_time.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/rewards/rewards_data.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"

namespace ProfileTests {

// Lets a test change the authored maximum, as a content update would.
class AdjustableEnergyItem : public GenericItemData {
public:
    // Changes the limit alone and leaves the held amount as it is, so a test can put the count
    // above the maximum.
    void SetMaxQuantity(int32_t max) { _maxQuantity = max; }
    // Passes on to the base, so that the JSON fields of a generic item, such as "_maxQuantity",
    // are read for this type too.
    static void Reflect(auto& t) { GenericItemData::Reflect(t); }
};

// A factory that gives no id chooser, so profiles here run without a price test. It counts how
// often it was asked.
class NoPriceTest : public Store::PriceTest::IAP::IapIdChooserFactory {
public:
    std::shared_ptr<const Store::PriceTest::IAP::IapIdChooser> CreatePricingTestIdChooser() const override {
        ++made;
        return nullptr;
    }
    // Mutable because the overridden method that counts is const.
    mutable int made = 0;
};

class ProfileFixture : public TestSupport::EngineTest {
protected:
    // The order matters: the clock is set before anything can read the time, and the types are
    // registered before assets that name them are written and loaded.
    void SetUp() override {
        EngineTest::SetUp();
        SetNow(At(10, 0));
        RegisterItemTypes();
        RegisterRewardTypes();
        User::ProfileTypes::RegisterProfileTypes();
        RegisterCampaignTypes();
        // The name must match the type given to the "Energy" asset below, or the tests could not
        // load it as an adjustable item.
        Engine::RegisterType<AdjustableEnergyItem>("Tests.AdjustableEnergyItem");
        source = std::make_shared<Engine::MemorySource>();
        Engine::Content::AddSource(source, 10);
        Put("Coins", "CurrencyItemData", R"({"_uniqueId": "soft"})");
        Put("Gems", "CurrencyItemData", R"({"_uniqueId": "hard"})");
        Put("Energy", "Tests.AdjustableEnergyItem", R"({"_uniqueId": "energy", "_maxQuantity": 5})");
        Put("Rifle", "WeaponDatas.WeaponData", R"({"_uniqueId": "rifle"})");
        Put("Carbine", "WeaponDatas.WeaponData", R"({"_uniqueId": "carbine"})");
        Put("PlainSkin", "WeaponDatas.BulletSkinData", R"({"_uniqueId": "plain"})");
        Put("GoldSkin", "WeaponDatas.BulletSkinData", R"({"_uniqueId": "gold"})");
        Put("Weekly", "Store.WeeklyStoreItemPackData", R"({"_uniqueId": "weekly"})");
        Put("Refill", "Store.StoreEnergyPackData", R"({"_uniqueId": "refill"})");
        Put("SkipPack", "Store.StoreItemPackData", R"({"_uniqueId": "skip"})");
        PutCampaign();
    }
    // Subscriptions end first, then the profile, and the engine last, so the profile is destroyed
    // while the engine it uses still runs.
    void TearDown() override {
        connections.clear();
        profile.reset();
        EngineTest::TearDown();
    }

    // Wraps the fields in the asset envelope and stores it under resources/. The fields must be
    // the text of a JSON object. For example, "Coins" becomes resources/Coins.json and is loaded
    // or referred to as "Coins".
    void Put(const std::string& name, const std::string& type, const std::string& fields) {
        source->Set("resources/" + name + ".json", R"({"type": ")" + type + R"(", "fields": )" + fields + "}");
    }
    // A text starting with @ refers to another asset by name. Region C is written by the campaign
    // but not listed here, so a test has to add it by override. The table has three levels while
    // the maximum is 5, which leaves the levels above 3 to the curves. PlainSkin is both the
    // initial item and the default skin.
    static constexpr const char* kDefaults = R"({
        "_regionData": ["@RegionA", "@RegionB"],
        "_inventoryData": {"_items": ["@Coins", "@Gems", "@Energy", "@Rifle", "@Carbine", "@PlainSkin", "@GoldSkin"],
                           "_initialItems": [{"_item": "@PlainSkin", "_amount": 1}]},
        "_storeItemPacks": ["@Weekly", "@Refill", "@SkipPack"],
        "_softCurrencyData": "@Coins", "_hardCurrencyData": "@Gems", "_energyItem": "@Energy",
        "_timePerNextEnergy": {"_minutes": 30},
        "_xpLevelsAuto": {"_xpToNextLevelCurve": {"keys": [{"time": 1, "value": 100}, {"time": 10, "value": 1000,
                                                                                        "inTangent": 100, "outTangent": 100}]},
                          "_rewardsMutiplierCurve": {"keys": [{"time": 1, "value": 1}]}},
        "_xpLevels": [{"_level": 1, "_xpToNextLevel": 100, "_levelUpRewards": {"_softCurrency": 10}},
                      {"_level": 2, "_xpToNextLevel": 50, "_levelUpRewards": {"_hardCurrency": 2}},
                      {"_level": 3, "_xpToNextLevel": 80, "_levelUpRewards": {"_energy": 1}}],
        "_maxXPLevel": 5,
        "_firstWeapon": "@Rifle", "_defaultBulletSkinData": "@PlainSkin", "_skip": "@SkipPack",
        "_headshotReward": {"_softCurrency": 7}})";

    // A fresh profile data asset with these members (a JSON object text) over the defaults above.
    User::Profile::ProfileData& Data(const std::string& overrides = "{}") {
        nlohmann::json fields = nlohmann::json::parse(kDefaults);
        // A merge patch goes into nested objects member by member, replaces arrays as a whole and
        // removes a member whose new value is null. Overriding "_xpLevels" therefore needs the
        // complete list.
        fields.merge_patch(nlohmann::json::parse(overrides));
        // A new name for each call (Profile1, Profile2 and so on) keeps the data of an earlier
        // load from being returned for new overrides.
        std::string name = "Profile" + std::to_string(++dataVersion);
        Put(name, "User.Profile.ProfileData", fields.dump());
        auto* data = Engine::Resources::Load<User::Profile::ProfileData>(name);
        EXPECT_NE(data, nullptr);
        return *data;
    }
    // A new profile over Data(overrides); the previous one goes first.
    User::Profile& MakeProfile(const std::string& overrides = "{}") {
        // The old profile must be gone before the new one is constructed. Assigning directly would
        // build the new one first, and for a moment both would be attached to the same store and
        // hub. The fixture owns the profile, so a reference from an earlier call ends here.
        connections.clear();
        profile.reset();
        profile = std::make_unique<User::Profile>(Data(overrides), store, prices, hub, weapons);
        return *profile;
    }

    template <class T = ItemData>
    T* Item(const std::string& name) {
        // Gives the loaded asset itself, not a copy, so a change made through it is seen by the
        // profile that uses the item.
        return Engine::Resources::Load<T>(name);
    }
    LevelData* Level(const std::string& name) { return Engine::Resources::Load<LevelData>(name); }
    RegionData* Region(const std::string& name) { return Engine::Resources::Load<RegionData>(name); }
    // Completes the first `count` normal levels of the first region silently (as a load would).
    void CompleteFirstNormalLevels(int count) {
        const char* names[] = {"A1", "A2", "A3", "A4"};
        // Counts above 4 stop at the four levels the region has.
        for (int i = 0; i < count && i < 4; ++i) Level(names[i])->SetIsCompleted(true);
    }
    // For each region letter, writes the levels first and then the region that lists them. Region
    // A gets A1 to A4, ARep with its variant ARepVariant, and RegionA with the id "region-A". The
    // level ids equal their asset names, which the record tests use as keys.
    void PutCampaign() {
        for (const char* region : {"A", "B", "C"}) {
            std::string levels;
            for (int i = 1; i <= 4; ++i) {
                std::string name = std::string(region) + std::to_string(i);
                Put(name, "NormalLevelData",
                    R"({"_uniqueId": ")" + name + R"(", "_missionInfo": {"_missionReward": {"_softCurrency": 100, "_xp": 30}}})");
                // Collects the references as a JSON list body: "@A1", "@A2", "@A3", "@A4".
                levels += std::string(levels.empty() ? "" : ", ") + "\"@" + name + "\"";
            }
            std::string repetition = std::string(region) + "Rep";
            // The experience of a repetition level sits in its variant. With a single variant,
            // each win is worth the same 10 XP.
            Put(repetition + "Variant", "RandomLevel", R"({"_weight": 1, "_missionInfo": {"_missionReward": {"_xp": 10}}})");
            Put(repetition, "RepetitionLevelData",
                R"({"_uniqueId": ")" + repetition + R"(", "_randomLevels": ["@)" + repetition + R"(Variant"]})");
            Put("Region" + std::string(region), "RegionData",
                R"({"_uniqueId": "region-)" + std::string(region) + R"(", "_normalLevelsData": [)" + levels +
                    R"(], "_repetitionLevelsData": ["@)" + repetition + R"("]})");
        }
    }

    System::DateTime At(int hour, int minute, int second = 0) const {
        // The day is fixed, so a test that needs a later one adds a time span to the result.
        return System::DateTime(2020, 1, 1, hour, minute, second, System::DateTimeKind::Utc);
    }
    // Sets the time outright instead of advancing it, so a test can also move the clock backwards.
    void SetNow(System::DateTime time) { clock.clock().SetUtcNowTicks(time.Ticks()); }
    // A line for the recorder from each profile event.
    void RecordEvents(User::Profile& p) {
        auto add = [this](std::string line) { recorder.Add(std::move(line)); };
        auto text = [](auto value) { return std::to_string(value); };
        // The connection is kept in the fixture so that the subscription lasts until the next
        // profile is made or the test ends.
        connections.push_back(p.SoftCurrencyChanged.Subscribe([=](int64_t o, int64_t n) { add("soft " + text(o) + ">" + text(n)); }));
        connections.push_back(p.HardCurrencyChanged.Subscribe([=](int32_t o, int32_t n) { add("hard " + text(o) + ">" + text(n)); }));
        connections.push_back(p.EnergyChanged.Subscribe([=](int32_t o, int32_t n) { add("energy " + text(o) + ">" + text(n)); }));
        connections.push_back(p.EnergyRechargeTimeChanged.Subscribe([=] { add("recharge time"); }));
        connections.push_back(p.XPChanged.Subscribe([=](int32_t o, int32_t n) { add("xp " + text(o) + ">" + text(n)); }));
        // The line also carries the rewards passed with the event, so a test sees what the new
        // level pays.
        connections.push_back(p.XPLevelChanged.Subscribe([=](int32_t o, int32_t n, const RewardsData::Info& r) {
            add("level " + text(o) + ">" + text(n) + " soft " + text(r.SoftCurrency()) + " hard " + text(r.HardCurrency()) +
                " energy " + text(r.Energy()) + " xp " + text(r.XP()));
        }));
        // A selection may be null on either side of a change and then reads as "none".
        auto name = [](const LongItemData* item) { return item ? item->name() : std::string("none"); };
        connections.push_back(p.SelectedWeaponChanged.Subscribe(
            [=](WeaponDatas::WeaponData* o, WeaponDatas::WeaponData* n) { add("weapon " + name(o) + ">" + name(n)); }));
        connections.push_back(p.SelectedBulletSkinChanged.Subscribe(
            [=](WeaponDatas::BulletSkinData* o, WeaponDatas::BulletSkinData* n) { add("skin " + name(o) + ">" + name(n)); }));
        connections.push_back(p.HeadshotScored.Subscribe([=](int32_t n) { add("headshots " + text(n)); }));
    }

    TestSupport::ScopedFakeClock clock;
    std::shared_ptr<Engine::MemorySource> source;
    Store::RecordingStore store;
    NoPriceTest prices;
    User::StandInProfileHub hub;
    User::StandInWeaponQueries weapons;
    HVFramework::Core::SaveDocument document;
    // Declared after the store, prices, hub and weapons it is constructed with, so by member order
    // it is destroyed before them.
    std::unique_ptr<User::Profile> profile;
    std::vector<Engine::Connection> connections;
    int dataVersion = 0;
};

}  // namespace ProfileTests
