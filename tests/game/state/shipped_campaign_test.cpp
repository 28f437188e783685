/*
 * Loads the five shipped region assets and checks the campaign in two ways: as authored data, and
 * by winning its levels in order. The fixture registers the types and then fills one vector of
 * regions, from which both tests build their own region list. The data test walks region, level
 * and mission in turn, so a failure is traced by region and level id. The play test changes level
 * progress as it goes, and its later checks rest on the wins made before them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/content/content_source.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/items/item_kinds.hpp"
#include "game/state/levels/repetition_level_data.hpp"
#include "game/state/regions/campaign_types.hpp"
#include "game/state/regions/region_list.hpp"
#include "game/state/user/inventory.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

class ShippedCampaignTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Registration comes ahead of the loads below, because a region asset pulls in levels,
        // rewards and items of these types.
        RegisterItemTypes();
        RegisterRewardTypes();
        RegisterCampaignTypes();
        // Asset names count from 1 and the vector from 0, so regions[0] holds Region1 and
        // regions[4] holds Region5.
        for (int i = 1; i <= 5; ++i) {
            std::string name = "Campaign/Regions/Region";
            name += std::to_string(i);
            regions.emplace_back(Engine::Resources::Load<RegionData>(name));
        }
    }
    std::vector<Engine::Ref<RegionData>> regions;
};

// Any error line while loading fails the test through the fixture.
TEST_F(ShippedCampaignTest, TheSampleCampaignLoadsAndPassesValidation) {
    User::RegionList list(regions);
    EXPECT_TRUE(list.ValidationReport().empty());
    ASSERT_EQ(list.Count(), 5);
    EXPECT_GE(list.At(0)->NormalLevels()->Count(), 5);

    User::Inventory::InventoryData data;
    // WeaponOverride takes an inventory, and one listing a single weapon item is enough here
    // without building a whole profile.
    data._items = {Engine::Resources::Load<ItemData>("Items/WeaponHunter")};
    User::Inventory inventory(std::move(data));
    // Declared outside the region loop so that an id repeated in two different regions is caught
    // too, not just one repeated within a region.
    std::set<std::string> ids;
    for (RegionData* region : list.Regions()) {
        SCOPED_TRACE(region->UniqueId());
        ASSERT_NE(region->Scenery(), nullptr);
        EXPECT_TRUE(Engine::Content::Exists("scenes/" + region->SceneName() + ".json")) << region->SceneName();
        EXPECT_TRUE(region->HasType(LevelData::Type::Repetition, 0));
        EXPECT_FALSE(region->Title().empty());
        for (LevelData* level : region->AllLevels()) {
            SCOPED_TRACE(level->UniqueId());
            EXPECT_TRUE(ids.insert(level->UniqueId()).second) << "level ids are unique across the campaign";
            EXPECT_GE(level->EnergyCost(), 1);
            EXPECT_GT(level->MissionReward().SoftCurrency(), 0);
            for (const LevelData::MissionInfo* info : level->GetMissionInfos()) {
                EXPECT_FALSE(info->MissionCode().empty());
                EXPECT_TRUE(Engine::Content::Exists("scenes/" + info->SceneName() + ".json")) << info->SceneName();
                // A new player owns no weapon: every mission lends one from the shipped items.
                EXPECT_NE(info->WeaponOverride(&inventory), nullptr);
            }
        }
    }
}

TEST_F(ShippedCampaignTest, PlayingThroughOpensTheMenusAfterThreeLevelsAndUnlocksRegionsUpToTheChainsEnd) {
    User::RegionList list(regions);
    RegionData::LevelList& first = *list.At(0)->NormalLevels();
    // Level numbers count from 0: winning the levels at 0, 1 and 2 leaves the level numbered 3 on
    // top.
    for (int i = 0; i < 3; ++i) {
        first.At(i)->Start();
        first.At(i)->Win();
    }
    // The menus open once the top normal level's number reaches 3.
    EXPECT_EQ(first.Top()->Number(), 3);

    for (int r = 0; r < list.Count(); ++r) {
        RegionData& region = *list.At(r);
        // The list that finishes a region is its special levels where it has them, else its normal
        // ones. In the second case the same list is won twice below, so the loop relies on a
        // repeated win being harmless.
        RegionData::LevelList* finishing =
            region.HasType(LevelData::Type::Special) ? region.SpecialLevels() : region.NormalLevels();
        for (LevelData* level : region.NormalLevels()->Levels()) level->Win();
        for (LevelData* level : finishing->Levels()) level->Win();
    }
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(list.At(r)->IsUnlocked()) << r;
    // The chain stops before the last region, which the profile announces instead.
    EXPECT_FALSE(list.At(4)->IsUnlocked());
    // The levels of the region at index 4 were won as well, yet the top stays at index 3: wins
    // alone don't open a region outside the chain.
    EXPECT_EQ(list.Top(), list.At(3));
}

}  // namespace
