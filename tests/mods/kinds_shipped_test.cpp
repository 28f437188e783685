/*
 * Checks the shipped mod definitions and mission scenes rather than objects built by a test.
 * Definitions are loaded by name from the Mods resources, and each is tested for its concrete
 * kind, id, drop rate, maximum level and texts. A few are then loaded by their own type to check
 * the prefabs, shader name and numbers that the shared base does not cover. Scenes are not loaded;
 * their text is searched for the runner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/content_source.hpp"
#include "engine/localization/localization.hpp"
#include "engine/resources/resources.hpp"
#include "game/npc/feedback/explosion.hpp"
#include "mods/kinds/hit_mods.hpp"
#include "mods/kinds/point_mods.hpp"
#include "mods/kinds/stat_mods.hpp"
#include "mods/kinds/time_mods.hpp"
#include "tests/game/state/app_hub_fixture.hpp"

namespace ModTests {
namespace {

using namespace Player::Mod;

class KindsShippedTest : public AppHubTests::AppHubTest {};

TEST_F(KindsShippedTest, TheThirteenDefinitionsLoadAsTheirKindsWithIdsDropRatesAndTexts) {
    struct Case {
        const char* asset;
        const char* id;
        // The lambdas capture nothing, so they convert to plain function pointers and fit in the
        // table.
        bool (*isKind)(ModData*);
    };
    const std::vector<Case> cases = {
        {"RapidFire", "mod_rapid_fire", [](ModData* d) { return dynamic_cast<RapidFireMod*>(d) != nullptr; }},
        {"ARStabilizer", "mod_ar_stabilizer", [](ModData* d) { return dynamic_cast<ARStabilizerMod*>(d) != nullptr; }},
        {"EvenMoreBullets", "mod_more_bullets", [](ModData* d) { return dynamic_cast<EvenMoreBulletsMod*>(d) != nullptr; }},
        {"SplitShot", "mod_split_shot", [](ModData* d) { return dynamic_cast<SplitShotMod*>(d) != nullptr; }},
        {"IncreaseZoom", "mod_increase_zoom", [](ModData* d) { return dynamic_cast<IncreaseZoom*>(d) != nullptr; }},
        {"MoreSkullCoins", "mod_more_skull_coins", [](ModData* d) { return dynamic_cast<MoreSkullCoinsMod*>(d) != nullptr; }},
        {"SkullHeadshot", "mod_skull_headshot", [](ModData* d) { return dynamic_cast<SkullHeadshotMod*>(d) != nullptr; }},
        {"GoldHeadshot", "mod_gold_headshot", [](ModData* d) { return dynamic_cast<GoldHeadshotMod*>(d) != nullptr; }},
        {"Frenzy", "mod_frenzy", [](ModData* d) { return dynamic_cast<FrenzyMod*>(d) != nullptr; }},
        {"BodyBlow", "mod_body_blow", [](ModData* d) { return dynamic_cast<BodyBlowMod*>(d) != nullptr; }},
        {"FreezeShot", "mod_freeze_shot", [](ModData* d) { return dynamic_cast<FreezeShotMod*>(d) != nullptr; }},
        {"InstantReload", "mod_instant_reload", [](ModData* d) { return dynamic_cast<InstantReloadMod*>(d) != nullptr; }},
        {"SlowMotion", "mod_slow_motion", [](ModData* d) { return dynamic_cast<SlowMotionMod*>(d) != nullptr; }},
    };
    for (const Case& c : cases) {
        // Loaded through the base type, so an asset of the wrong kind still loads here and is
        // caught by the isKind cast below.
        auto* data = Engine::Resources::Load<ModData>(std::string("Mods/") + c.asset);
        // Stops the test on a missing asset, since the lines below read through the pointer.
        ASSERT_NE(data, nullptr) << c.asset;
        EXPECT_TRUE(c.isKind(data)) << c.asset;
        EXPECT_EQ(data->UniqueId(), c.id);
        EXPECT_GT(data->DropRate(), 0) << c.asset;
        EXPECT_EQ(data->MaxLevel(), 20);
        // The check relies on a key without a text coming back as the key itself.
        EXPECT_NE(Engine::Localization::Get(data->_titleKey), data->_titleKey) << c.asset << " has a title";
        // The description shows computed numbers, so a level has to be computed first.
        data->CalcSpecificModStat(1);
        const std::string description = data->GetModDescription();
        // A brace left in the text means a placeholder that the kind supplied no number for, as
        // happens to {1} when the split shot supplies one number.
        EXPECT_EQ(description.find('{'), std::string::npos) << c.asset << ": " << description;
    }
    auto* slow = Engine::Resources::Load<SlowMotionMod>("Mods/SlowMotion");
    slow->CalcSpecificModStat(1);
    EXPECT_EQ(slow->GetModDescription(), "30% chance per headshot to slow time for 5 s while aiming");
    auto* split = Engine::Resources::Load<SplitShotMod>("Mods/SplitShot");
    // Searching backwards from position 0 can match only at the very start, so this tests that the
    // text begins with the prefix.
    EXPECT_EQ(split->GetModMaxDescription().rfind(Engine::Localization::Get("ModLvlMax"), 0), 0u);
    EXPECT_EQ(split->SpreadMaxHits().Max, 4.0f);
    EXPECT_NE(split->_bulletPrefab.get(), nullptr);
    auto* body = Engine::Resources::Load<BodyBlowMod>("Mods/BodyBlow");
    // Asserted together, because the air prefab is dereferenced on the next line.
    ASSERT_TRUE(body->_explosionGroundPrefab && body->_explosionAirPrefab);
    EXPECT_NE(body->_explosionAirPrefab->GetComponent<::Person::Explosion>(), nullptr);
    auto* freeze = Engine::Resources::Load<FreezeShotMod>("Mods/FreezeShot");
    EXPECT_EQ(freeze->_freezeShader, "Kestrova/Frozen");
    EXPECT_NE(freeze->_freezeEffectPrefab.get(), nullptr);
}

TEST_F(KindsShippedTest, EveryMissionSceneCarriesTheModRunner) {
    int missions = 0;
    for (const std::string& name : Engine::Content::List("scenes")) {
        // Accepts names listed with or without the folder, so the prefix is never doubled.
        const auto text = Engine::Content::Read(name.rfind("scenes/", 0) == 0 ? name : "scenes/" + name);
        ASSERT_TRUE(text);
        // The closing quote limits the match to quoted names that end in LevelController. Scenes
        // without one, such as menus, are passed over.
        if (text->find("LevelController\"") == std::string::npos) continue;
        ++missions;
        EXPECT_NE(text->find("\"Player.Mod.ModControl\""), std::string::npos) << name;
    }
    // Guards against an empty pass: if no scene matched, the loop would have checked nothing.
    EXPECT_GT(missions, 0);
}

}  // namespace
}  // namespace ModTests
