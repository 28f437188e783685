/*
 * Plays a mission with stat mods equipped and checks what the player's weapon reports. Play starts
 * the level, installs a weapon context naming that level and the equipped copies, and only then
 * starts play, so the in-level swap and the parameter reads work from the same mods. The tests
 * cover a weapon that takes the split, a shotgun that refuses it and a level outside tournaments,
 * where the parameters stay as they were.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/player/character_shooter.hpp"
#include "game/player/weapon_spread.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/weapons/params.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/mods/kinds_fixture.hpp"

namespace ModTests {
namespace {

using namespace Player::Mod;
using LevelState = LevelController::LevelState;

// The weapons read the equipped stat mods through the hub's context; here it answers with the running
// mission's level and the owner's equipped copies.
class KindsWeaponTest : public KindsMissionTest {
protected:
    void SetUp() override {
        KindsMissionTest::SetUp();
        // The upper bound is what SpreadMaxHits reports once the split is active; the first test
        // reads the 4 back.
        split._spreadMaxHits = {2, 4};
        split._headshotChance = 0.25f;
    }
    void TearDown() override {
        // The context keeps the address of weaponMods, a member of this fixture, so it is removed
        // before the fixture goes away.
        WeaponDatas::SetWeaponContext(nullptr);
        KindsMissionTest::TearDown();
    }
    // The result can be null, in which case play is not started; the tests assert on it before
    // use.
    MissionTests::RecordingLevelController* Play(bool tournament = true, const std::string& weaponId = "weapon_hunter") {
        auto* controller = PlayLevel({}, tournament, false, weaponId);
        auto context = std::make_shared<WeaponDatas::StandInWeaponContext>();
        context->runningMissionLevel = App::CurrentLevel();
        context->mods = &weaponMods;
        WeaponDatas::SetWeaponContext(context);
        if (controller) StartPlay();
        return controller;
    }

    SplitShotMod split;
    ARStabilizerMod stabilizer;
    OwnerWeaponMods weaponMods;
};

TEST_F(KindsWeaponTest, ASplitShotSwapsInAConeShotThatTheLaterStabilizerNarrowsAndSwapsBackWhenStopped) {
    // The order of these two calls matters: the stabilizer lands in the slot after the split and
    // works on the spread the split leaves.
    Own(split, 1);
    Own(stabilizer, 1);
    auto* controller = Play();
    ASSERT_NE(controller, nullptr);
    Player::CharacterShooter* shooter = controller->Player();
    ASSERT_TRUE(shooter && shooter->Weapon());
    ASSERT_TRUE(split.CanApplySplit());
    auto* cone = dynamic_cast<Player::WeaponSpread*>(shooter->Weapon());
    ASSERT_NE(cone, nullptr) << "the shooter switched to the cone shot";
    EXPECT_EQ(cone, split.ShotConfig());

    WeaponDatas::WeaponData* weapon = controller->PlayerWeapon();
    const WeaponDatas::IParams& once = weapon->UpgradedParamsMods();
    // Copied out by value: the read returns a reference, so a second read could rewrite the object
    // behind it and the comparison would test that object against itself.
    const int shots = once.ShotCount();
    const float spread = once.Spread();
    EXPECT_EQ(shots, 6);
    // A spread of 1.06 less 30 percent is 0.742. If a second read built on the first, it would
    // give about 0.519 instead.
    EXPECT_FLOAT_EQ(spread, 1.06f * (1.0f - 0.30f)) << "the stabilizer in the later slot sees the split spread";
    const WeaponDatas::IParams& twice = weapon->UpgradedParamsMods();
    EXPECT_EQ(twice.ShotCount(), shots);
    EXPECT_FLOAT_EQ(twice.Spread(), spread) << "every read starts again from the upgraded parameters";
    EXPECT_FLOAT_EQ(weapon->SpreadMaxHits().Max, 4.0f);

    controller->SetState(LevelState::KillCam);
    TestSupport::Driver::StepFrames(1);
    Player::Weapon* back = shooter->Weapon();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(dynamic_cast<Player::WeaponSpread*>(back), nullptr) << "the original behaviour is back";
    EXPECT_EQ(split.ShotConfig(), nullptr) << "the cone shot was destroyed";
}

TEST_F(KindsWeaponTest, ASplitShotWithAShotgunSwapsNothingAndLeavesTheParameters) {
    Own(split, 3);
    auto* controller = Play(true, "weapon_breacher");
    ASSERT_NE(controller, nullptr);
    WeaponDatas::WeaponData* weapon = controller->PlayerWeapon();
    ASSERT_EQ(weapon->WeaponCatagory(), WeaponDatas::Category::Shotgun);
    EXPECT_FALSE(split.CanApplySplit());
    Player::Weapon* active = controller->Player()->Weapon();
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(split.ShotConfig(), nullptr);
    // Counting the components also reveals a behaviour that was added without becoming the active
    // weapon.
    EXPECT_EQ(active->gameObject()->GetComponents<Player::Weapon>().size(), 1u) << "no behaviour was added";
    const WeaponDatas::IParams& modded = weapon->UpgradedParamsMods();
    EXPECT_EQ(modded.ShotCount(), weapon->UpgradeParams().ShotCount());
    EXPECT_FLOAT_EQ(modded.Spread(), weapon->UpgradeParams().Spread());
}

TEST_F(KindsWeaponTest, OutsideTournamentLevelsTheUpgradedParametersComeBackUntouched) {
    Own(split, 1);
    Own(stabilizer, 20);
    auto* controller = Play(false);
    ASSERT_NE(controller, nullptr);
    WeaponDatas::WeaponData* weapon = controller->PlayerWeapon();
    // Compares addresses, not values: the call hands back the upgraded parameters themselves, not
    // an equal copy.
    EXPECT_EQ(&weapon->UpgradedParamsMods(), &weapon->UpgradeParams());
    EXPECT_FALSE(split.CanApplySplit());
}

}  // namespace
}  // namespace ModTests
