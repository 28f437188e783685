#pragma once
// The shipped mod store (the menus' TournamentPerk screen) over the hub's mod manager, with three test
// kinds as the manager's definitions (two upgradable, one temporary) and the shipped slot shape (two
// available slots); a scripted tournament time left; the fake clock drives the temporary countdowns.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/game_object.hpp"
#include "engine/ui/text.hpp"
#include "framework/util/utils_scene.hpp"
#include "mods/mod_manager.hpp"
#include "mods/ui/tournament_time_left.hpp"
#include "mods/ui/ui_mod_store.hpp"
#include "tests/mods/mod_fixture.hpp"
#include "tests/support/fake_clock.hpp"
#include "tests/ui/framework/menus_scene_fixture.hpp"

namespace ModTests {

// An upgradable kind whose experience to the next level can be fixed (0 keeps the kind's curve).
class StoreUpgradableMod final : public Player::Mod::UpgradableModData {
public:
    bool UseInAppAction() const override { return false; }
    bool UseInLevelAction() const override { return false; }
    Engine::IEnumerator ModInAppAction() override { return Player::Mod::OneFrame(); }
    void FinalizeInAppAction() override {}
    Engine::IEnumerator ModInLevelAction() override { return Player::Mod::OneFrame(); }
    void FinalizeInLevelAction() override {}
    void CalcSpecificModStat(int32_t modLevel) override { shownLevel = modLevel; }
    std::string GetModDescription() override { return "level " + std::to_string(shownLevel); }
    std::string GetModMaxDescription() override {
        CalcSpecificModStatForMax();
        return "level " + std::to_string(shownLevel);
    }
    void UpdateAllModStats(Player::Mod::ModItem& item) override {
        UpgradableModData::UpdateAllModStats(item);
        if (xpToNext > 0) item.SetXpToNextLvl(xpToNext);
    }
    int32_t xpToNext = 0;
    int32_t shownLevel = 0;
};

class ModStoreTest : public MenusSceneTests::MenusSceneTest {
protected:
    static constexpr const char* kWindow = "Menus/Windows/TournamentPerkWindow";

    void SetUp() override {
        MenusSceneTest::SetUp();
        manager = dynamic_cast<Player::Mod::ModManager*>(App::ModManager());
        ASSERT_NE(manager, nullptr);
        Player::Mod::SetModOwner(manager);
        upgradable._uniqueId = "b-upgradable";
        upgradable._titleKey = "TestModTitle";
        other._uniqueId = "a-upgradable";
        other._titleKey = "TestModTitle";
        temporary._uniqueId = "0-temporary";
        temporary._titleKey = "TestModTitle";
        shippedDefinitions = manager->_allModInfo;
        manager->_allModInfo = {Engine::Ref<Player::Mod::ModData>(&upgradable), Engine::Ref<Player::Mod::ModData>(&temporary),
                                Engine::Ref<Player::Mod::ModData>(&other)};
        manager->ModSlotInfoListContainer().InitSlotStatus();
        timeLeft.timeLeft = System::TimeSpan::FromSeconds(3 * 3600 + 5 * 60);
        Player::Mod::UI::SetTournamentTimeLeft(&timeLeft);
        OpenMenus();
    }
    void TearDown() override {
        Player::Mod::UI::SetTournamentTimeLeft(nullptr);
        if (manager) {
            manager->ModSlotInfoListContainer().InitSlotStatus();
            while (!manager->Owned().empty()) manager->RemoveOwned(*manager->Owned().front());
            manager->_allModInfo = shippedDefinitions;
        }
        MenusSceneTest::TearDown();
    }

    // Opens the store's screen and plays past the relayout.
    Player::Mod::UI::UIModStore* OpenStore() {
        Menus()->ShowScreen(App::MenusScreen::TournamentPerk);
        Settle();
        TestSupport::Driver::StepSeconds(0.3f);
        return Store();
    }
    void CloseStore() {
        Menus()->ShowScreen(App::MenusScreen::Hub);
        Settle();
    }
    static Player::Mod::UI::UIModStore* Store() { return Engine::FindObjectOfType<Player::Mod::UI::UIModStore>(true); }

    std::shared_ptr<Player::Mod::ModItem> Add(Player::Mod::ModData& data, int level, int amount = 1) {
        for (int i = 0; i < amount; ++i) manager->AddOwnedMod(data, level);
        for (const auto& item : manager->Owned())
            if (item->ModInfo() == &data && (data.ModType() == Player::Mod::ModType::Upgradable || item->CurrentLevel() == level)) return item;
        return nullptr;
    }
    // The definitions and levels of the owned cards, in grid order ("b-upgradable 2").
    std::vector<std::string> OwnedGrid() const {
        std::vector<std::string> cards;
        Engine::Transform* grid = Menus()->transform()->Find("Windows/TournamentPerkWindow/Scroll/Content/OwnedSection/OwnedGrid");
        for (int i = 0; grid && i < grid->childCount(); ++i)
            if (auto* card = grid->GetChild(i)->gameObject()->GetComponent<Player::Mod::UI::UIModOwned>())
                cards.push_back(card->ModObj()->ModInfo()->UniqueId() + " " + std::to_string(card->ModObj()->CurrentLevel()));
        return cards;
    }
    static std::string TextAt(const std::string& path) {
        Engine::Transform* t = Menus()->transform()->Find(path);
        auto* text = t ? t->gameObject()->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<none>";
    }
    static float HeightAt(const std::string& path) {
        auto* rect = dynamic_cast<Engine::RectTransform*>(Menus()->transform()->Find(path));
        return rect ? rect->rect().height : -1.0f;
    }
    // Taps the button child of a card or slot view as a player would. Cards made from one template share
    // its name, so the card is named after its object first for the driver's path to find it.
    bool Tap(const Engine::Component* view) {
        Engine::GameObject* go = view->gameObject();
        if (go->name().find('#') == std::string::npos) go->set_name(go->name() + "#" + std::to_string(go->GetInstanceID()));
        return Click(HVFramework::Util::Utils::GetObjectPath(view->transform()) + "/Button");
    }
    Player::Mod::UI::UIModEquipped* SlotView(int index) const { return Store()->EquippedViews().at(static_cast<size_t>(index)).get(); }
    static bool ActiveAt(const std::string& path) {
        Engine::Transform* t = Menus()->transform()->Find(path);
        return t && t->gameObject()->activeInHierarchy();
    }

    TestSupport::ScopedFakeClock clock;
    StoreUpgradableMod upgradable;
    StoreUpgradableMod other;
    TestTemporaryMod temporary;
    Player::Mod::UI::RecordingTournamentTimeLeft timeLeft;
    Player::Mod::ModManager* manager = nullptr;
    decltype(Player::Mod::ModManager::_allModInfo) shippedDefinitions;
};

}  // namespace ModTests
