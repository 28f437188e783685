/*
 * Checks the wheel from its configuration to its saved record. The configuration fills a layout of
 * slices, ComputeRewards draws positions in that layout, and GetYourReward pays a slice into the
 * profile; the later tests follow the spin counts, the free-spin period, saving and loading, and
 * the hub's face. Most layout and draw tests queue exact random values, so a changed number or
 * order of draws in the manager shifts their results. Expected log errors are registered before
 * the call that raises them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/save/save_array.hpp"
#include "framework/save/save_utils.hpp"
#include "engine/resources/resources.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "liveops/wheel/wheel_spin_pack.hpp"
#include "tests/liveops/wheel/wheel_fixture.hpp"

namespace WheelTests {

using HVFramework::Core::SaveArray;
using HVFramework::Core::SaveObject;
using HVFramework::Core::SaveValue;
using HVFramework::Core::SaveValuePtr;

namespace {
// Converts JSON into save values by recursion, so that records can be written as text in the
// tests. JSON null becomes a null pointer, also inside arrays and objects.
SaveValuePtr ToSave(const nlohmann::json& value) {
    if (value.is_array()) {
        auto array = std::make_shared<SaveArray>();
        for (const auto& entry : value) array->Add(ToSave(entry));
        return array;
    }
    if (value.is_object()) {
        auto object = std::make_shared<SaveObject>();
        for (const auto& [key, entry] : value.items()) object->Set(key, ToSave(entry));
        return object;
    }
    if (value.is_boolean()) return SaveValue::From(value.get<bool>());
    // Each number becomes a double, whole ones too. That lets a record carry 1e15, far outside
    // int32_t, to the code that loads it.
    if (value.is_number()) return SaveValue::From(value.get<double>());
    if (value.is_string()) return SaveValue::From(value.get<std::string>());
    return nullptr;
}
}  // namespace

// The cast yields null for an array or a plain value, and loading null changes nothing, so a
// record text must be a JSON object to have an effect.
std::shared_ptr<SaveObject> WheelTest::Record(const nlohmann::json& members) {
    return std::dynamic_pointer_cast<SaveObject>(ToSave(members));
}

// ---- configuration ----

TEST(WheelConfigReading, NamesAndNumbersReadAndMembersLeftOutKeepTheirInitialValues) {
    // Enum members are given both by name and by number here: _itemType 1 reads as HardCurrency,
    // "Weapon" as Weapon. The quantity of extra spins, the slice count and the hours are left out,
    // so 3, 8 and 24 below are the initial values.
    const auto config = nlohmann::json::parse(R"({"_extraSpinCost": 7, "_categorys": [
        {"_level": "Rich", "_percentage": 12.5, "_quantity": 2, "_items": [{"_itemType": 1, "_level": "Rich", "_quantity": 20},
                                                                          {"_itemType": "Weapon", "_level": 2, "_itemId": "weapon_hunter"}]}]})")
                            .get<WheelConfig>();
    EXPECT_EQ(config.ExtraSpinCost(), 7);
    EXPECT_EQ(config.ExtraSpinQuantity(), 3);
    EXPECT_EQ(config.WheelItemCount(), 8);
    EXPECT_EQ(config.HoursForSpinBonus(), 24);
    ASSERT_EQ(config.Categorys().size(), 1u);
    const WheelCategory& rich = config.Categorys()[0];
    EXPECT_EQ(rich.Level(), WheelLevel::Rich);
    EXPECT_FLOAT_EQ(rich.Percentage(), 12.5f);
    ASSERT_EQ(rich.Items().size(), 2u);
    EXPECT_EQ(rich.Items()[0]->Type(), WheelType::HardCurrency);
    EXPECT_EQ(rich.Items()[0]->Quantity(), 20);
    EXPECT_EQ(rich.Items()[1]->Type(), WheelType::Weapon);
    EXPECT_EQ(rich.Items()[1]->ItemId(), "weapon_hunter");
    // The weapon entry has no _quantity, and an item's initial quantity is 0, not 1.
    EXPECT_EQ(rich.Items()[1]->Quantity(), 0);
    EXPECT_EQ(config.GetWheelQuantities(WheelLevel::Rich), 2);
}

TEST(WheelConfigReading, ValuesOfTheWrongShapeAreRefusedByName) {
    // Each case pairs a JSON text with the word the error must contain. The numeric ones probe the
    // limits: 1e300 is a valid double but too large for a float, 99999999999 exceeds the int32_t
    // maximum of 2147483647, and 18446744073709551615 is the largest unsigned 64-bit value, which
    // a plain cast would turn into -1. A null member is refused, while an absent one keeps its
    // initial value.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {R"([1, 2])", "WheelConfig"},
        {R"({"_categorys": {"_level": "Cheap"}})", "_categorys"},
        {R"({"_categorys": [{"_level": "Gold"}]})", "_level"},
        {R"({"_categorys": [{"_level": 9}]})", "_level"},
        {R"({"_categorys": [{"_percentage": "half"}]})", "_percentage"},
        {R"({"_categorys": [{"_percentage": 1e300}]})", "_percentage"},
        {R"({"_categorys": [{"_items": [{"_itemType": "Car"}]}]})", "_itemType"},
        {R"({"_categorys": [{"_items": [{"_quantity": 1.5}]}]})", "_quantity"},
        {R"({"_categorys": [{"_items": [{"_itemId": 4}]}]})", "_itemId"},
        {R"({"_categorys": [{"_items": [7]}]})", "WheelItem"},
        {R"({"_extraSpinCost": 99999999999})", "_extraSpinCost"},
        {R"({"_hoursForSpinBonus": 18446744073709551615})", "_hoursForSpinBonus"},
        {R"({"_wheelItemCount": null})", "_wheelItemCount"},
    };
    for (const auto& [text, named] : cases) {
        // Only std::invalid_argument is caught. The JSON library's own exceptions do not derive
        // from it, so one that slipped through the reader would fail the test.
        try {
            (void)nlohmann::json::parse(text).get<WheelConfig>();
            ADD_FAILURE() << text << " was read";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(named), std::string::npos) << text << ": " << e.what();
        }
    }
}

TEST(WheelConfigReading, ALevelWithoutACategoryIsLoggedAndCountsAsNothing) {
    WheelConfig config;
    // The expected text is Chinese for "the wheel has no WheelLevel configured as: Medium".
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "Wheel没有配置WheelLevel为:Medium");
    // A missing level gives a null pool, so a caller must check the pointer before using it,
    // whereas the percentage and the quantity come back as plain zeros.
    EXPECT_EQ(config.GetWeelData(WheelLevel::Medium), nullptr);
    EXPECT_EQ(config.GetWheelPercentage(WheelLevel::Medium), 0.0f);
    EXPECT_EQ(config.GetWheelQuantities(WheelLevel::Medium), 0);
}

// ---- the shipped wheel ----

TEST_F(WheelTest, TheShippedWheelFillsEveryLevelFromInventoryItemsAndBuildsAFullLayout) {
    // Nothing is scripted here, so the engine's generator makes the draws. The checks are limited
    // to what must hold for whatever numbers it gives.
    const WheelConfig& config = manager->Config();
    for (WheelLevel level : {WheelLevel::Cheap, WheelLevel::Medium, WheelLevel::Rich, WheelLevel::FristPrize}) {
        const auto* pool = config.GetWeelData(level);
        ASSERT_NE(pool, nullptr) << System::EnumToString(level);
        // A picked item leaves the working list, so a pool smaller than its level's quantity could
        // not fill its share of the layout.
        EXPECT_GE(static_cast<int32_t>(pool->size()), config.GetWheelQuantities(level)) << System::EnumToString(level);
        for (const WheelItemPtr& item : *pool) {
            EXPECT_EQ(item->Level(), level);
            // Weapons, items of type Other and first prizes of whatever type are looked up in the
            // inventory by id, so a misspelled id in the shipped content shows up here.
            const bool named = item->Type() == WheelType::Weapon || item->Type() == WheelType::Other || level == WheelLevel::FristPrize;
            if (named) {
                EXPECT_NE(InventoryItem(item->ItemId()), nullptr) << item->ItemId();
            }
        }
    }
    float total = 0;
    for (const WheelCategory& category : config.Categorys()) total += category.Percentage();
    // The cheap band takes whatever the other three leave, so shares that do not add up to 100
    // would make its stated percentage differ from its real chance.
    EXPECT_FLOAT_EQ(total, 100.0f);
    EXPECT_EQ(static_cast<int32_t>(manager->GetWheelData().size()), config.WheelItemCount());
    EXPECT_EQ(manager->ComputeRewards(5).size(), 5u);
}

// ---- layout ----

TEST_F(WheelTest, TheLayoutHoldsCheapThenMediumThenRichThenFirstPrizesPickedAtRandom) {
    UseSmallWheel();
    // Each pick shortens the list it was taken from. Cheap 2 takes the third of three, then 0 and
    // 0 take the first and second. The second rich pick is 1 with one item left, which folds to 0.
    script = {2, 0, 0, 1, 0, 0, 1, 0};  // cheap: 3rd, 1st, 2nd; medium: 2nd, 1st; rich: 1st, 2nd; first prize
    const std::vector<WheelItemPtr> layout = manager->GetWheelData();
    const std::vector<WheelItemPtr> expected = {cheap[2], cheap[0], cheap[1], medium[1], medium[0], rich[0], rich[1], first[0]};
    EXPECT_EQ(layout, expected);
    // LevelList keeps the order of the layout, not the order of the pool.
    EXPECT_EQ(manager->LevelList(WheelLevel::Cheap), (std::vector<WheelItemPtr>{cheap[2], cheap[0], cheap[1]}));
    EXPECT_EQ(manager->LevelList(WheelLevel::FristPrize), std::vector<WheelItemPtr>{first[0]});
}

TEST_F(WheelTest, FirstPrizesFitThePlayersTierBeforeWeaponsNotOutgrownBeforeAny) {
    // The passes below depend on this tier: at tier 1 only the hunter among the weapons fits, and
    // a different starting tier would change which prizes are refused.
    ASSERT_EQ(Profile().CurrentProgressTier(), 1);
    const auto breacher = Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_breacher");  // tier 2
    const auto storm = Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_storm");        // tiers 2-3
    const auto hunter = Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_hunter");      // tier 1
    const auto skin = Item(WheelType::Other, WheelLevel::FristPrize, 1, "skin_gold");
    UseSmallWheel(10, 20, 30, {breacher, storm, hunter, skin});
    WheelConfig config = manager->Config();
    // Three first prizes are asked of a pool of four, so that each of the three passes has work to
    // do. The slice count rises to match: 3 + 2 + 2 + 3 = 10.
    config._categorys[3]._quantity = 3;
    config._wheelItemCount = 10;
    manager->SetConfig(config);
    // Seven zeros for the 3 cheap, 2 medium and 2 rich picks, which come before the first prizes.
    // A refused prize stays in the working list, so the tier pass's 0, 1, 0 meets breacher, storm
    // and breacher again. In the next pass, taking breacher moves storm to index 0, and taking
    // storm moves hunter there.
    script = {0, 0, 0, 0, 0, 0, 0};
    // Tier pass: breacher and storm are refused (the turns are used up), hunter would fit but is not picked.
    script.insert(script.end(), {0, 1, 0});
    // Not-outgrown pass (short by 3, 4 left): breacher and storm taken, hunter (max tier 1) refused.
    script.insert(script.end(), {0, 0, 0});
    // Last pass: hunter taken whatever its tier.
    script.push_back(0);
    manager->GetWheelData();
    EXPECT_EQ(manager->LevelList(WheelLevel::FristPrize), (std::vector<WheelItemPtr>{breacher, storm, hunter}));
    // All 14 queued draws are gone, 7 + 3 + 3 + 1, so a refused pick costs a draw just as a taken
    // one does.
    EXPECT_TRUE(script.empty());
}

TEST_F(WheelTest, TooFewFirstPrizesLogTheErrorAndTheShortLayoutIsBuiltAgainEachTime) {
    const auto breacher = Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_breacher");
    UseSmallWheel(10, 20, 30, {breacher, Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_storm")});
    WheelConfig config = manager->Config();
    // Three first prizes are asked of a pool that holds two, so no run of passes can fill the
    // level.
    config._categorys[3]._quantity = 3;
    manager->SetConfig(config);
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "Config error:dont have enough first prize!!");
    // Seven draws for the other levels and three for the tier pass, whose three turns all end in a
    // refusal because the player is at tier 1.
    script = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::vector<WheelItemPtr> shortLayout = manager->GetWheelData();
    EXPECT_EQ(shortLayout.size(), 7u) << "both tier-2 weapons refused, then too few left for the remaining passes";
    // The level ends up empty instead of partly filled, so the layout is 3 + 2 + 2 slices long.
    EXPECT_TRUE(manager->LevelList(WheelLevel::FristPrize).empty());

    // Just the seven lower picks are queued. The tier pass then draws from the engine's generator,
    // which changes nothing, as both weapons are refused whichever comes up.
    script = {2, 0, 0, 0, 0, 0, 0};
    const std::vector<WheelItemPtr> again = manager->GetWheelData();
    EXPECT_EQ(again.front(), cheap[2]) << "a layout shorter than the fewest slices is never reused";
}

TEST_F(WheelTest, TheLayoutIsReusedUntilASpinAndEverySpinKindBuildsANewOne) {
    UseSmallWheel();
    // Copied on purpose: FrontLayout returns a reference, and comparing that with a later
    // GetWheelData could compare the list with itself.
    const std::vector<WheelItemPtr> built = FrontLayout();
    // These values differ from the zeros used before, so a layout built again would start with
    // cheap[2] and use up the script.
    script = {2, 1, 0, 1, 0, 1, 0, 0};
    EXPECT_EQ(manager->GetWheelData(), built) << "no spin: the same layout";
    EXPECT_EQ(script.size(), 8u) << "and nothing was drawn for it";
    // StartSpin is overloaded, and the type of the argument decides: true uses the free spin,
    // while an integer takes that many owned spins. Each form must make the current layout stale.
    const std::vector<std::function<void()>> spins = {[&] { manager->StartSpin(true); }, [&] { manager->StartSpin(false); },
                                                      [&] { manager->StartSpin(5); }};
    for (const auto& spin : spins) {
        spin();
        script = {2, 0, 0, 0, 0, 0, 0, 0};
        EXPECT_EQ(manager->GetWheelData().front(), cheap[2]);
        // An empty script shows that the eight picks were really drawn, which a kept layout would
        // not do.
        EXPECT_TRUE(script.empty());
        script.clear();
        FrontLayout();
    }
}

// ---- draw ----

TEST_F(WheelTest, DrawsReturnDistinctPositionsInDrawOrderAndAnnounceTheirCount) {
    // With the front layout, positions 0 to 2 are cheap, 3 and 4 medium, 5 and 6 rich, and 7 the
    // first prize.
    UseSmallWheel(10, 20, 30);
    FrontLayout();
    // Bands: first prize [0, 10), rich [10, 30), medium [30, 60), cheap [60, 100).
    Roll(995, 1);       // cheap #2 -> position 1
    // Roll 305 is band 30.5, just inside medium, and pick 0 takes the first medium slice, which
    // follows the three cheap ones.
    Roll(305, 0);       // medium #1 -> position 3
    Roll(995, 1);       // cheap #2 again: adds nothing
    Roll(1000 + 5, 0);  // band 0.5 -> first prize -> position 7
    Roll(150, 3);       // rich, 3 mod 2 = #2 -> position 6
    Roll(600, 3);       // band 60.0 -> cheap, 3 mod 3 = #1 -> position 0
    // Six rolls are needed for five results, because the repeated cheap slice is dropped and
    // another roll is made in its place.
    EXPECT_EQ(manager->ComputeRewards(5), (std::vector<int32_t>{1, 3, 7, 6, 0}));
    // Band 20.0 lies in rich, whose first slice is at position 5.
    Roll(200, 0);
    EXPECT_EQ(manager->ComputeRewards(1), std::vector<int32_t>{5});
    // One notice is raised per call, not per slice won.
    EXPECT_EQ(draws, (std::vector<int32_t>{5, 1}));
}

TEST_F(WheelTest, ARollFallsInItsLevelsBand) {
    struct Case {
        float pF, pR, pM;
        int roll;
        WheelLevel level;
    };
    // The bands are stacked from 0 upwards as first prize, rich, medium, cheap, and each includes
    // its lower end but not its upper. For 10/20/30 the borders are 10, 30 and 60, so 599 (59.9)
    // is still medium and 600 (60.0) is cheap. Roll 99999 counts as 999, or 99.9.
    const std::vector<Case> cases = {
        {0, 20, 30, 0, WheelLevel::Rich},             // no first-prize band
        {10, 20, 30, 99, WheelLevel::FristPrize},     // 9.9
        {10, 20, 30, 100, WheelLevel::Rich},          // 10.0: the band's upper end is open
        {10, 20, 30, 599, WheelLevel::Medium},        // 59.9
        {10, 20, 30, 600, WheelLevel::Cheap},         // 60.0
        {10, 20, 70, 999, WheelLevel::Medium},        // the three bands fill 100: no cheap slice
        {10, 20, 30, 99999, WheelLevel::Cheap},       // only r mod 1000 counts
        {0, 0, 0, 500, WheelLevel::Cheap},            // the cheap band is whatever remains
    };
    for (const Case& c : cases) {
        UseSmallWheel(c.pF, c.pR, c.pM);
        FrontLayout();
        // Drops any layout picks still queued, so that the next value drawn is the roll of this
        // case.
        script.clear();
        Roll(c.roll, 0);
        const std::vector<int32_t> won = manager->ComputeRewards(1);
        ASSERT_EQ(won.size(), 1u);
        // The level is compared rather than the position, since the pick within the level is not
        // what is tested here.
        EXPECT_EQ(manager->GetWheelData()[static_cast<std::size_t>(won[0])]->Level(), c.level)
            << c.pF << "/" << c.pR << "/" << c.pM << " roll " << c.roll;
    }
}

TEST_F(WheelTest, FirstPrizesOwnedAtTheirMaximumDrawFromRich) {
    UseSmallWheel(50, 20, 20, {Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_hunter")});
    FrontLayout();
    // The weapon is granted after the layout is built, so it is the check made at the draw that
    // matters. Roll 0 lands in the first-prize band [0, 50), and the draw moves on to rich because
    // the prize is already owned at its maximum.
    InventoryItem("weapon_hunter")->SetLongAmount(1);
    Roll(0, 0);
    const std::vector<int32_t> won = manager->ComputeRewards(1);
    ASSERT_EQ(won.size(), 1u);
    EXPECT_EQ(won[0], 5) << "the rich list's first slice";
}

TEST_F(WheelTest, ARecordAtTwoPositionsIsWonAtBoth) {
    UseSmallWheel();
    WheelConfig config = manager->Config();
    // Copies the pointer, not the item, so the first two cheap slices are one and the same record.
    config._categorys[0]._items[1] = config._categorys[0]._items[0];
    manager->SetConfig(config);
    FrontLayout();
    Roll(999, 0);
    // The answer can be longer than the count asked for: one draw of this record returns both
    // positions. Code that uses the result must not assume one entry per draw.
    EXPECT_EQ(manager->ComputeRewards(1), (std::vector<int32_t>{0, 1}));
}

TEST_F(WheelTest, ADrawTheLayoutCannotGiveStopsWithAnErrorAndAnswersWhatItDrew) {
    // First prize and rich have no band, leaving cheap and medium at 50 each. That makes 3 + 2 = 5
    // slices within reach, one fewer than the six asked for below.
    UseSmallWheel(0, 0, 50);
    FrontLayout();
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "cannot be drawn");
    // The rolls come from the engine's generator, so the number and the range of the positions are
    // checked, not their order.
    const std::vector<int32_t> won = manager->ComputeRewards(6);
    EXPECT_EQ(won.size(), 5u) << "only the cheap and medium bands can be rolled";
    for (int32_t position : won) EXPECT_LT(position, 5);
    // The notice carries the count asked for, 6, even though five positions were drawn.
    EXPECT_EQ(draws, std::vector<int32_t>{6});

    // Every band empty: a layout of nothing.
    WheelConfig empty;
    // Cheap holds the whole range of rolls but has no items, so each roll lands on a level with
    // nothing to pick from.
    empty._categorys = {Category(WheelLevel::Cheap, 100, 0, {}), Category(WheelLevel::Medium, 0, 0, {}),
                        Category(WheelLevel::Rich, 0, 0, {}), Category(WheelLevel::FristPrize, 0, 0, {})};
    manager->SetConfig(empty);
    manager->GetWheelData();
    EXPECT_TRUE(manager->ComputeRewards(1).empty());
}

// ---- paying ----

TEST_F(WheelTest, AWonSlicePaysItsKindIntoTheProfile) {
    User::Profile& profile = Profile();
    // The amount is read through a function so that the same case can look at it before and after
    // the payment.
    struct Case {
        WheelItemPtr item;
        std::function<int64_t()> read;
        int64_t before, after;
    };
    // Two cases show limits: 500 energy on top of 3 stops at the profile's maximum, and a slice of
    // type None leaves the soft currency at 1000.
    const std::vector<Case> cases = {
        {Item(WheelType::SoftCurrency, WheelLevel::Cheap, 500), [&] { return profile.SoftCurrency(); }, 1000, 1500},
        {Item(WheelType::HardCurrency, WheelLevel::Rich, 20), [&] { return profile.HardCurrency(); }, 4, 24},
        {Item(WheelType::Energy, WheelLevel::Cheap, 2), [&] { return profile.Energy(); }, 3, 5},
        {Item(WheelType::Energy, WheelLevel::Cheap, 500), [&] { return profile.Energy(); }, 3, profile.MaxEnergy()},
        {Item(WheelType::ExtraSpin, WheelLevel::Medium, 3), [&] { return manager->Spin(); }, 1, 4},
        {Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "weapon_breacher"), [] { return InventoryItem("weapon_breacher")->LongAmount(); }, 0, 1},
        {Item(WheelType::Other, WheelLevel::Cheap, 2, "bandage"), [] { return InventoryItem("bandage")->LongAmount(); }, 1, 3},
        {Item(WheelType::None, WheelLevel::Cheap, 9), [&] { return profile.SoftCurrency(); }, 1000, 1000},
    };
    for (const Case& c : cases) {
        // The cases share one profile, so the amounts are put back before each one. The weapon's
        // amount is not reset; it appears in a single case and starts at 0.
        profile.SetSoftCurrency(1000);
        profile.SetHardCurrency(4);
        profile.SetEnergy(3);
        manager->SetSpin(1);
        InventoryItem("bandage")->SetLongAmount(1);
        // Confirms the starting amount first, so that a wrong setup is not mistaken for a wrong
        // payment.
        ASSERT_EQ(c.read(), c.before) << System::EnumToString(c.item->Type());
        manager->GetYourReward(*c.item);
        EXPECT_EQ(c.read(), c.after) << System::EnumToString(c.item->Type()) << " " << c.item->Quantity();
    }
}

TEST_F(WheelTest, ASliceNamingNoInventoryItemGrantsNothing) {
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "names no weapon of the inventory: \"bandage\"");
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "\"no_such_item\"");
    const int64_t soft = Profile().SoftCurrency();
    // The bandage is in the inventory but is not a weapon, so finding the id is not enough: a
    // weapon slice must name a weapon.
    manager->GetYourReward(*Item(WheelType::Weapon, WheelLevel::FristPrize, 1, "bandage"));
    manager->GetYourReward(*Item(WheelType::Other, WheelLevel::Cheap, 1, "no_such_item"));
    EXPECT_EQ(InventoryItem("bandage")->LongAmount(), 0) << "a weapon slice naming no weapon";
    EXPECT_EQ(Profile().SoftCurrency(), soft);
}

// ---- spins ----

TEST_F(WheelTest, BuyingSpinsTakesTheFullCostOrChangesNothing) {
    // Holding exactly the price is enough: 3 hard currency buys 3 spins and leaves 0.
    Profile().SetHardCurrency(3);
    EXPECT_EQ(manager->BuySpin(), Store::BuyResult::Succeeded);
    EXPECT_EQ(Profile().HardCurrency(), 0);
    EXPECT_EQ(manager->Spin(), 3);
    EXPECT_EQ(spinChanges, (std::vector<std::pair<int32_t, int32_t>>{{0, 3}}));

    Profile().SetHardCurrency(2);
    // One short of the price, the purchase is refused before anything moves: currency and spins
    // stay as they were and no second notice is raised.
    EXPECT_EQ(manager->BuySpin(), Store::BuyResult::FailedNotEnoughCurrency);
    EXPECT_EQ(Profile().HardCurrency(), 2);
    EXPECT_EQ(manager->Spin(), 3);
    EXPECT_EQ(spinChanges.size(), 1u);
}

TEST_F(WheelTest, SpinSettersRaiseOnlyOnChangeAndTheBonusSpinNeverExceedsOne) {
    int bonusChanges = 0;
    Engine::Connection bonus = WheelManager::BonusSpinChanged.Subscribe([&] { ++bonusChanges; });
    // Writing the value already held is not a change, so no notice follows.
    manager->SetSpin(0);
    EXPECT_TRUE(spinChanges.empty());
    // The count has no floor at zero: 0 - 5 = -5. Whoever starts a paid spin must therefore make
    // sure beforehand that the spins are owned.
    manager->StartSpin(5);
    EXPECT_EQ(manager->Spin(), -5) << "a paid spin of five takes five owned spins";
    manager->AddPurchasedSpins(5);
    EXPECT_EQ(manager->Spin(), 0) << "a spin pack bought through the store gives its spins";
    EXPECT_EQ(spinChanges, (std::vector<std::pair<int32_t, int32_t>>{{0, -5}, {-5, 0}}));

    // Of the four writes, two count as changes. 0 to 1 is the first, 2 is cut to 1 and changes
    // nothing, 1 again changes nothing, and -1 is the second.
    manager->SetBonusSpin(1);
    manager->SetBonusSpin(2);
    manager->SetBonusSpin(1);
    EXPECT_EQ(manager->BonusSpin(), 1);
    EXPECT_TRUE(manager->BonusSpinAvailable());
    manager->SetBonusSpin(-1);
    EXPECT_EQ(manager->BonusSpin(), -1) << "negative values are taken";
    EXPECT_FALSE(manager->BonusSpinAvailable());
    EXPECT_EQ(bonusChanges, 2);
}

TEST_F(WheelTest, TheFreeSpinComesDueAPeriodAfterTheLastUseAndWaitsUntilUsed) {
    // Using the free spin stamps the current time as the start of the period. The count drops to
    // -1 and is then set to 0, so that the later grant shows as 1.
    manager->StartSpin(true);
    manager->SetBonusSpin(0);
    const DateTime used = Now();
    EXPECT_EQ(manager->NextSpinBonusDate(), used + TimeSpan::FromHours(24));
    Advance(TimeSpan::FromHours(24));
    // The comparison is strict: at exactly 24 hours the spin is not granted, one second later it
    // is.
    EXPECT_FALSE(manager->CheckDailyBonus()) << "due, but not yet past";
    Advance(TimeSpan::FromSeconds(1));
    EXPECT_TRUE(manager->CheckDailyBonus());
    EXPECT_EQ(manager->BonusSpin(), 1);
    // While a free spin waits no next date is running, which the maximum date stands for. That is
    // also why the check 30 days later grants nothing.
    EXPECT_EQ(manager->NextSpinBonusDate(), DateTime::MaxValue());
    Advance(TimeSpan::FromDays(30));
    EXPECT_FALSE(manager->CheckDailyBonus()) << "a second check while one waits does nothing";
    EXPECT_EQ(manager->BonusSpin(), 1);

    manager->StartSpin(true);
    EXPECT_EQ(manager->BonusSpin(), 0);
    // The new period runs from the moment of use, not from the date the spin came due, so the days
    // it waited are not made up.
    EXPECT_EQ(manager->NextSpinBonusDate(), Now() + TimeSpan::FromHours(24));
}

TEST_F(WheelTest, TheShippedSpinPacksGiveTheirSpinsBeforeThePaidSpinTakesThem) {
    using HVFramework::Services::Wheel::WheelSpinPack;
    // Each entry gives the path of a shipped pack and the spins it must add.
    for (const auto& [path, spins] : std::vector<std::pair<std::string, int32_t>>{{"Store/WheelSpinPack1", 1}, {"Store/WheelSpinPack5", 5}}) {
        auto* pack = Engine::Resources::Load<WheelSpinPack>(path);
        ASSERT_NE(pack, nullptr) << path;
        EXPECT_TRUE(pack->HardCurrencyCost().has_value()) << path;
        // The pack is asked whether the purchase can be applied before it is applied, as BuyApply
        // grants the spins right away.
        ASSERT_TRUE(pack->CanBuyApply(1));
        manager->SetSpin(0);
        pack->BuyApply(1);
        EXPECT_EQ(manager->Spin(), spins) << path;
        // The spins must arrive first: with the count at 0, starting the paid spin before BuyApply
        // would pass through a negative count.
        manager->StartSpin(spins);
        EXPECT_EQ(manager->Spin(), 0) << path;
        pack->BuyApply(0);
        EXPECT_EQ(manager->Spin(), 0) << "no pack bought, no spin";
    }
}

// ---- record ----

TEST_F(WheelTest, ANewGamesFirstFreeSpinIsDueAPeriodAfterItsFirstSave) {
    // The hub saved the new game as it started; that save recorded the time.
    const DateTime started = Now();
    // Without a recorded time a new player would have no date to count from, so the first save
    // starts the period although no free spin has been used.
    EXPECT_EQ(manager->LastSpinBonusTime(), started);
    EXPECT_EQ(manager->NextSpinBonusDate(), started + TimeSpan::FromHours(24));
    Advance(TimeSpan::FromHours(2));
    auto saved = std::dynamic_pointer_cast<SaveObject>(manager->Save(document));
    // Saving two hours later must not move the date, or a player whose game saves often would
    // never reach the end of the period.
    EXPECT_EQ(HVFramework::Core::SaveUtils::LoadDateTime(saved->Get("LastBonusDate")), started) << "later saves keep it";
    EXPECT_FALSE(manager->CheckDailyBonus());
}

TEST_F(WheelTest, TheRecordRoundTripsAndLeavesTheDateOutWhileAFreeSpinWaits) {
    // The four owned spins are still there after StartSpin(true), because the free spin is charged
    // to the bonus count instead.
    manager->SetSpin(4);
    manager->StartSpin(true);  // bonus -1, period from now
    // Set directly, not granted by CheckDailyBonus, so the running date is kept and saved although
    // the bonus count is 1. The grant is what clears the date, as the end of this test shows.
    manager->SetBonusSpin(1);
    auto saved = std::dynamic_pointer_cast<SaveObject>(manager->Save(document));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(SaveValue::AsInt(saved->Get("Spin")), 4);
    EXPECT_EQ(SaveValue::AsInt(saved->Get("BonusSpin")), 1);
    EXPECT_EQ(HVFramework::Core::SaveUtils::LoadDateTime(saved->Get("LastBonusDate")), Now());

    const DateTime savedAt = Now();
    // Count and time are both changed between saving and loading, so the checks can pass only if
    // the values come from the record.
    manager->SetSpin(0);
    Advance(TimeSpan::FromHours(3));
    manager->Load(saved, document);
    EXPECT_EQ(manager->Spin(), 4);
    EXPECT_EQ(manager->BonusSpin(), 1);
    EXPECT_EQ(manager->NextSpinBonusDate(), savedAt + TimeSpan::FromHours(24));
    // The last notice is still the one from SetSpin(0), 4 to 0, so going back to 4 by loading
    // raised none.
    EXPECT_TRUE(spinChanges.back() == std::make_pair(4, 0)) << "loading raises no event";

    // A free spin waiting at save time leaves the date out.
    Advance(TimeSpan::FromDays(2));
    ASSERT_TRUE(manager->CheckDailyBonus());
    saved = std::dynamic_pointer_cast<SaveObject>(manager->Save(document));
    EXPECT_FALSE(saved->Has("LastBonusDate"));
}

TEST_F(WheelTest, ARecordIsReadAsFarAsItCanBe) {
    const DateTime now = Now();
    const DateTime recorded(2026, 3, 9, 8, 30, 0, DateTimeKind::Utc);
    struct Case {
        const char* record;
        int32_t spin, bonus;
        DateTime last;
    };
    // Numbers outside int32_t are cut to its limits, and a bonus above 1 is cut to 1 while a
    // negative one is kept. A date that is missing, too short, impossible (month 13, day 40) or
    // not a list is replaced by the current time.
    const std::vector<Case> cases = {
        {R"({"Spin": 2, "BonusSpin": 3, "LastBonusDate": [2026, 3, 9, 8, 30, 0, 0]})", 2, 1, recorded},
        {R"({"Spin": -7, "BonusSpin": -2})", -7, -2, now},
        {R"({"Spin": 1e15, "BonusSpin": -1e15})", std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min(), now},
        {R"({"Spin": "many", "BonusSpin": [1], "LastBonusDate": "yesterday"})", 0, 0, now},
        {R"({"LastBonusDate": [2026, 13, 40, 0, 0, 0, 0]})", 0, 0, now},
        {R"({"LastBonusDate": [2026, 3]})", 0, 0, now},
        {R"({"LastBonusDate": -5})", 0, 0, now},
        {R"({"LastBonusDate": 0})", 0, 0, now},
        {R"({"LastBonusDate": {"year": 2026}})", 0, 0, now},
    };
    // Errors are permitted here, not required, since the test is about the values that remain
    // after a bad record.
    TestSupport::LogCapture::Get().AllowErrors();
    for (const Case& c : cases) {
        // Both counts go back to 0 so that no case inherits them from the one before.
        manager->SetSpin(0);
        manager->SetBonusSpin(0);
        manager->Load(Record(nlohmann::json::parse(c.record)), document);
        EXPECT_EQ(manager->Spin(), c.spin) << c.record;
        EXPECT_EQ(manager->BonusSpin(), c.bonus) << c.record;
        // The second case has no date and follows one that loaded a date from the day before, yet
        // it expects the current time: loading does not keep the earlier date.
        EXPECT_EQ(manager->LastSpinBonusTime(), c.last) << c.record;
    }
    // No record, or one of another kind: nothing changes.
    manager->SetSpin(5);
    // Null and a plain number are passed over as a whole, unlike an object with bad members, which
    // is read member by member.
    manager->Load(nullptr, document);
    manager->Load(SaveValue::From(3.0), document);
    EXPECT_EQ(manager->Spin(), 5);
}

TEST_F(WheelTest, TheHubKeepsTheWheelAcrossARestart) {
    manager->SetSpin(4);
    manager->StartSpin(true);
    const DateTime used = Now();
    ASSERT_TRUE(App::SaveGame());
    // The engine restarts on the same data directory, so the only way the wheel's state can come
    // back is through the saved game.
    RestartEngineOn(dataDir());
    // An hour passes before the hub is asked for, so a period wrongly restarted at loading would
    // end an hour later than the one expected below.
    Advance(TimeSpan::FromHours(1));
    ASSERT_NE(App::Instance(), nullptr);
    TestSupport::Driver::StepFrames(1);
    // Fetched again because the fixture's pointer belongs to the hub from before the restart and
    // must not be used from here on.
    WheelManager* reloaded = WheelManager::Current();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(reloaded->Spin(), 4);
    EXPECT_EQ(reloaded->BonusSpin(), -1);
    EXPECT_EQ(reloaded->NextSpinBonusDate(), used + TimeSpan::FromHours(24));
}

TEST_F(WheelTest, AWaitingSpinSavedAndLoadedRestartsThePeriodAndAGrantOnTopStaysAtOne) {
    // This is the record a waiting free spin leaves: a bonus of 1 and no date. Loading fills in
    // the current time, so a period runs while the spin is still waiting.
    manager->Load(Record(nlohmann::json::parse(R"({"Spin": 0, "BonusSpin": 1})")), document);
    EXPECT_EQ(manager->NextSpinBonusDate(), Now() + TimeSpan::FromHours(24));
    Advance(TimeSpan::FromHours(25));
    // After 25 hours the period is over and the check reports a grant, but the bonus count cannot
    // pass 1, so the player gains nothing beyond the spin already waiting.
    EXPECT_TRUE(manager->CheckDailyBonus());
    EXPECT_EQ(manager->BonusSpin(), 1);
    EXPECT_EQ(manager->NextSpinBonusDate(), DateTime::MaxValue());
}

// The window reaches the manager only through the hub's face: the same layout, the same pay-out by
// position, and the face's class-wide notices.
TEST_F(WheelTest, TheHubFaceReadsTheLayoutPaysByPositionAndRaisesItsNotices) {
    Hub::IWheelManager& face = *manager;
    // Building the layout first fixes it, and since no spin is started in between, the face must
    // describe this same layout, slice by slice.
    const std::vector<WheelItemPtr>& layout = manager->GetWheelData();
    const std::vector<Hub::IWheelManager::Slice> slices = face.WheelSlices();
    ASSERT_EQ(slices.size(), layout.size());
    for (size_t i = 0; i < slices.size(); ++i) {
        EXPECT_EQ(slices[i].Quantity, layout[i]->Quantity());
        // The face passes level and type as plain integers, so the numeric values of the two enums
        // are part of what its users rely on.
        EXPECT_EQ(slices[i].Level, static_cast<int32_t>(layout[i]->Level()));
        EXPECT_EQ(slices[i].ItemType, static_cast<int32_t>(layout[i]->Type()));
        EXPECT_EQ(slices[i].ItemId, layout[i]->ItemId());
    }

    std::vector<int32_t> counts;
    int bonusNotices = 0;
    // The face's notice carries just the new count, while the manager's own event gives the old
    // and the new one.
    auto spins = Hub::IWheelManager::SpinChanged.Subscribe([&](int32_t count) { counts.push_back(count); });
    auto bonus = Hub::IWheelManager::BonusSpinChanged.Subscribe([&] { ++bonusNotices; });
    manager->SetSpin(2);
    manager->SetBonusSpin(1);
    EXPECT_EQ(counts, std::vector<int32_t>{2});
    EXPECT_EQ(face.Spins(), 2);
    EXPECT_EQ(bonusNotices, 1);
    // The handlers refer to local variables of this test and are cut off before the spin below
    // changes the count again.
    spins.Disconnect();
    bonus.Disconnect();

    // A spin of one slice, paid by its position in the layout it was drawn from.
    face.StartSpin(1);
    const std::vector<int32_t> won = face.ComputeRewards(1);
    ASSERT_EQ(won.size(), 1u);
    // Read with no further spin after the draw, because a new spin would replace the layout and
    // the position would then point at a different slice.
    const std::vector<Hub::IWheelManager::Slice> drawnFrom = face.WheelSlices();
    const Hub::IWheelManager::Slice slice = drawnFrom.at(static_cast<size_t>(won.front()));
    // Amounts are noted before the payment, since the slice is drawn at random and it is not known
    // in advance which of them will move.
    const int64_t soft = Profile().SoftCurrency();
    const int32_t hard = Profile().HardCurrency();
    const int32_t spinsBefore = manager->Spin();
    face.GetYourReward(won.front());
    // A change in either currency or in the spins counts as paid. Kinds numbered from Energy
    // upwards are accepted by their number, without a look at the profile.
    const bool paid = Profile().SoftCurrency() != soft || Profile().HardCurrency() != hard || manager->Spin() != spinsBefore ||
                      slice.ItemType >= static_cast<int32_t>(WheelType::Energy);
    EXPECT_TRUE(paid) << "slice kind " << slice.ItemType;

    // Position 99 lies beyond the end of the layout; it must lead to a logged error and not to a
    // read past the list.
    TestSupport::LogCapture::Get().Expect(Engine::LogType::Error, "no slice at position 99");
    face.GetYourReward(99);
}

}  // namespace WheelTests
