#pragma once
// A described tournament mission for the mod kinds: the shooters' mission (the persons' region, the bus,
// the controller, the player with the shipped rifle's model and its aim camera) with the in-level runner, a recording
// mods' owner whose tasks run on a component of their own, the recording tournament run, scripted
// chance draws, and a hub mods stand-in that answers the freeze shot and instant reload as the manager
// does (the equipped kind, through CheckEquippedMod).
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/type_builder.hpp"
#include "engine/scene/game_object.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/weapons/weapon_context.hpp"
#include "mods/kinds/hit_mods.hpp"
#include "mods/kinds/kind_support.hpp"
#include "mods/kinds/stat_mods.hpp"
#include "mods/kinds/time_mods.hpp"
#include "mods/kinds/tournament_run.hpp"
#include "mods/mod_control.hpp"
#include "mods/mod_item.hpp"
#include "mods/mod_owner.hpp"
#include "tests/game/player/shooter_fixture.hpp"

namespace ModTests {

// The component that hosts the owner's tasks (the manager's object, which outlives mission scenes).
class KindsOwnerHost final : public Engine::Behaviour {};

// The hub's mods face answering as the manager would: the equipped freeze shot and instant reload.
class KindsModManager final : public Engine::Behaviour, public Hub::KeptRecord<Hub::IModManager> {
public:
    std::vector<std::string> ModsBundleName() const override { return {}; }
    Hub::IFreezeShotMod* EquippedFreezeShotMod() override { return Player::Mod::CheckEquippedMod<Player::Mod::FreezeShotMod>(); }
    Hub::IInstantReloadMod* EquippedInstantReloadMod() override {
        return Player::Mod::CheckEquippedMod<Player::Mod::InstantReloadMod>();
    }
};

// The weapons' face to the equipped stat mods, over the owner's equipped copies in slot order.
class OwnerWeaponMods final : public WeaponDatas::IWeaponMods {
public:
    std::vector<WeaponDatas::IStatMod*> EquippedStatMods() override {
        adapters.clear();
        for (Player::Mod::ModItem* item : Player::Mod::ModOwner().EquippedMods())
            if (auto* stat = dynamic_cast<Player::Mod::Interface::IStatModData*>(item->ModInfo()))
                adapters.push_back(std::make_unique<Adapter>(*item, *stat));
        std::vector<WeaponDatas::IStatMod*> out;
        for (auto& adapter : adapters) out.push_back(adapter.get());
        return out;
    }
    std::optional<HVFramework::Util::Utils::Range> SplitShotSpreadMaxHits() override {
        auto* split = Player::Mod::CheckEquippedMod<Player::Mod::SplitShotMod>();
        if (split && split->CanApplySplit()) return split->SpreadMaxHits();
        return std::nullopt;
    }

private:
    struct Adapter final : WeaponDatas::IStatMod {
        Adapter(Player::Mod::ModItem& i, Player::Mod::Interface::IStatModData& s) : item(i), stat(s) {}
        void UpdateStat() override { item.UpdateStat(); }
        WeaponDatas::IParams& ApplyMod(WeaponDatas::IParams& params) override { return stat.ApplyMod(params); }
        Player::Mod::ModItem& item;
        Player::Mod::Interface::IStatModData& stat;
    };
    std::vector<std::unique_ptr<Adapter>> adapters;
};

// Every feedback event a definition raises, as "show true" / "dismiss false".
struct FeedbackLog {
    explicit FeedbackLog(Player::Mod::ModData& data) {
        show = data.ShowModUIFeedback.Subscribe([this](Player::Mod::ModData&, bool flash) { lines.push_back(std::string("show ") + (flash ? "true" : "false")); });
        dismiss = data.DismissModUIFeedback.Subscribe(
            [this](Player::Mod::ModData&, bool flash) { lines.push_back(std::string("dismiss ") + (flash ? "true" : "false")); });
    }
    std::vector<std::string> lines;
    Engine::Connection show, dismiss;
};

class KindsMissionTest : public ShooterTests::ShooterTest {
protected:
    void SetUp() override {
        ShooterTest::SetUp();
        Engine::RegisterType<KindsOwnerHost>("Tests.KindsOwnerHost");
        Engine::RegisterType<KindsModManager>("Tests.KindsModManager");
        owner.host = Engine::GameObject::Create("ModOwner")->AddComponent<KindsOwnerHost>();
        // The hub's own mod manager installs itself as the owner when the hub is made: make the hub
        // first so the test's owner stands.
        (void)App::Instance();
        Player::Mod::SetModOwner(&owner);
        Player::Mod::SetTournamentInGameInstance(&run);
        Player::Mod::Kinds::SetChanceDraws([this] {
            if (draws.empty()) return 1.0f;  // a failing roll for every chance below 1
            const float draw = draws.front();
            draws.pop_front();
            return draw;
        });
    }
    void TearDown() override {
        Player::Mod::Kinds::SetChanceDraws({});
        Player::Mod::SetTournamentInGameInstance(nullptr);
        Player::Mod::SetModOwner(nullptr);
        ShooterTest::TearDown();
    }

    // A copy of the definition at the level, owned and, unless told otherwise, equipped (slot order is
    // the order of the calls).
    Player::Mod::ModItem& Own(Player::Mod::ModData& data, int level = 1, bool equip = true) {
        auto item = std::make_shared<Player::Mod::ModItem>(data, level, 1);
        item->SetCurrentLevel(level);
        owner.owned.push_back(item);
        if (equip) owner.equipped.push_back(item.get());
        return *item;
    }

    // A tournament target person (its tournament mark of the given type), optionally a bomber.
    static nlohmann::json Target(const std::string& name, int targetType = 0, bool bomber = false) {
        nlohmann::json person = PersonObject(name, {});
        person["components"].push_back({{"type", "TournamentTargetReward"}, {"fields", {{"_targetType", targetType}}}});
        if (bomber) person["components"].push_back({{"type", "Person.Explosion"}});
        return person;
    }

    // Loads the mission (a tournament level unless told otherwise) with the runner and the objects, the
    // weapon selected, and starts play after the briefing once the weapon model is installed.
    MissionTests::RecordingLevelController* PlayLevel(const std::vector<nlohmann::json>& objects = {}, bool tournament = true,
                                                      bool startPlay = true, const std::string& weaponId = "weapon_hunter") {
        SelectLevel();
        App::CurrentLevel()->SetLevelType(tournament ? LevelData::Type::WorldTour : LevelData::Type::Normal);
        if (auto* standIn = App::Instance()->GetComponent<Hub::StandInModManager>()) Engine::DestroyImmediate(standIn);
        App::Instance()->gameObject()->AddComponent<KindsModManager>();
        catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
        Levels::SetBundleCatalogue(catalogue);
        App::SetBeginFromMenu(true);
        ::User::Profile* profile = App::User();
        auto* weapon = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId(weaponId));
        EXPECT_NE(weapon, nullptr);
        if (weapon) weapon->SetAmount(1);
        profile->Regions().At(0)->NormalLevels()->At(0)->SetIsCompleted(true);
        profile->SetSelectedWeapon(weapon);
        nlohmann::json all = nlohmann::json::array();
        all.push_back({{"name", "ModControl"}, {"components", {{{"type", "Player.Mod.ModControl"}}}}});
        for (const auto& object : objects) all.push_back(object);
        DescribeMission(nlohmann::json::object(), all, "TestMission",
                        {{"_scopeCamera", "#camera:Engine.Camera"}, {"_killDelay", 0.01}});
        controller = LoadMission();
        if (!controller) return nullptr;
        shooter = controller->Player();
        camera = shooter ? shooter->AimCamera() : nullptr;
        if (startPlay) StartPlay();
        return controller;
    }
    void StartPlay() {
        EXPECT_TRUE(TestSupport::Driver::StepUntil([&] { return shooter && shooter->Weapon() != nullptr; }, 120));
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
    }

    static Player::Mod::ModControl* Control() { return Engine::FindObjectOfType<Player::Mod::ModControl>(true); }

    Player::Mod::RecordingModOwner owner;
    Player::Mod::RecordingTournamentInGameController run;
    std::deque<float> draws;
};

}  // namespace ModTests
