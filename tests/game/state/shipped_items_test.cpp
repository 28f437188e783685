/*
 * Loads seven shipped items by asset name and compares each with a table row holding its expected
 * id and maximum quantity. The ids also go into a set, so two assets sharing one would fail.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/resources/resources.hpp"
#include "game/state/items/item_kinds.hpp"
#include "tests/support/engine_driver.hpp"

namespace {

class ShippedItemsTest : public TestSupport::EngineTest {};

// Any error line while loading fails the test through the fixture.
TEST_F(ShippedItemsTest, EverySampleItemLoadsWithoutErrorsUnderItsOwnIdAndMaximum) {
    RegisterItemTypes();
    // The id is what the item reports as UniqueId and need not resemble the asset name, as the
    // hard currency row shows.
    struct Case {
        const char* name;
        const char* id;
        int64_t max;
    };
    const Case cases[] = {
        {"Items/SoftCurrency", "soft_currency", 99'999'999}, {"Items/HardCurrency", "a1493417287fa9e4ea0bb10039e03894", 99'999'999},
        {"Items/Energy", "energy", 30},           {"Items/Bandage", "bandage", 99},
        {"Items/NoAds", "no_ads", 1},                        {"Items/WeaponHunter", "weapon_hunter", 1},
        {"Items/BulletSkinGold", "skin_gold", 1},
    };
    std::set<std::string> ids;
    for (const Case& c : cases) {
        auto* item = Engine::Resources::Load<ItemData>(c.name);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(item->UniqueId(), c.id);
        EXPECT_EQ(item->LongMaxQuantity(), c.max) << c.name;
        EXPECT_FALSE(item->Title().empty());
        EXPECT_TRUE(ids.insert(item->UniqueId()).second);
    }
    // The loop asks for the base type, which any item kind satisfies; this load checks that the
    // asset is of the derived kind.
    EXPECT_NE(Engine::Resources::Load<NoAdsItemData>("Items/NoAds"), nullptr);
}

}  // namespace
