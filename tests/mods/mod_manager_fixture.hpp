#pragma once
// The hub's own mod manager (the shipped template) with the two test kinds as its definitions and the
// shipped slot shape (Available, Available, Subscription, Unlockable); the recording owner of the mod
// fixture is not installed, so the copies answer to the manager.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/save/save_array.hpp"
#include "framework/save/save_document.hpp"
#include "framework/save/save_object.hpp"
#include "game/state/app/app.hpp"
#include "mods/mod_manager.hpp"
#include "tests/mods/mod_fixture.hpp"
#include "tests/support/shipped_types.hpp"

namespace ModTests {

class ModManagerTest : public ModTest {
protected:
    void SetUp() override {
        TestSupport::RegisterShippedTypes();
        ModTest::SetUp();
        manager = dynamic_cast<Player::Mod::ModManager*>(App::ModManager());
        ASSERT_NE(manager, nullptr) << "the hub's template carries the mod manager";
        Player::Mod::SetModOwner(manager);
        shippedDefinitions = manager->_allModInfo;
        manager->_allModInfo = {Engine::Ref<Player::Mod::ModData>(&upgradable), Engine::Ref<Player::Mod::ModData>(&temporary)};
        manager->ModSlotInfoListContainer().InitSlotStatus();
    }
    void TearDown() override {
        // The copies must not outlive the test's definitions.
        manager->ModSlotInfoListContainer().InitSlotStatus();
        while (!manager->Owned().empty()) manager->RemoveOwned(*manager->Owned().front());
        manager->_allModInfo = shippedDefinitions;
        ModTest::TearDown();
    }

    // A copy added as a pack's winnings and found back in the owned list.
    std::shared_ptr<Player::Mod::ModItem> Add(Player::Mod::ModData& data, int level) {
        manager->AddOwnedMod(data, level);
        for (const auto& item : manager->Owned())
            if (item->ModInfo() == &data && (data.ModType() == Player::Mod::ModType::Upgradable || item->CurrentLevel() == level))
                return item;
        return nullptr;
    }

    // A record of the given copies and equipped entries, as a save would hold it.
    static HVFramework::Core::SaveValuePtr Record(const std::vector<std::shared_ptr<HVFramework::Core::SaveObject>>& owned,
                                                  const std::vector<std::pair<std::string, int>>& equipped) {
        using namespace HVFramework::Core;
        auto record = std::make_shared<SaveObject>();
        auto ownedArray = std::make_shared<SaveArray>();
        for (const auto& copy : owned) ownedArray->Add(SaveValuePtr(copy));
        record->Set("OwnedMods", SaveValuePtr(ownedArray));
        auto equippedArray = std::make_shared<SaveArray>();
        for (const auto& [id, level] : equipped) {
            auto entry = std::make_shared<SaveObject>();
            entry->Set("ModId", id);
            entry->Set("ModLvl", level);
            equippedArray->Add(SaveValuePtr(entry));
        }
        record->Set("EquippedMods", SaveValuePtr(equippedArray));
        return record;
    }
    static std::shared_ptr<HVFramework::Core::SaveObject> CopyRecord(const std::string& id, int level, int amount, int xp = 0) {
        auto copy = std::make_shared<HVFramework::Core::SaveObject>();
        copy->Set("ModId", id);
        copy->Set("CurrentLevel", level);
        copy->Set("Amount", amount);
        copy->Set("CurrentXp", xp);
        return copy;
    }

    HVFramework::Core::SaveDocument document;
    Player::Mod::ModManager* manager = nullptr;
    decltype(Player::Mod::ModManager::_allModInfo) shippedDefinitions;
};

}  // namespace ModTests
