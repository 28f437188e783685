#pragma once
// Described mission scenes for the player's shots: the shipped rifle (damage rating 200, clip 5, fire
// rate 0.8) with a weapon model carrying `Player.Weapon` and an animator, the player's scope camera
// looking along +z from the origin, persons whose body (or head) stands on that line, walls and
// hittable objects, and an event recorder on the shooter.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/mission/hitable.hpp"
#include "game/player/camera_movement.hpp"
#include "game/player/character_shooter.hpp"
#include "game/player/weapon.hpp"
#include "game/state/levels/recording_bundle_catalogue.hpp"
#include "game/state/weapons/weapon_data.hpp"
#include "tests/game/npc/person_fixture.hpp"

namespace ShooterTests {

using Player::CharacterShooter;
using HitType = FakeBullet::HitType;

class ShooterTest : public PersonTests::PersonTest {
public:
    void SetUp() override {
        PersonTest::SetUp();
        nlohmann::json states = {{"parameters", {{{"name", "carry"}, {"type", "trigger"}}, {{"name", "shoot"}, {"type", "trigger"}},
                                                  {{"name", "reload"}, {"type", "trigger"}}, {{"name", "die"}, {"type", "trigger"}},
                                                  {{"name", "bolled"}, {"type", "bool"}}, {{"name", "up"}, {"type", "bool"}}}},
                                 {"states", {{{"name", "WeaponIdle"}, {"length", 1.0}, {"loop", true}},
                                             {{"name", "Reload"}, {"length", 2.0}}}},
                                 {"transitions", {{{"from", "Any"}, {"to", "Reload"}, {"conditions", {{{"parameter", "reload"}, {"mode", "if"}}}}},
                                                  {{"from", "Reload"}, {"to", "WeaponIdle"}, {"exitTime", 1}}}},
                                 {"defaultState", "WeaponIdle"}};
        nlohmann::json model = {{"object", {{"name", "WeaponHunter"},
                                            {"components", {{{"type", "Player.Weapon"}, {"fields", {{"_shellSlot", "#slot"}, {"_shellObject", "@WeaponShell"}}}},
                                                            {{"type", "Engine.Animator"}, {"fields", {{"table", states}}}}}},
                                            {"children", {{{"id", "slot"}, {"name", "ShellSlot"}}}}}}};
        source->Set("resources/WeaponHunter.json", model.dump());
    }

    // A wall: a box on the shot's line at distance z.
    static nlohmann::json Wall(const std::string& name, float z, nlohmann::json components = nlohmann::json::array()) {
        components.push_back({{"type", "Engine.BoxCollider"}, {"fields", {{"size", {4, 4, 0.2}}}}});
        return {{"name", name}, {"position", {0, 0, z}}, {"components", components}};
    }
    // A hittable object on the line.
    static nlohmann::json HitableWall(const std::string& name, float z, nlohmann::json fields = nlohmann::json::object()) {
        return Wall(name, z, nlohmann::json::array({{{"type", "Hitable"}, {"fields", fields}}}));
    }
    // A person whose body box (or, with `head`, whose head sphere) is on the line at distance z; no main
    // capsule, so the ray meets the model's hit colliders.
    static nlohmann::json LinePerson(const std::string& name, float z, bool head = false, const std::string& type = "Person.Person",
                                     nlohmann::json extra = nlohmann::json::array()) {
        nlohmann::json components = {{{"type", "Engine.Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}},
                                     {{"type", type}, {"fields", {{"_prefabsPaths", {"Persons/Man_A"}}}}}};
        for (const auto& c : extra) components.push_back(c);
        return {{"id", name}, {"name", name}, {"position", {0, head ? -1.65 : -1.1, z}}, {"components", components}};
    }

    // Loads the mission with the objects, starts play and waits until the weapon is installed.
    CharacterShooter* Play(const std::vector<nlohmann::json>& objectList, nlohmann::json shooterFields = nlohmann::json::object(),
                           const nlohmann::json& controllerFields = nlohmann::json::object(),
                           const std::string& weaponId = "weapon_hunter",
                           const nlohmann::json& playerComponents = nlohmann::json::array()) {
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& object : objectList) objects.push_back(object);
        SelectLevel();
        // The rifle's content counts as downloaded.
        catalogue = std::make_shared<Levels::RecordingBundleCatalogue>();
        Levels::SetBundleCatalogue(catalogue);
        // Weapon models are installed only in a mission begun from the menus.
        App::SetBeginFromMenu(true);
        ::User::Profile* profile = App::User();
        auto* rifle = dynamic_cast<WeaponDatas::WeaponData*>(profile->Inventory().FindUniqueId(weaponId));
        EXPECT_NE(rifle, nullptr);
        if (rifle) rifle->SetAmount(1);
        // A weapon can be chosen once a first level is behind the player.
        profile->Regions().At(0)->NormalLevels()->At(0)->SetIsCompleted(true);
        profile->SetSelectedWeapon(rifle);
        nlohmann::json fields = {{"_scopeCamera", "#camera:Engine.Camera"}, {"_killDelay", 0.01}};
        fields.update(shooterFields);
        DescribeMission(controllerFields, objects, "TestMission", fields, playerComponents);
        controller = LoadMission();
        if (!controller) return nullptr;
        Briefing()->OnStartMission();
        TestSupport::Driver::StepFrames(2);
        shooter = controller->Player();
        EXPECT_NE(shooter, nullptr);
        if (!shooter) return nullptr;
        const bool installed = TestSupport::Driver::StepUntil([&] { return shooter->Weapon() != nullptr; }, 120);
        EXPECT_TRUE(installed) << "weapon data " << shooter->InstalledWeaponData() << " ready "
                               << (shooter->InstalledWeaponData() && shooter->InstalledWeaponData()->IsReady());
        if (!installed) return nullptr;
        camera = shooter->AimCamera();
        Record();
        return shooter;
    }

    void Zoom(float zoom) { camera->SetOverrideZoom(zoom); }

    // The shooter's events, in order.
    void Record() {
        connections.push_back(shooter->ShotHit.Subscribe([this](const std::vector<Player::Weapon::HitInfo>&) { events.push_back("ShotHit"); }));
        connections.push_back(shooter->ShotMiss.Subscribe([this](Engine::Vector3 p) { events.push_back("ShotMiss"); missPoints.push_back(p); }));
        connections.push_back(shooter->Shot.Subscribe([this] { events.push_back("Shot"); }));
        connections.push_back(shooter->CurrentAmmoChanged.Subscribe([this](int a) { events.push_back("Ammo " + std::to_string(a)); }));
        connections.push_back(shooter->StartReloading.Subscribe([this] { events.push_back("StartReloading"); }));
        connections.push_back(shooter->EndReloading.Subscribe([this] { events.push_back("EndReloading"); }));
    }

    // Fires one zoomed shot and answers its hit list.
    const std::vector<Player::Weapon::HitInfo>& FireZoomed() {
        Zoom(2.0f);
        shooter->ShootUp();
        return shooter->LastHits();
    }

    static Hitable* FindHitable(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object ? object->GetComponent<Hitable>() : nullptr;
    }

    void TearDown() override {
        connections.clear();
        PersonTest::TearDown();
        Levels::SetBundleCatalogue(nullptr);
    }

    std::shared_ptr<Levels::RecordingBundleCatalogue> catalogue;
    MissionTests::RecordingLevelController* controller = nullptr;
    CharacterShooter* shooter = nullptr;
    Player::CameraMovement* camera = nullptr;
    std::vector<std::string> events;
    std::vector<Engine::Vector3> missPoints;
    std::vector<Engine::Connection> connections;
};

}  // namespace ShooterTests
