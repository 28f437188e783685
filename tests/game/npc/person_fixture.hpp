#pragma once
// Described mission scenes with persons: a first region whose level asks Damage 200 of the weapon (so a
// person's health is 50) and whose regions dress persons from global lists, the shipped person models,
// a component that records the messages a person sends, and a scripted freeze-shot mod.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/time.hpp"
#include "engine/core/type_builder.hpp"
#include "game/npc/body/person.hpp"
#include "game/npc/body/person_feed_back.hpp"
#include "game/state/app/hub_managers.hpp"
#include "game/state/app/hub_stand_ins.hpp"
#include "game/state/profile/profile.hpp"
#include "game/state/regions/region_data.hpp"
#include "game/state/regions/region_list.hpp"
#include "tests/game/mission/mission_fixture.hpp"

namespace PersonTests {

// Remembers each message it hears with the game time it came at.
class MessageRecorder final : public Engine::Behaviour {
public:
    struct Heard {
        std::string message;
        float time = 0.0f;
    };
    void DamageTaken() { Note("DamageTaken"); }
    void DamageHit() { Note("DamageHit"); }
    void DamageHitEnded() { Note("DamageHitEnded"); }
    void OnKill() { Note("OnKill"); }
    void ShootPlayer() { Note("ShootPlayer"); }
    std::vector<std::string> Messages() const {
        std::vector<std::string> out;
        for (const auto& h : heard) out.push_back(h.message);
        return out;
    }
    static void Reflect(auto& t) {
        t.Method("DamageTaken", &MessageRecorder::DamageTaken)
            .Method("DamageHit", &MessageRecorder::DamageHit)
            .Method("DamageHitEnded", &MessageRecorder::DamageHitEnded)
            .Method("OnKill", &MessageRecorder::OnKill)
            .Method("ShootPlayer", &MessageRecorder::ShootPlayer);
    }
    std::vector<Heard> heard;

private:
    void Note(std::string message) { heard.push_back({std::move(message), Engine::Time::time()}); }
};

// Records what a kill hands the person's feedback.
class RecordingFeedBack final : public Person::IPersonFeedBack {
public:
    void Initialize(Person::Person&) override { ++initialized; }
    void Kill(Engine::Vector3 direction, Engine::Vector3 point, Engine::Transform* node) override {
        kills.push_back({direction, point, node});
    }
    void Deinitialize(Person::Person&) override {}
    void Remove() override {}
    struct Call {
        Engine::Vector3 direction, point;
        Engine::Transform* node;
    };
    int initialized = 0;
    std::vector<Call> kills;
};

// A freeze-shot mod whose roll answers as scripted.
class ScriptedFreezeMod final : public Hub::IFreezeShotMod {
public:
    bool RollFreezeChance(Person::Person&) override {
        ++rolls;
        return succeeds;
    }
    bool succeeds = true;
    int rolls = 0;
};

// The hub's mods stand-in with a freeze-shot mod equipped.
class FreezeModManager final : public Engine::Behaviour, public Hub::KeptRecord<Hub::IModManager> {
public:
    std::vector<std::string> ModsBundleName() const override { return {}; }
    Hub::IFreezeShotMod* EquippedFreezeShotMod() override { return mod; }
    ScriptedFreezeMod* mod = nullptr;
};

class PersonTest : public MissionTests::MissionTest {
protected:
    void SetUp() override {
        MissionTest::SetUp();
        Engine::RegisterType<MessageRecorder>("Tests.MessageRecorder");
        Engine::RegisterType<FreezeModManager>("Tests.FreezeModManager");
        DescribeRegion();
    }

    // Region 1 with four normal levels asking Damage 200, its repetition level, and global attachments for
    // men (head and body) and women (body and both hands).
    void DescribeRegion(float headChance = 1.0f) {
        nlohmann::json level = {{"type", "NormalLevelData"},
                                {"fields", {{"_uniqueId", "city_1"},
                                            {"_missionInfo", {{"_sceneName", "TestMission"},
                                                              {"_missionCode", "M_CITY_1"},
                                                              {"_weaponRequirements", {{"_damage", 200}}}}}}}};
        nlohmann::json levels = nlohmann::json::array();
        for (int i = 1; i <= 4; ++i) {
            level["fields"]["_uniqueId"] = "city_" + std::to_string(i);
            level["fields"]["_missionInfo"]["_missionCode"] = "M_CITY_" + std::to_string(i);
            source->Set("resources/Tests/PersonLevel" + std::to_string(i) + ".json", level.dump());
            levels.push_back("@Tests/PersonLevel" + std::to_string(i));
        }
        auto piece = [&](const std::string& name, bool collider) {
            nlohmann::json object = {{"name", name}};
            if (collider)
                object["children"] = {{{"name", name + "Part"}, {"components", {{{"type", "Engine.BoxCollider"}}}}}};
            source->Set("resources/Tests/" + name + ".json", nlohmann::json({{"object", object}}).dump());
            return "@Tests/" + name;
        };
        nlohmann::json man = {{"HeadAttachments", {piece("RegionCap", false)}},
                              {"BodyAttachments", {piece("RegionVest", false)}},
                              {"AttachChance", headChance}};
        nlohmann::json woman = {{"HeadAttachments", {piece("RegionHat", false)}},
                                {"BodyAttachments", {piece("RegionCoat", false)}},
                                {"LeftHandAttachments", {piece("RegionBag", true)}},
                                {"RightHandAttachments", {piece("RegionCup", true)}},
                                {"AttachChance", headChance}};
        piece("OwnHelmet", false);
        nlohmann::json region = {{"type", "RegionData"},
                                 {"fields", {{"_title", "REGION_CITY"}, {"_uniqueId", "city"},
                                             {"_scenery", "@Campaign/Sceneries/Scenery1"},
                                             {"_normalLevelsData", levels},
                                             {"_specialLevelsData", nlohmann::json::array()},
                                             {"_repetitionLevelsData", {"@Campaign/Levels/Region1Repetition"}},
                                             {"_includeInBuild", true},
                                             {"ManGlobalAttachments", man},
                                             {"WomanGlobalAttachments", woman}}}};
        source->Set("resources/Campaign/Regions/Region1.json", region.dump());
    }

    // Makes the region's level the current one; selected is the level whose type decides the head.
    static void SelectLevel(bool repetition = false) {
        Hub();
        RegionData* region = App::User()->Regions().At(0);
        LevelData* level = region->NormalLevels()->At(0);
        region->SetSelectedLevel(*level);
        App::SetSelectedLevel(repetition ? region->RepetitionLevels()->At(0) : level);
    }

    // A person object of the mission: a rigid body, the main collider child, a message recorder on the
    // object and on a child, and the person's own fields.
    static nlohmann::json PersonObject(const std::string& name, nlohmann::json fields, bool kinematic = false) {
        if (!fields.contains("_prefabsPaths")) fields["_prefabsPaths"] = {"Persons/Man_A"};
        return {{"id", name},
                {"name", name},
                {"components",
                 {{{"type", "Engine.Rigidbody"}, {"fields", {{"isKinematic", kinematic}, {"useGravity", false}}}},
                  {{"type", "Person.Person"}, {"fields", fields}},
                  {{"type", "Tests.MessageRecorder"}}}},
                {"children",
                 {{{"name", "Collider"}, {"position", {0, 0.9, 0}}, {"components", {{{"type", "Engine.CapsuleCollider"}}}}},
                  {{"name", "Listener"}, {"components", {{{"type", "Tests.MessageRecorder"}}}}}}}};
    }

    // Loads the described mission with the given persons and steps past their first frame.
    MissionTests::RecordingLevelController* LoadPersons(const std::vector<nlohmann::json>& persons,
                                                        const nlohmann::json& controllerFields = nlohmann::json::object()) {
        nlohmann::json objects = nlohmann::json::array();
        for (const auto& person : persons) objects.push_back(person);
        DescribeMission(controllerFields, objects);
        MissionTests::RecordingLevelController* controller = LoadMission();
        TestSupport::Driver::StepFrames(2);
        return controller;
    }

    static Person::Person* Find(const std::string& name) {
        Engine::GameObject* object = Engine::GameObject::Find(name);
        return object ? object->GetComponent<Person::Person>() : nullptr;
    }
    static MessageRecorder* Recorder(Person::Person* person) { return person->GetComponent<MessageRecorder>(); }
    static MessageRecorder* ChildRecorder(Person::Person* person) {
        return person->transform()->Find("Listener")->gameObject()->GetComponent<MessageRecorder>();
    }
};

}  // namespace PersonTests
