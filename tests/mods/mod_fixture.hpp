#pragma once
// Two mod kinds for the tests and a fixture that installs a recording owner and a host component.
//   TestUpgradableMod: an upgradable kind whose number is XPlusOne of the level; its in-level action
//     runs until stopped; whether it has an in-app action is settable.
//   TestTemporaryMod: a temporary kind lasting DefaultDurationCurve seconds of its level (60 s at
//     level 1, 90 s at level 2); its in-level action runs until stopped.
// Both count the starts and finalizers of their actions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/type_builder.hpp"
#include "engine/localization/localization.hpp"
#include "engine/scene/behaviour.hpp"
#include "engine/scene/game_object.hpp"
#include "mods/mod_data.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"
#include "tests/support/engine_driver.hpp"
#include "tests/support/fake_clock.hpp"

namespace ModTests {

// The actions' bookkeeping, shared by both kinds.
struct ActionCounts {
    int inLevelStarts = 0;
    int inLevelFinalized = 0;
    int inAppStarts = 0;
    int inAppFinalized = 0;
};

// Runs while the definition says its action runs.
inline Engine::IEnumerator RunWhile(const bool& running, int& starts) {
    ++starts;
    while (running) co_yield Engine::NextFrame{};
}

class TestUpgradableMod final : public Player::Mod::UpgradableModData {
public:
    bool UseInAppAction() const override { return hasInAppAction; }
    bool UseInLevelAction() const override { return true; }
    Engine::IEnumerator ModInAppAction() override { return RunWhile(alwaysRunning, counts.inAppStarts); }
    void FinalizeInAppAction() override { ++counts.inAppFinalized; }
    Engine::IEnumerator ModInLevelAction() override { return RunWhile(alwaysRunning, counts.inLevelStarts); }
    void FinalizeInLevelAction() override { ++counts.inLevelFinalized; }
    void CalcSpecificModStat(int32_t modLevel) override { bonus = CalcStat(static_cast<float>(modLevel), Player::Mod::ModStatCurve::XPlusOne); }
    std::string GetModDescription() override { return "bonus " + std::to_string(bonus); }
    std::string GetModMaxDescription() override {
        CalcSpecificModStatForMax();
        return "bonus " + std::to_string(bonus);
    }

    bool hasInAppAction = false;
    bool alwaysRunning = true;  // the tasks end when their host stops them
    float bonus = 0;
    ActionCounts counts;
};

class TestTemporaryMod final : public Player::Mod::TemporaryModData {
public:
    bool UseInAppAction() const override { return false; }
    bool UseInLevelAction() const override { return true; }
    Engine::IEnumerator ModInAppAction() override { return RunWhile(alwaysRunning, counts.inAppStarts); }
    void FinalizeInAppAction() override { ++counts.inAppFinalized; }
    Engine::IEnumerator ModInLevelAction() override { return RunWhile(alwaysRunning, counts.inLevelStarts); }
    void FinalizeInLevelAction() override { ++counts.inLevelFinalized; }
    void CalcSpecificModStat(int32_t modLevel) override {
        _durationSeconds = CalcStat(modLevel, Player::Mod::ModStatCurve::DefaultDurationCurve);
    }
    std::string GetModDescription() override { return DurationString(); }
    std::string GetModMaxDescription() override { return DurationString(); }

    bool alwaysRunning = true;
    ActionCounts counts;
};

class ModHost final : public Engine::Behaviour {};

class ModTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::RegisterType<ModHost>("Tests.ModHost");
        host = Engine::GameObject::Create("ModHost")->AddComponent<ModHost>();
        owner.host = host;
        upgradable._uniqueId = "upgradable-test-mod";
        upgradable._titleKey = "TestModTitle";
        temporary._uniqueId = "temporary-test-mod";
        temporary._titleKey = "TestModTitle";
        owner.definitions = {&upgradable, &temporary};
        Player::Mod::SetModOwner(&owner);
    }
    void TearDown() override {
        Player::Mod::SetModOwner(nullptr);
        EngineTest::TearDown();
    }

    // A copy in the owned list.
    std::shared_ptr<Player::Mod::ModItem> Own(Player::Mod::ModData& data, int level = 1, int amount = 1) {
        auto item = std::make_shared<Player::Mod::ModItem>(data, level, amount);
        owner.owned.push_back(item);
        return item;
    }
    // Equipped as the manager equips: listed, then the expiry timer for a temporary copy.
    void Equip(Player::Mod::ModItem& item) {
        owner.equipped.push_back(&item);
        item.ModInfo()->InitExpireTimer(item, *host);
    }

    TestSupport::ScopedFakeClock clock;
    Player::Mod::RecordingModOwner owner;
    TestUpgradableMod upgradable;
    TestTemporaryMod temporary;
    ModHost* host = nullptr;
};

}  // namespace ModTests
